// Player accounts: guest creation, the account record, the client's asset pushes, and the
// e-mail login and registration.
#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "platform/services/NumberCast.h"
#include "server/Catalogue.h"
#include "server/Credentials.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/ServerLog.h"
#include "server/ServerSideOperations.h"

namespace lpserver {
namespace {

constexpr int kStartingDiamonds = 20;
constexpr std::size_t kMaxPasswordBytes = 256;
constexpr std::size_t kMaxClientsideDataBytes = 16 * 1024;
// The IQ record the client keeps as achievement category 19.
constexpr int kIqCategory = 19;
// The client keeps health within 0..100 and free time at most the 24 hours of a day; the answer
// record carries health, free time and experience as whole numbers of the client's int.
constexpr double kMaxHealth = 100;
constexpr double kHoursPerDay = 24;
constexpr double kIntLowest = std::numeric_limits<int>::min();
constexpr double kIntHighest = std::numeric_limits<int>::max();
// Password checks per e-mail address and minute that may hash; beyond them "checkAuth" answers
// the wrong-password status at once, so guesses at one address cannot hold the hashing slots that
// every other login waits for. A successful login clears the count.
constexpr std::int64_t kHashedLoginsPerMinute = 5;
constexpr std::int64_t kLoginWindowSeconds = 60;

std::int64_t NowSeconds(GameServer& server) {
    return std::chrono::duration_cast<std::chrono::seconds>(server.Now().time_since_epoch()).count();
}

// Counts one more password check of the address; false when its minute already had its share.
bool TakeLoginAttempt(Db& db, const std::string& address, std::int64_t now) {
    db.Run("DELETE FROM temp.login_attempts WHERE window_start <= ?", now - kLoginWindowSeconds);
    const std::int64_t attempts =
        db.QueryInt("SELECT attempts FROM temp.login_attempts WHERE email = ?", address).value_or(0);
    if (attempts >= kHashedLoginsPerMinute) return false;
    db.Run(
        "INSERT INTO temp.login_attempts (email, window_start, attempts) VALUES (?, ?, 1) "
        "ON CONFLICT (email) DO UPDATE SET attempts = attempts + 1",
        address, now);
    return true;
}

// The record of "createGuest" and "getUser". Health, free time and experience go out as whole
// numbers: that is how the answer record declares them; a stored value beyond the client's int
// (written before setUser bounded it) goes out at the nearest end of that range.
nlohmann::json PlayerRecord(Db& db, std::int64_t player) {
    Statement st = db.Query(
        "SELECT id, uid, nickname, COALESCE(email, ''), date_reg, money, diamonds, health, "
        "free_time, next_tasks_refreshing, iq_attempts, iq_attempts_restore, fcm_token, "
        "character_id, iq, active_appearance_id, clientside_data, experience, character_level_id "
        "FROM users WHERE id = ?",
        player);
    if (!st.Step()) return nullptr;
    auto whole = [](double v) { return lp::SaturatedTrunc<int>(v); };
    nlohmann::json data = {
        {"id", st.Int(0)},
        {"uid", st.Text(1)},
        {"nickname", st.Text(2)},
        {"email", st.Text(3)},
        {"date_reg", st.Text(4)},
        {"money", st.Int(5)},
        {"diamonds", st.Int(6)},
        {"health", whole(st.Double(7))},
        {"free_time", whole(st.Double(8))},
        {"next_tasks_refreshing", st.Text(9)},
        {"iq_attempts", st.Int(10)},
        {"iq_attempts_restore", st.Int(11)},
        {"fcm_token", st.Text(12)},
        {"character_id", st.Int(13)},
        {"iq", st.Int(14)},
        {"active_appearance_id", st.Int(15)},
        {"clientside_data", st.Text(16)},
        {"experience", whole(st.Double(17))},
        {"character_level_id", st.Int(18)},
    };
    // The IQ reaches the server only as progress of its achievement category.
    if (auto iq = db.QueryInt("SELECT value FROM achievement_progress WHERE user_id = ? AND acategory_id = ?",
                              player, kIqCategory))
        data["iq"] = *iq;
    return data;
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A plausible address: one "@" with text on both sides, no blanks, within the length bound.
bool PlausibleEmail(std::string_view email) {
    if (email.empty() || email.size() > kMaxEmailBytes) return false;
    auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == email.size()) return false;
    if (email.find('@', at + 1) != std::string_view::npos) return false;
    for (char c : email)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return false;
    return true;
}

std::int64_t CreateGuest(OpRequest& req) {
    std::string uid = NewPlayerUid();
    std::string now = MomentText(req.server.Now());
    // The nickname waits for the row id; the uid is a unique placeholder until then.
    req.db.Run("INSERT INTO users (uid, nickname, date_reg, diamonds) VALUES (?, ?, ?, ?)", uid, uid, now,
               kStartingDiamonds);
    std::int64_t id = req.db.LastInsertId();
    std::string nickname = "Player" + std::to_string(id);
    for (int n = 2; req.db.QueryInt("SELECT 1 FROM users WHERE nickname = ?", nickname); ++n)
        nickname = "Player" + std::to_string(id) + "_" + std::to_string(n);
    req.db.Run("UPDATE users SET nickname = ? WHERE id = ?", nickname, id);
    return id;
}

}  // namespace
}  // namespace lpserver

LPSERVER_FEATURE(Accounts) {
    using namespace lpserver;
    server.db().Migrate("users", {
                                     "CREATE TABLE users ("
                                     "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                     "  uid TEXT NOT NULL UNIQUE,"
                                     "  nickname TEXT NOT NULL UNIQUE,"
                                     "  email TEXT UNIQUE,"
                                     "  password_hash TEXT,"
                                     "  date_reg TEXT NOT NULL DEFAULT '',"
                                     "  money INTEGER NOT NULL DEFAULT 0,"
                                     "  max_money INTEGER NOT NULL DEFAULT 0,"
                                     "  diamonds INTEGER NOT NULL DEFAULT 0,"
                                     "  health REAL NOT NULL DEFAULT 100,"
                                     "  free_time REAL NOT NULL DEFAULT 24,"
                                     "  iq_attempts INTEGER NOT NULL DEFAULT 3,"
                                     "  iq_attempts_restore INTEGER NOT NULL DEFAULT 0,"
                                     "  experience REAL NOT NULL DEFAULT 0,"
                                     "  character_level_id INTEGER NOT NULL DEFAULT 1,"
                                     "  iq INTEGER NOT NULL DEFAULT 0,"
                                     "  character_id INTEGER NOT NULL DEFAULT 0,"
                                     "  active_appearance_id INTEGER NOT NULL DEFAULT 0,"
                                     "  clientside_data TEXT NOT NULL DEFAULT '',"
                                     "  fcm_token TEXT NOT NULL DEFAULT '',"
                                     "  language TEXT NOT NULL DEFAULT '',"
                                     "  next_tasks_refreshing TEXT NOT NULL DEFAULT '',"
                                     "  last_visit TEXT NOT NULL DEFAULT '',"
                                     "  last_active_at INTEGER,"
                                     "  play_seconds INTEGER NOT NULL DEFAULT 0)",
                                 });

    // Password checks in flight are counted per address for a minute; nothing of it outlives the
    // server.
    server.db().Run(
        "CREATE TEMP TABLE IF NOT EXISTS login_attempts (email TEXT PRIMARY KEY, window_start INTEGER NOT "
        "NULL, attempts INTEGER NOT NULL)");

    server.RegisterOperation("createGuest", [](OpRequest& req) {
        std::int64_t player = CreateGuest(req);
        return StatusData(1, PlayerRecord(req.db, player));
    });

    server.RegisterOperation("getUser", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-23);
        return StatusData(1, PlayerRecord(req.db, *player));
    });

    // The client's assets are authoritative: every push overwrites them whole.
    server.RegisterOperation("setUser", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const RequestForm& f = req.form;
        auto money = f.Int("money");
        auto health = f.Double("health");
        auto freeTime = f.Double("free_time");
        auto iqAttempts = f.Int("iq_attempts");
        auto experience = f.Double("experience");
        auto level = f.Int("level");
        const std::string* diamondsText = f.Find("diamonds");
        const std::string* clientside = f.Find("clientside_data");
        if (!money || !health || !freeTime || !iqAttempts || !experience || !level || !diamondsText ||
            !clientside)
            return Status(-1);
        std::optional<std::int64_t> diamonds;
        if (!diamondsText->empty()) {
            diamonds = f.Int("diamonds");
            if (!diamonds || !FitsInt(*diamonds)) return Status(-1);
        }
        if (!FitsInt(*money) || !FitsInt(*iqAttempts) || *level < 1 || !FitsInt(*level) ||
            clientside->size() > kMaxClientsideDataBytes)
            return Status(-1);
        // Non-finite numbers were refused by the form; finite ones are held to what the client's own
        // rules keep, so every stored value reads back as a whole number of the answer record.
        const std::int64_t storedMoney = std::max<std::int64_t>(*money, 0);
        const double storedHealth = std::clamp(*health, 0.0, kMaxHealth);
        const double storedFreeTime = std::clamp(*freeTime, kIntLowest, kHoursPerDay);
        const double storedExperience = std::clamp(*experience, kIntLowest, kIntHighest);
        req.db.Run(
            "UPDATE users SET money = ?, max_money = MAX(max_money, ?), "
            "diamonds = COALESCE(?, diamonds), health = ?, free_time = ?, iq_attempts = ?, "
            "experience = ?, character_level_id = ?, clientside_data = ? WHERE id = ?",
            storedMoney, storedMoney, diamonds, storedHealth, storedFreeTime,
            std::max<std::int64_t>(*iqAttempts, 0), storedExperience, *level, *clientside, *player);
        TouchPlayer(req, *player);
        return Status(1);
    });

    // Password hashing takes a while on purpose; the two account operations hash without the
    // store's lock, so other players' requests go on meanwhile.
    server.RegisterUnlockedOperation("checkAuth", [](const RequestForm& form, GameServer& server) {
        const std::string* email = form.Find("email");
        const std::string* pwd = form.Find("pwd");
        if (!email || !pwd || email->empty() || pwd->empty() || pwd->size() > kMaxPasswordBytes)
            return Status(-1);
        struct Account {
            std::string uid;
            std::string passwordHash;
        };
        const std::string address = LowerAscii(*email);
        bool mayHash = false;
        std::optional<Account> account =
            server.WithStore(form, [&](OpRequest& req) -> std::optional<Account> {
                mayHash = TakeLoginAttempt(req.db, address, NowSeconds(server));
                Statement st = req.db.Query("SELECT uid, password_hash FROM users WHERE email = ?", address);
                if (!st.Step() || st.IsNull(1)) return std::nullopt;
                return Account{st.Text(0), st.Text(1)};
            });
        if (!mayHash) {
            LogInfo("checkAuth: too many password checks for one address this minute; refused unhashed");
            return Status(0);
        }
        // An unknown address costs the same hashing, so the answer time does not tell it apart.
        const std::string stored =
            account ? account->passwordHash : DecoyPasswordHash(server.options().passwordHashRounds);
        const bool matches = VerifyPassword(*pwd, stored);
        if (!account || !matches) return Status(0);
        server.WithStore(form, [&](OpRequest& req) {
            req.db.Run("DELETE FROM temp.login_attempts WHERE email = ?", address);
        });
        return StatusData(1, {{"uid", account->uid}});
    });

    server.RegisterUnlockedOperation("createAccount", [](const RequestForm& form, GameServer& server) {
        const std::string* email = form.Find("email");
        const std::string* pwd = form.Find("pwd");
        if (!email || !pwd || !PlausibleEmail(*email) || pwd->empty() || pwd->size() > kMaxPasswordBytes)
            return Status(-1);
        const std::string address = LowerAscii(*email);
        // The refusals, checked before the hashing so that none of them costs a hash, and again with
        // the hash made, since another request may have registered meanwhile.
        auto refusal = [&](OpRequest& req) -> std::optional<nlohmann::json> {
            auto player = RequestPlayer(req);
            if (!player) return Status(-1);
            // An account with credentials is never re-registered: the uid alone must not take it over.
            if (req.db.QueryInt("SELECT 1 FROM users WHERE id = ? AND password_hash IS NOT NULL", *player))
                return Status(-1);
            if (req.db.QueryInt("SELECT 1 FROM users WHERE email = ?", address)) return Status(0);
            return std::nullopt;
        };
        if (auto refused = server.WithStore(form, refusal)) return *refused;
        const std::string hash = HashPassword(*pwd, server.options().passwordHashRounds);
        return server.WithStore(form, [&](OpRequest& req) {
            if (auto refused = refusal(req)) return *refused;
            auto player = RequestPlayer(req);
            req.db.Run("UPDATE users SET email = ?, password_hash = ? WHERE id = ?", address, hash, *player);
            // The registration offer promises these diamonds; the server books them.
            std::int64_t bonus = SettingInt(req.db, "reg_bonus_diamonds", 0);
            if (bonus > 0) BookServerOperation(req.db, *player, 0, bonus);
            LogInfo("account registered for player " + std::to_string(*player));
            return Status(1);
        });
    });
}
