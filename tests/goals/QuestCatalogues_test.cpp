// The quest catalogues: server rows, cache file and built-in copy; reward rows grouped per quest;
// and the built-in quests' targets against the other built-in catalogues.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CatalogueCache.h"
#include "goals/QuestConst.h"
#include "goals/QuestsDirectory.h"
#include "goals/QuestsLoaders.h"
#include "platform/services/IFiles.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "tests/goals/QuestsWorld.h"

namespace {

using namespace quests_test;

// Joins the two parts without adding a separator.
std::string CachePath(const CacheFile& file) { return lp::Services::Files().DataPath() + file.path; }

// Loads catalogues through the real loaders, with the scripted transport in place of the server.
class QuestCatalogues : public ::testing::Test {
 protected:
    kit::ScriptedTransport& http() { return *world.kit.http; }
    // Takes the task by value and moves it into Spawn. The short run lets the request and any
    // fallback finish before the caller looks at the directory.
    void Load(lp::Task<void> task) {
        lp::Spawn(std::move(task));
        world.kit.Run(0.2);
    }
    World world;
};

TEST_F(QuestCatalogues, AnAnswerWithoutUsableRowsFallsBackToTheCacheFileOrTheBuiltInCopy) {
    // The row count of the fallback, taken before any load has written a file, is what each bad
    // answer must lead to.
    const auto builtIn = CatalogueCache::Read<QuestsModel::Data>(CacheFiles::Quests).size();
    // Keeps the cases meaningful: the answers below hold at most two rows, so a table of more than
    // 20 can only come from the fallback.
    ASSERT_GT(builtIn, 20u);
    struct Case {
        const char* what;
        std::string answer;  // empty: no server
    };
    const Case cases[] = {
        {"no server", ""},
        {"no rows", R"({"status":1,"data":[]})"},
        {"another status", R"({"status":0,"data":[{"quest_id":1}]})"},
        {"an id twice", R"({"status":1,"data":[{"quest_id":1},{"quest_id":1}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every load leaves a file behind, so without this delete the later cases would read the
        // previous case's file and not the built-in copy.
        lp::Services::Files().Delete(CachePath(CacheFiles::Quests));
        // An empty table proves that the rows counted below came from this load.
        QuestsDirectory::Instance().QuestsData.Clear();
        if (c.answer.empty())
            http().FailOnce("getQuests", lp::HttpResult::ConnectionError);
        else
            http().AnswerOnce("getQuests", c.answer);
        Load(QuestsLoad::Load());
        EXPECT_EQ(QuestsDirectory::Instance().QuestsData.Count(), builtIn);
        // The file was deleted above, so falling back to the built-in copy must have written it
        // anew.
        EXPECT_TRUE(lp::Services::Files().Exists(CachePath(CacheFiles::Quests)));
    }

    // A good answer replaces table and file; the next offline load reads that file.
    http().AnswerOnce("getQuests", R"({"status":1,"data":[{"quest_id":7,"quest_type_acronym":"get_job"},
        {"quest_id":8,"quest_type_acronym":"get_job"}]})");
    Load(QuestsLoad::Load());
    // The two rows replace the table and are not merged into the built-in ones.
    EXPECT_EQ(QuestsDirectory::Instance().QuestsData.Count(), 2u);
    http().FailOnce("getQuests", lp::HttpResult::ConnectionError);
    Load(QuestsLoad::Load());
    EXPECT_EQ(QuestsDirectory::Instance().QuestsData.Count(), 2u);
    EXPECT_TRUE(QuestsDirectory::Instance().QuestsData.Contains(8));
}

// The rows of quest 5 are first and third, with quest 9 in between. They must still form one list
// of two, money before iq_attempts.
TEST_F(QuestCatalogues, RewardRowsOfAQuestFormOneListInRowOrder) {
    http().AnswerOnce("getQuestRewards", R"({"status":1,"data":[
        {"quest_id":5,"item_acronym":"money","item_quantity":100},
        {"quest_id":9,"item_acronym":"diamonds","item_quantity":2},
        {"quest_id":5,"item_acronym":"iq_attempts","item_quantity":3}]})");
    Load(QuestsLoadReward::Load());
    const auto& rewards = QuestsDirectory::Instance().QuestRewardData;
    // Checked first with an assert, because the lines below read the entry through At.
    ASSERT_TRUE(rewards.Contains(5));
    ASSERT_EQ(rewards.At(5).size(), 2u);
    EXPECT_EQ(rewards.At(5)[0].item_acronym, "money");
    EXPECT_EQ(rewards.At(5)[1].item_acronym, "iq_attempts");
    EXPECT_EQ(rewards.At(9).size(), 1u);

    // Quest types have a built-in copy too: without a server the table still gets rows.
    http().FailOnce("getQuestTypes", lp::HttpResult::ConnectionError);
    Load(QuestLoadType::Load());
    EXPECT_FALSE(QuestsDirectory::Instance().QuestTypesData.Empty());
}

// The built-in catalogues as the stand-in server seeds them.
nlohmann::json Rows(const std::string& name) {
    // Reads the asset directly, past the loaders and their cache. A missing file gives empty text,
    // which the parser rejects with an exception, so optional catalogues are tested with Exists
    // first.
    std::ifstream in(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "data" / name);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json data = nlohmann::json::parse(text.str());
    // A catalogue is either a bare array or an object that wraps the array in "Items"; callers get
    // the array in both cases.
    return data.is_object() ? data.at("Items") : data;
}
bool Exists(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "data" / name);
}
// Collects the distinct values of one field. A missing catalogue gives an empty set, while a row
// without the field throws.
std::set<int> Ids(const std::string& catalogue, const char* field) {
    std::set<int> ids;
    if (!Exists(catalogue)) return ids;
    for (const auto& row : Rows(catalogue)) ids.insert(row.at(field).get<int>());
    return ids;
}

// Walks the built-in quests and checks each target against the catalogue its kind refers to. The
// sets are gathered first, since a quest may point at one that comes later in the file.
TEST(QuestData, EveryBuiltInQuestNamesATargetThatExists) {
    const nlohmann::json quests = Rows("Quests.json");
    const std::set<int> levels = Ids("CharacterLevels.json", "character_level");
    // Professions 1 and 2 need no education; faculty f leads to profession f + 2.
    std::set<int> professions = {1, 2};
    for (int faculty : Ids("Education.json", "efaculty_id")) professions.insert(faculty + 2);
    std::set<int> types;
    for (const auto& type : Rows("QuestTypes.json")) types.insert(type.at("quest_type_id").get<int>());
    std::set<int> questIds;
    for (const auto& quest : quests) questIds.insert(quest.at("quest_id").get<int>());

    // Collects the quests that fit none of the kinds below, to be compared with the system quests
    // after the loop.
    std::set<std::string> systems;
    for (const auto& quest : quests) {
        const std::string kind = quest.at("quest_type_acronym");
        const int target = quest.at("object_id");
        const std::string acronym = quest.at("quest_acronym");
        SCOPED_TRACE(acronym);
        EXPECT_TRUE(types.count(quest.at("quest_type_id").get<int>()));
        EXPECT_NE(kind, QuestConst::GET_ACHIEVEMENT) << "never reported: it would hold the badge";
        for (const char* name : {"quest_name_ru", "quest_name_en", "quest_name_pt", "quest_icon_name"})
            EXPECT_FALSE(quest.at(name).get<std::string>().empty()) << name;
        const int next = quest.at("next_to_quest_id");
        // 0 means no linked quest; any other value must be the id of a quest in the same
        // catalogue.
        EXPECT_TRUE(next == 0 || questIds.count(next)) << "predecessor " << next;
        EXPECT_TRUE(std::set<int>({0, 2, 3, 4}).count(quest.at("character_id").get<int>()));
        if (kind == QuestConst::GET_JOB) {
            EXPECT_TRUE(professions.count(target));
            // Vacancies are an optional asset. When present, at least one vacancy must offer the
            // profession, or the quest could not be finished.
            if (Exists("Vacancies.json")) {
                EXPECT_TRUE(Ids("Vacancies.json", "profession_id").count(target));
            }
        } else if (kind == QuestConst::GET_CHARACTER_LEVEL) {
            EXPECT_TRUE(levels.count(target));
            // The level is stored twice, as target and as parameter, and the two must agree.
            EXPECT_EQ(quest.at("quest_parameter").get<int>(), target);
            EXPECT_EQ(quest.at("quest_icon_name"), QuestConst::ICON_GET_LEVEL_ACRONUM);
        } else if (kind == QuestConst::LEARN_SKILL || kind == QuestConst::ACTIVATE_SKILL) {
            EXPECT_TRUE(target >= 1 && target <= 24) << "a lifestyle id";
            // The union over the three characters: a skill that any one of them has is enough.
            // With no skill file at all the set stays empty and the check is skipped.
            std::set<int> skills;
            for (int character : {2, 3, 4})
                for (int id : Ids("SkillsCharacter" + std::to_string(character) + ".json", "lifestyle_id"))
                    skills.insert(id);
            if (!skills.empty()) {
                EXPECT_TRUE(skills.count(target));
            }
        } else if (kind == QuestConst::TAKE_MASTER_CLASS) {
            const int character = quest.at("character_id");
            const std::string file = "MasterClassesCharacter" + std::to_string(character) + ".json";
            // The hundreds of a master class level id give the character: integer division turns
            // 305 into 3.
            EXPECT_EQ(target / 100, character);
            if (Exists(file)) {
                // Id and acronym must match in the same row. A row without an acronym compares as
                // the bare prefix and so does not match a full quest name.
                bool found = false;
                for (const auto& row : Rows(file))
                    found = found || (row.at("mclass_level_id") == target &&
                                      acronym == "quest_take_master_class_" +
                                                     row.value("mclass_level_acronym", std::string()));
                EXPECT_TRUE(found) << file;
            }
        } else if (quest.at("quest_icon_name") == QuestConst::ICON_QUEST_WATCH_ADS) {
            // This branch is chosen by the icon and not by the quest type. A parameter of 0 would
            // leave nothing to count.
            EXPECT_GT(quest.at("quest_parameter").get<int>(), 0);
        } else {
            // A quest of an unexpected kind ends up here as well and breaks the count of 4 after
            // the loop.
            systems.insert(acronym);
        }
    }
    // The size check catches an extra quest, the loop below catches a missing one.
    EXPECT_EQ(systems.size(), 4u);
    for (const char* system : QuestConst::kSystemQuests) EXPECT_TRUE(systems.count(system)) << system;

    // Every reward belongs to a quest and is one of the three items.
    for (const auto& reward : Rows("QuestRewards.json")) {
        EXPECT_TRUE(questIds.count(reward.at("quest_id").get<int>()));
        EXPECT_TRUE(
            std::set<std::string>({"money", "diamonds", "iq_attempts"}).count(reward.at("item_acronym")));
    }
}

// The tutorial's master class, reached from the character's lifestyle block through its skill's
// improve button, is the one its quest names, and finishing it is level 2 at once.
TEST(QuestData, EachTutorialMasterClassIsReachedAtLevelOneAndEndsTheFirstLevel) {
    // One row per playable character, each with the quest that names its master class.
    const struct {
        int character;
        const char* quest;
        int category;  // the lifestyle block the tutorial's profile step points at
    } rows[] = {{2, "quest_take_master_class_healthy_fast_food_01", 1},
                {3, "quest_take_master_class_fast_walking_01", 2},
                {4, "quest_take_master_class_save_money_3-room_renting_01", 6}};
    double firstThreshold = 0;
    for (const auto& level : Rows("CharacterLevels.json"))
        if (level.at("character_level") == 2) firstThreshold = level.at("character_experience");
    // A threshold of 0 would let the experience check at the end pass for any class.
    ASSERT_GT(firstThreshold, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.quest);
        // Stays 0 when no quest has the acronym; the assert on aimed then prints that 0.
        int target = 0;
        for (const auto& quest : Rows("Quests.json"))
            if (quest.at("quest_acronym") == row.quest) target = quest.at("object_id");
        // The character's starting lifestyle of the block: its skill card carries the improve button.
        int lifestyle = 0;
        for (const auto& start : Rows("CharacterLifestyles.json"))
            if (start.at("character_id") == row.character &&
                start.at("lifestyle_category_id") == row.category)
                lifestyle = start.at("lifestyle_id");
        // Without a starting lifestyle in the block no class could be matched, so the case ends
        // here.
        ASSERT_NE(lifestyle, 0);
        // Kept in a local because aimed points into it; a temporary would be gone before the
        // checks read the row.
        const nlohmann::json classes =
            Rows("MasterClassesCharacter" + std::to_string(row.character) + ".json");
        const nlohmann::json* aimed = nullptr;
        int firstOfLifestyle = 0;  // the guided copy shows only the lowest mclass_id
        for (const auto& mclass : classes) {
            // Tested before the lifestyle filter, so a class of the wrong lifestyle is still found
            // and the check below reports the mismatch.
            if (mclass.at("mclass_level_id") == target) aimed = &mclass;
            if (mclass.at("lifestyle_id") != lifestyle) continue;
            const int id = mclass.at("mclass_id");
            // Keeps the lowest id whatever the row order, with 0 as "none yet": ids 7, 3, 5 give
            // 7, then 3, and stay at 3.
            if (firstOfLifestyle == 0 || id < firstOfLifestyle) firstOfLifestyle = id;
        }
        ASSERT_NE(aimed, nullptr) << target;
        EXPECT_EQ(aimed->at("lifestyle_id"), lifestyle);
        // The quest must name the very class the guided copy shows, or the player would finish a
        // different one.
        EXPECT_EQ(aimed->at("mclass_id"), firstOfLifestyle);
        EXPECT_EQ(aimed->at("level"), 1);
        EXPECT_EQ(aimed->at("opens_character_level_id"), 1);
        // The class alone must bring at least the experience that level 2 asks for.
        EXPECT_GE(aimed->at("experience").get<double>(), firstThreshold);
    }
}

}  // namespace
