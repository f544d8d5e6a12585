// Quests: the catalogues of quests, quest types and quest rewards, and each player's quests. The
// device decides when a target is met and reports it; the server keeps one record per player and
// quest (completed, then claimed) and books a claimed quest's money and diamonds as server-side
// operations (IQ-test attempts are added by the device itself).
#include <cmath>

#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/ServerSideOperations.h"

namespace {

constexpr std::string_view kQuests = "quests";
constexpr std::string_view kTypes = "quest_types";
constexpr std::string_view kRewards = "quest_rewards";

constexpr std::int64_t kCompleted = 1;
constexpr std::int64_t kClaimed = 2;

// The catalogue fields that only the server reads (who may take a quest, and what comes before).
constexpr const char* kServerOnly[] = {"next_to_quest_id", "character_level", "quest_parameter",
                                       "character_id"};

std::int64_t AsInt(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number()) return 0;
    return static_cast<std::int64_t>(std::llround(it->get<double>()));
}

// The quest of the request's "quest_id"; null when the field is bad or the quest unknown.
nlohmann::json RequestQuest(lpserver::OpRequest& req, std::int64_t& id) {
    const auto value = req.form.Int("quest_id");
    if (!value || *value < 1) return nullptr;
    id = *value;
    return lpserver::CatalogueRow(req.db, kQuests, "quest_id", *value);
}

// The player's character and level (the level of the catalogue row of the stored level id).
struct Standing {
    std::int64_t character = 0;
    std::int64_t level = 1;
};

Standing PlayerStanding(lpserver::Db& db, std::int64_t player) {
    Standing standing;
    lpserver::Statement st =
        db.Query("SELECT character_id, character_level_id FROM users WHERE id = ?", player);
    if (!st.Step()) return standing;
    standing.character = st.Int(0);
    const std::int64_t levelId = st.Int(1);
    const nlohmann::json level =
        lpserver::CatalogueRow(db, "character_levels", "character_level_id", levelId);
    standing.level = level.is_object() ? AsInt(level, "character_level") : levelId;
    return standing;
}

// Whether the quest is one the player may have: of the player's character or of every character,
// and open at the player's level. The list of available quests and the reports follow it alike.
bool MayHave(const nlohmann::json& quest, const Standing& standing) {
    const std::int64_t character = AsInt(quest, "character_id");
    if (character != 0 && character != standing.character) return false;
    return AsInt(quest, "character_level") <= standing.level;
}

}  // namespace

LPSERVER_FEATURE(Quests) {
    using namespace lpserver;
    SeedCatalogue(server, kQuests, "data/Quests.json");
    SeedCatalogue(server, kTypes, "data/QuestTypes.json");
    SeedCatalogue(server, kRewards, "data/QuestRewards.json");
    server.db().Migrate("user_quests", {
                                           "CREATE TABLE user_quests ("
                                           "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                           "  user_id INTEGER NOT NULL,"
                                           "  quest_id INTEGER NOT NULL,"
                                           "  state INTEGER NOT NULL,"
                                           "  UNIQUE (user_id, quest_id))",
                                       });

    server.RegisterOperation("getQuestTypes",
                             [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kTypes)); });
    server.RegisterOperation("getQuests", [](OpRequest& req) {
        nlohmann::json rows = CatalogueRows(req.db, kQuests);
        for (auto& row : rows)
            for (const char* field : kServerOnly) row.erase(field);
        return StatusData(1, std::move(rows));
    });
    server.RegisterOperation("getQuestRewards",
                             [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kRewards)); });

    // The quests of the player's character (or of any character) open at the player's level and
    // not yet claimed; a completed one carries reward_is_received "0".
    server.RegisterOperation("getQuestsAvailableToUser", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const Standing standing = PlayerStanding(req.db, *player);
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& quest : CachedCatalogueRows(req.db, kQuests)) {
            if (!MayHave(quest, standing)) continue;
            const std::int64_t questId = AsInt(quest, "quest_id");
            Statement st = req.db.Query(
                "SELECT id, state FROM user_quests WHERE user_id = ? AND quest_id = ?", *player, questId);
            nlohmann::json row = quest;
            row.erase("character_id");
            row["user_quest_id"] = "";
            if (st.Step()) {
                if (st.Int(1) == kClaimed) continue;
                row["user_quest_id"] = std::to_string(st.Int(0));
                row["reward_is_received"] = "0";
            }
            rows.push_back(std::move(row));
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("setUserQuest", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        std::int64_t questId = 0;
        const nlohmann::json quest = RequestQuest(req, questId);
        if (!quest.is_object()) return Status(-1);
        if (req.db.QueryInt("SELECT 1 FROM user_quests WHERE user_id = ? AND quest_id = ?", *player, questId))
            return Status(-30);
        // A quest the player may not have yet is refused; the game keeps the report for later.
        if (!MayHave(quest, PlayerStanding(req.db, *player))) return Status(0);
        req.db.Run("INSERT INTO user_quests (user_id, quest_id, state) VALUES (?, ?, ?)", *player, questId,
                   kCompleted);
        return Status(1);
    });

    server.RegisterOperation("receiveQuestReward", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        std::int64_t questId = 0;
        if (!RequestQuest(req, questId).is_object()) return Status(0);
        req.db.Run("UPDATE user_quests SET state = ? WHERE user_id = ? AND quest_id = ? AND state = ?",
                   kClaimed, *player, questId, kCompleted);
        if (req.db.Changes() != 1) return Status(0);
        std::int64_t money = 0;
        std::int64_t diamonds = 0;
        for (const auto& item : CachedCatalogueRows(req.db, kRewards)) {
            if (AsInt(item, "quest_id") != questId) continue;
            const auto acronym = item.value("item_acronym", std::string());
            if (acronym == "money") money += AsInt(item, "item_quantity");
            if (acronym == "diamonds") diamonds += AsInt(item, "item_quantity");
        }
        if (money != 0 || diamonds != 0) BookServerOperation(req.db, *player, money, diamonds);
        return Status(1);
    });
}
