// Accounts on the stand-in server: guests, the account record, asset pushes, e-mail login and
// registration, nicknames.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <regex>
#include <thread>

#include "OpsFixture.h"
#include "server/Credentials.h"
#include "server/ServerSideOperations.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

// Gives these tests their suite name; the helpers they call come from OpsTest.
class AccountOps : public OpsTest {};

TEST_F(AccountOps, GuestsGetFreshRandomUidsAndDefaultNicknames) {
    json first = Call("createGuest");
    json second = Call("createGuest");
    ASSERT_EQ(first["status"], 1);
    const json& a = first["data"];
    const json& b = second["data"];
    // 32 hexadecimal digits are 128 bits. regex_match must cover the whole string, so a longer uid
    // or one with capital letters fails too.
    std::regex hex128("[0-9a-f]{32}");
    EXPECT_TRUE(std::regex_match(a["uid"].get<std::string>(), hex128)) << a["uid"];
    EXPECT_NE(a["uid"], b["uid"]);
    // The default nickname is built from the account's number: id 7 gives "Player7".
    EXPECT_EQ(a["nickname"], "Player" + std::to_string(a["id"].get<int>()));
    EXPECT_EQ(a["character_id"], 0);
    EXPECT_EQ(a["active_appearance_id"], 0);
    EXPECT_EQ(a["clientside_data"], "");
    EXPECT_EQ(a["email"], "");
    // Only the type is checked, so the number of diamonds a guest starts with can change without
    // touching this test.
    EXPECT_TRUE(a["diamonds"].is_number_integer());
}

TEST_F(AccountOps, PushedAssetsComeBackAfterARestart) {
    std::string uid = NewGuest();
    const std::string clientside = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
    // Experience arrives with a decimal comma from comma cultures; both separators are read.
    ASSERT_EQ(Status("setUser", {{"uid", uid},
                                 {"money", "10500"},
                                 {"diamonds", "7"},
                                 {"health", "52.5"},
                                 {"free_time", "7.25"},
                                 {"iq_attempts", "2"},
                                 {"experience", "3,5"},
                                 {"level", "4"},
                                 {"clientside_data", clientside}}),
              1);
    // An empty optional diamonds keeps the stored value.
    ASSERT_EQ(Status("setUser", {{"uid", uid},
                                 {"money", "9000"},
                                 {"diamonds", ""},
                                 {"health", "52.5"},
                                 {"free_time", "7.25"},
                                 {"iq_attempts", "2"},
                                 {"experience", "120.75"},
                                 {"level", "4"},
                                 {"clientside_data", clientside}}),
              1);
    // The values are read only after the restart, so they must have outlived the server's running
    // state. The second push is the one expected back, apart from the diamonds, which it left
    // empty.
    Restart();
    json user = Call("getUser", {{"uid", uid}});
    ASSERT_EQ(user["status"], 1);
    const json& d = user["data"];
    EXPECT_EQ(d["money"], 9000);
    EXPECT_EQ(d["diamonds"], 7);
    // The answer record declares these as ints.
    EXPECT_EQ(d["health"], 52);
    // The fraction is dropped: 7.25 comes back as 7, and 120.75 as 120 rather than 121.
    EXPECT_EQ(d["free_time"], 7);
    EXPECT_EQ(d["experience"], 120);
    EXPECT_EQ(d["character_level_id"], 4);
    EXPECT_EQ(d["iq_attempts"], 2);
    EXPECT_EQ(d["clientside_data"], clientside);
    // The highest sum is kept apart from the current one: the first push's 10500 stays although
    // the second lowered the money to 9000.
    EXPECT_EQ(db().QueryInt("SELECT max_money FROM users WHERE uid = ?", uid), 10500);
}

TEST_F(AccountOps, SetUserRefusesBadForms) {
    std::string uid = NewGuest();
    // Each row spoils one field of an otherwise good form. A null value leaves the field out
    // altogether, which has to differ from an empty one: an empty clientside_data is part of the
    // good form, while a missing one is refused. The iq_attempts value is a well-formed number but
    // too large for a 32-bit int.
    const struct {
        const char* field;
        const char* value;
    } rows[] = {
        {"money", "12abc"},
        {"money", ""},
        {"health", "lots"},
        {"experience", "1e"},
        {"level", "0"},
        {"diamonds", "9.5"},
        {"iq_attempts", "99999999999"},
        {"clientside_data", nullptr},
    };
    for (const auto& row : rows) {
        lp::Form form;
        std::pair<std::string, std::string> good[] = {
            {"uid", uid},        {"money", "1"},     {"diamonds", "1"},
            {"health", "1"},     {"free_time", "1"}, {"iq_attempts", "1"},
            {"experience", "1"}, {"level", "1"},     {"clientside_data", ""}};
        form.Add("method", "setUser");
        for (auto& [name, value] : good) {
            // The spoiled value takes the good one's place, so a field is never sent twice and the
            // refusal can only come from the row's own change.
            if (name == row.field) {
                if (row.value) form.Add(name, row.value);
            } else {
                form.Add(name, value);
            }
        }
        auto [http, body] = PostBody(form);
        // A refused form is still a successful HTTP exchange; the refusal is in the status of the
        // JSON body.
        EXPECT_EQ(http, 200);
        EXPECT_EQ(json::parse(body)["status"], -1) << row.field << "=" << (row.value ? row.value : "(none)");
    }
    // The good forms carry money 1, so a push that was refused but partly stored would show here
    // as 1 instead of 0.
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["money"], 0);
}

// Health, free time and experience are fractions in the push and whole numbers of the client's
// int in the answers: what setUser stores is held to the client's own bounds, and what is not a
// finite number is refused.
TEST_F(AccountOps, SetUserHoldsNumbersToTheClientsBounds) {
    std::string uid = NewGuest();
    // The public profile is looked up by nickname, not by uid, so the name is fetched once before
    // the rows run.
    const std::string nickname = Call("getUser", {{"uid", uid}})["data"]["nickname"];
    struct Row {
        const char* field;
        const char* value;
        int status;
        int stored;  // what getUser answers for the field afterwards
    };
    // Health is held to 0..100, free time to at most 24, and money and iq_attempts to at least 0;
    // experience has only the limits of int. Fractions are cut toward zero, so -3.5 gives -3 and
    // 41.9 gives 41. A double can hold 1e308, so it is clamped, but 1e309 is beyond its range and
    // is refused like "inf". The refused rows expect 20, the value from the good form.
    const Row rows[] = {
        {"health", "1e308", 1, 100},
        {"health", "-1e308", 1, 0},
        {"health", "100", 1, 100},
        {"health", "100.5", 1, 100},
        {"health", "-0.5", 1, 0},
        {"health", "37,9", 1, 37},
        {"free_time", "1e308", 1, 24},
        {"free_time", "-1e308", 1, std::numeric_limits<int>::min()},
        {"free_time", "24", 1, 24},
        {"free_time", "-3.5", 1, -3},
        {"experience", "1e308", 1, std::numeric_limits<int>::max()},
        {"experience", "-1e308", 1, std::numeric_limits<int>::min()},
        {"experience", "2147483647.5", 1, std::numeric_limits<int>::max()},
        {"experience", "41.9", 1, 41},
        {"money", "-50", 1, 0},
        {"iq_attempts", "-5", 1, 0},
        {"iq_attempts", "2", 1, 2},
        {"health", "nan", -1, 20},
        {"health", "NaN", -1, 20},
        {"free_time", "inf", -1, 20},
        {"experience", "-infinity", -1, 20},
        {"experience", "1e309", -1, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + "=" + row.value);
        lp::Form form;
        form.Add("method", "setUser");
        // 20 lies within the bounds of each field checked below, so it is stored unchanged and
        // cannot be mistaken for a clamped 0, 24 or 100.
        const std::pair<std::string, std::string> good[] = {
            {"uid", uid},         {"money", "20"},     {"diamonds", "20"},
            {"health", "20"},     {"free_time", "20"}, {"iq_attempts", "20"},
            {"experience", "20"}, {"level", "2"},      {"clientside_data", ""}};
        // A refused push must leave the last stored value; a fresh push first sets it to 20.
        if (row.status == -1) {
            for (const auto& [name, value] : good) form.Add(name, value);
            ASSERT_EQ(json::parse(PostBody(form).second)["status"], 1);
            // The tested push starts from an empty form, so it does not repeat the fields of the
            // push before it.
            form = lp::Form();
            form.Add("method", "setUser");
        }
        for (const auto& [name, value] : good) form.Add(name, name == row.field ? row.value : value);
        auto [http, body] = PostBody(form);
        ASSERT_EQ(http, 200);
        EXPECT_EQ(json::parse(body)["status"], row.status);

        json user = Call("getUser", {{"uid", uid}});
        ASSERT_EQ(user["status"], 1);
        EXPECT_EQ(user["data"][row.field], row.stored);
        // These four are checked after each row, whichever field the row changed. The integer
        // check comes first because get would quietly convert a fraction, and reading into 64 bits
        // lets a value outside int show up instead of being narrowed.
        for (const char* field : {"health", "free_time", "experience", "money"}) {
            ASSERT_TRUE(user["data"][field].is_number_integer()) << field;
            const auto v = user["data"][field].get<std::int64_t>();
            EXPECT_GE(v, std::numeric_limits<int>::min()) << field;
            EXPECT_LE(v, std::numeric_limits<int>::max()) << field;
        }
        // The public profile adds the levels' thresholds in, and stays within the client's int.
        json profile = Call("getUserProfile", {{"nickname", nickname}});
        ASSERT_EQ(profile["status"], 1);
        // Experience can already stand at the largest int here, as after the 1e308 row, so adding
        // any positive threshold without a limit would pass the client's range.
        const json& total = profile["data"]["profile"]["total_experience"];
        ASSERT_TRUE(total.is_number_integer());
        EXPECT_GE(total.get<std::int64_t>(), std::numeric_limits<int>::min());
        EXPECT_LE(total.get<std::int64_t>(), std::numeric_limits<int>::max());
    }
}

TEST_F(AccountOps, RegistrationStoresASaltedSlowHashAndLoginFindsTheUid) {
    std::string uid = NewGuest();
    // The address is registered with capitals and used in small letters below, so both the login
    // and the check for a taken address must ignore case.
    ASSERT_EQ(Status("createAccount", {{"uid", uid}, {"email", "Ann@Example.org"}, {"pwd", "s3cret"}}), 1);

    auto stored = db().Query("SELECT password_hash FROM users WHERE uid = ?", uid);
    ASSERT_TRUE(stored.Step());
    std::string hash = stored.Text(0);
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(hash.rfind("pbkdf2-sha512$", 0), 0u) << hash;
    EXPECT_EQ(hash.find("s3cret"), std::string::npos);

    json login = Call("checkAuth", {{"email", "ann@example.org"}, {"pwd", "s3cret"}});
    EXPECT_EQ(login["status"], 1);
    EXPECT_EQ(login["data"]["uid"], uid);
    // A wrong password and an unknown address both give 0, so the status does not tell them apart;
    // -1 is for a form with a field missing.
    EXPECT_EQ(Status("checkAuth", {{"email", "ann@example.org"}, {"pwd", "wrong"}}), 0);
    EXPECT_EQ(Status("checkAuth", {{"email", "nobody@example.org"}, {"pwd", "s3cret"}}), 0);
    EXPECT_EQ(Status("checkAuth", {{"email", "ann@example.org"}}), -1);

    // The address is taken for everyone else, and the account cannot be registered again.
    std::string other = NewGuest();
    // An address in use gives 0, an answer the player can act on by choosing another; registering
    // an account twice or sending a malformed address gives -1.
    EXPECT_EQ(Status("createAccount", {{"uid", other}, {"email", "ann@example.org"}, {"pwd", "x"}}), 0);
    EXPECT_EQ(Status("createAccount", {{"uid", uid}, {"email", "new@example.org"}, {"pwd", "x"}}), -1);
    EXPECT_EQ(Status("createAccount", {{"uid", other}, {"email", "not-an-address"}, {"pwd", "x"}}), -1);
    // The refused attempts must not have changed the first registration: the old address and
    // password still lead to the same uid.
    EXPECT_EQ(Call("checkAuth", {{"email", "ann@example.org"}, {"pwd", "s3cret"}})["data"]["uid"], uid);

    // The registration bonus arrives as a server-side operation.
    json ops = Call("getUserServerSideOperations", {{"uid", uid}});
    // Exactly one operation is waiting, so the refused second registration of this account earned
    // no second bonus.
    ASSERT_EQ(ops["data"].size(), 1u);
    EXPECT_EQ(ops["data"][0]["diamonds"], 50);
}

// Each address gets a few hashed password checks a minute; beyond them a check is refused at once,
// even with the right password, so guesses cannot keep the hashing slots every login waits for.
TEST_F(AccountOps, GuessesAtOneAddressStopBeingHashedForTheRestOfTheMinute) {
    // 1,800,000,000 is a multiple of 60, so the clock starts exactly on a minute. The lambda holds
    // now by reference, so adding to now below moves the game's clock without any waiting.
    auto now = std::chrono::system_clock::from_time_t(1'800'000'000);
    game().SetClock([&now] { return now; });
    const std::string ann = NewGuest(), bob = NewGuest();
    ASSERT_EQ(Status("createAccount", {{"uid", ann}, {"email", "ann@example.org"}, {"pwd", "s3cret"}}), 1);
    ASSERT_EQ(Status("createAccount", {{"uid", bob}, {"email", "bob@example.org"}, {"pwd", "b0b"}}), 1);
    auto login = [&](const char* email, const char* pwd) {
        return Status("checkAuth", {{"email", email}, {"pwd", pwd}});
    };

    // Five wrong passwords use up the minute's checks for this address; they are refused as wrong,
    // with the same status 0 that a check beyond the limit gets.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(login("ann@example.org", "guess"), 0);
    // The capitals show that spellings of one address share a single count; otherwise changing the
    // case would open a fresh set of checks.
    EXPECT_EQ(login("ANN@example.org", "s3cret"), 0) << "the minute's checks are used up";
    EXPECT_EQ(login("bob@example.org", "b0b"), 1) << "other addresses are not held up";
    // Six attempts, one more than the limit, get the same answer throughout for an address without
    // an account.
    for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(login("nobody@example.org", "guess"), 0);

    now += std::chrono::seconds(59);
    // At 59 seconds the limit still holds. This refused attempt does not prolong it, as the login
    // one second later succeeds.
    EXPECT_EQ(login("ann@example.org", "s3cret"), 0);
    now += std::chrono::seconds(1);
    EXPECT_EQ(login("ann@example.org", "s3cret"), 1) << "a new minute";
    // A good login clears the count.
    for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(login("ann@example.org", "guess"), 0);
    EXPECT_EQ(login("ann@example.org", "s3cret"), 1);
    for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(login("ann@example.org", "guess"), 0);
    // Four wrong guesses and a good login make five checks, just within the limit. The second
    // round fits only because the count went back to zero: without that, this login would be far
    // past the fifth check of the same minute.
    EXPECT_EQ(login("ann@example.org", "s3cret"), 1);
}

// Password hashing is slow on purpose; it must not hold up other players' requests meanwhile.
TEST_F(AccountOps, AnotherRequestIsAnsweredWhileALoginHashes) {
    std::string uid = NewGuest();
    // A stored hash of many rounds: checking a password against it takes a second or more.
    db().Run("UPDATE users SET email = ?, password_hash = ? WHERE uid = ?", "slow@example.org",
             lpserver::HashPassword("s3cret", 1'000'000), uid);
    // Written by the login thread and read by the test while that thread may still run, hence
    // atomic. loginStatus can be a plain int because it is read only after join.
    std::atomic<bool> loginDone{false};
    int loginStatus = 0;
    std::thread login([&] {
        httplib::Client client("127.0.0.1", Port());
        // The answer comes only when the hashing is done, so the timeout has to be well above the
        // time that takes.
        client.set_read_timeout(60);
        // The body is written by hand, so the @ of the address must already be percent-encoded as
        // %40.
        auto result = client.Post("/", "method=checkAuth&email=slow%40example.org&pwd=s3cret",
                                  lp::IHttpTransport::kContentType);
        // A failed request gives -1 and an answer without a status gives -999; neither can pass
        // for the 1 expected at the end.
        loginStatus = result && result->status == 200 ? json::parse(result->body).value("status", -999) : -1;
        loginDone = true;
    });
    // Gives the login time to reach its hashing. The hash must take clearly longer than this pause
    // and the getUser call together, so lowering the rounds above could let the login finish first
    // and fail the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["status"], 1);
    // EXPECT rather than ASSERT, since ASSERT would return before join, and destroying a thread
    // that is still joinable ends the whole program.
    EXPECT_FALSE(loginDone) << "getUser waited for the login's hashing";
    login.join();
    EXPECT_EQ(loginStatus, 1);
}

// A login for an address nobody registered checks the password against a decoy hash of the same
// cost, so its answer time does not tell which addresses exist.
TEST(Credentials, TheDecoyHashCostsWhatARealOneDoesAndMatchesNothing) {
    // The number of rounds is a parameter, so a small one keeps this test quick; what matters is
    // that both hashes use the same.
    const std::string real = lpserver::HashPassword("s3cret", 1000);
    const std::string decoy = lpserver::DecoyPasswordHash(1000);
    EXPECT_EQ(decoy.size(), real.size());
    // "pbkdf2-sha512$" is 14 characters long, so searching from index 14 skips its own $ and finds
    // the next one, which ends the rounds. The text before it must be equal in both hashes, or
    // checking them would not cost the same.
    EXPECT_EQ(decoy.substr(0, decoy.find('$', 14)), real.substr(0, real.find('$', 14)));  // scheme and rounds
    // Shows that VerifyPassword accepts a right password at this cost, so the refusals below come
    // from the decoy and not from a check that refuses everything.
    EXPECT_TRUE(lpserver::VerifyPassword("s3cret", real));
    for (const char* password : {"s3cret", "", "0", "00000000"})
        EXPECT_FALSE(lpserver::VerifyPassword(password, decoy)) << password;
}

TEST_F(AccountOps, NicknamesBelongToOnePlayer) {
    std::string uid = NewGuest();
    std::string own = Call("getUser", {{"uid", uid}})["data"]["nickname"];
    // For checkNickname, 1 means the name is in use, even by the player asking, and 0 means it is
    // free.
    EXPECT_EQ(Status("checkNickname", {{"nickname", own}}), 1);
    EXPECT_EQ(Status("checkNickname", {{"nickname", "Вася"}}), 0);
    EXPECT_EQ(Status("updateNickname", {{"nickname", "Вася"}, {"uid", uid}}), 1);
    // Setting the name one already has succeeds: the player's own record does not count as a
    // conflict.
    EXPECT_EQ(Status("updateNickname", {{"nickname", "Вася"}, {"uid", uid}}), 1);
    EXPECT_EQ(Status("checkNickname", {{"nickname", "Вася"}}), 1);
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["nickname"], "Вася");

    std::string other = NewGuest();
    // Here 0 means the name was refused, whether it belongs to someone else, is only spaces or has
    // 33 characters. A request without the field is answered with -1 instead.
    EXPECT_EQ(Status("updateNickname", {{"nickname", "Вася"}, {"uid", other}}), 0);
    EXPECT_EQ(Status("updateNickname", {{"nickname", "   "}, {"uid", other}}), 0);
    EXPECT_EQ(Status("updateNickname", {{"nickname", std::string(33, 'n')}, {"uid", other}}), 0);
    EXPECT_EQ(Status("checkNickname"), -1);
}

}  // namespace
