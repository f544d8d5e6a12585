// The master-class catalogue: the built-in copies fit the other catalogues and the tutorial's
// quests, the level bands, the load from the server band by band with its cache files, and the
// level-up refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/CatalogueCache.h"
#include "platform/services/IFiles.h"
#include "platform/time/Spawn.h"
#include "tests/development/MasterClassWorld.h"

namespace {

using nlohmann::json;

// Accepts both layouts of a data file, a bare array or an object holding the array under "Items".
// A missing file reads as empty text, on which json::parse throws, so the test fails instead of
// passing over no rows.
json ReadData(const std::string& name) {
    std::ifstream in(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "data" / name);
    std::stringstream text;
    text << in.rdbuf();
    json data = json::parse(text.str());
    return data.is_object() ? data.at("Items") : data;
}

TEST(MasterClassData, FitsTheCharactersLifestylesAndTheTutorial) {
    std::map<int, std::set<int>> lifestylesOf;
    for (const json& row : ReadData("CharacterLifestyles.json"))
        lifestylesOf[row.at("character_id").get<int>()].insert(row.at("lifestyle_id").get<int>());
    // Stays empty when Lifestyles.json is absent, and the check against it further down is then
    // skipped.
    std::set<int> catalogueLifestyles;
    if (std::filesystem::exists(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "data" / "Lifestyles.json"))
        for (const json& row : ReadData("Lifestyles.json"))
            catalogueLifestyles.insert(row.at("lifestyle_id").get<int>());
    // Declared outside the character loop, so an id used by two different characters is caught as
    // well as one repeated within a file.
    std::set<int> ids;
    std::map<std::string, std::pair<int, int>> acronyms;  // acronym -> (character, opening level)
    for (int character : {2, 3, 4}) {
        SCOPED_TRACE(character);
        const json rows = ReadData("MasterClassesCharacter" + std::to_string(character) + ".json");
        EXPECT_EQ(rows.size(), 18u);
        std::map<int, std::vector<json>> classes;
        for (const json& row : rows) {
            const int id = row.at("mclass_level_id").get<int>();
            // The hundreds of an id name its character: 203 / 100 is 2, so 200 to 299 belong to
            // character 2.
            EXPECT_EQ(id / 100, character) << id;
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
            // For a character without lifestyles, operator[] makes an empty set, so the
            // expectation fails with the id instead of crashing.
            EXPECT_TRUE(lifestylesOf[character].count(row.at("lifestyle_id").get<int>())) << id;
            if (!catalogueLifestyles.empty()) {
                EXPECT_TRUE(catalogueLifestyles.count(row.at("lifestyle_id").get<int>()));
            }
            EXPECT_GT(row.at("study_time").get<double>(), 0) << id;
            acronyms[row.at("mclass_level_acronym").get<std::string>()] = {
                character, row.at("opens_character_level_id").get<int>()};
            // Rows are kept in file order, so the numbering check below also proves that each
            // class lists its levels in the order 1, 2, 3.
            classes[row.at("mclass_id").get<int>()].push_back(row);
        }
        // 18 rows in 6 classes leave 3 levels for each class.
        EXPECT_EQ(classes.size(), 6u);
        for (const auto& [mclass, levels] : classes) {
            // This must be an ASSERT: the loop indexes bandStarts, which has 3 entries, by level.
            ASSERT_EQ(levels.size(), 3u) << mclass;
            // Numbered 1, 2, 3 in order, one lifestyle, each opening in its own band (1-14, 15-29, 30+).
            const int bandStarts[] = {1, 15, 30};
            for (std::size_t i = 0; i < levels.size(); ++i) {
                EXPECT_EQ(levels[i].at("level").get<int>(), static_cast<int>(i) + 1) << mclass;
                EXPECT_EQ(levels[i].at("lifestyle_id"), levels[0].at("lifestyle_id")) << mclass;
                const int opens = levels[i].at("opens_character_level_id").get<int>();
                EXPECT_GE(opens, bandStarts[i]) << mclass;
                // The third level has no next band, so only its lower bound of 30 is checked. A
                // second level must open from 15 to 29.
                if (i + 1 < levels.size()) {
                    EXPECT_LT(opens, bandStarts[i + 1]) << mclass;
                }
            }
        }
    }
    for (const auto& [acronym, owner] :
         std::map<std::string, std::pair<int, int>>{{"healthy_fast_food_01", {2, 1}},
                                                    {"fast_walking_01", {3, 1}},
                                                    {"save_money_3-room_renting_01", {4, 1}}}) {
        // Stops before operator[] below could insert a missing acronym with the pair (0, 0).
        ASSERT_TRUE(acronyms.count(acronym)) << acronym;
        EXPECT_EQ(acronyms[acronym], owner) << acronym;
    }
}

TEST(MasterClassBands, TheLevelChoosesTheBandsAndTheOpenBandHasNoUpperBound) {
    struct Case {
        int level;
        std::vector<std::pair<std::string, std::string>> sent;  // from, to ("" = no field)
    };
    // A band is asked for once the player's level reaches its start: 14 gives one request, 15
    // already gives two and 30 gives three.
    const Case cases[] = {
        {14, {{"1", "15"}}},
        {15, {{"1", "15"}, {"15", "30"}}},
        {30, {{"1", "15"}, {"15", "30"}, {"30", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mctest::MasterClassWorld world;
        PlayerAssetManagement::Instance().PlayerLevel = c.level;
        auto* loader = lp::GameObject::Create("MClassLoad")->AddComponent<MClassLoad>();
        world.kit.Run(0.5);  // the scene-start load
        // Forgets the requests of the scene-start load, so that only those of UpNewLevel are
        // counted.
        world.kit.http->sent.clear();
        // Removed so that the last check of this case can tell a file written by the refresh from
        // one left by the first load.
        lp::Services::Files().Delete(lp::Services::Files().DataPath() + "/MkMClassCharacterId2.dat");
        loader->UpNewLevel();
        world.kit.Run(0.5);
        const auto sent = world.kit.http->Of("getMasterClassesAvailableToCharacter");
        // An ASSERT, because the loop reads c.sent at the same index.
        ASSERT_EQ(sent.size(), c.sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].form.Get("character_id"), "2");
            EXPECT_EQ(sent[i].form.Get("character_level_id_from"), c.sent[i].first);
            // For the open band the field must be missing altogether; an empty value would not do.
            EXPECT_EQ(sent[i].form.Has("character_level_id_to"), !c.sent[i].second.empty());
            if (!c.sent[i].second.empty()) {
                EXPECT_EQ(sent[i].form.Get("character_level_id_to"), c.sent[i].second);
            }
        }
        // The refresh reads and writes no cache file.
        EXPECT_FALSE(
            lp::Services::Files().Exists(lp::Services::Files().DataPath() + "/MkMClassCharacterId2.dat"));
    }
}

bool CacheExists(int character) {
    return lp::Services::Files().Exists(lp::Services::Files().DataPath() + "/MkMClassCharacterId" +
                                        std::to_string(character) + ".dat");
}
// A missing file reads as "", so callers that compare texts must first make sure the file was
// there.
std::string CacheText(int character) {
    return lp::Services::Files()
        .Read(lp::Services::Files().DataPath() + "/MkMClassCharacterId" + std::to_string(character) + ".dat")
        .value_or("");
}
// Gives 0 both for a missing table and for an empty one. It uses find because operator[] would
// create the table it is asked about.
std::size_t TableSize(int character) {
    const auto& tables = MClassCharacterIdDirectory::Instance().MClassCharacterId;
    auto it = tables.find(character);
    return it == tables.end() ? 0 : it->second.Count();
}
// One catalogue row as JSON text. The name goes in unescaped, so it must hold no quotes or
// backslashes.
std::string Row(int id, int mclass, int level, const std::string& name = "x") {
    return R"({"mclass_level_id":)" + std::to_string(id) + R"(,"mclass_id":)" + std::to_string(mclass) +
           R"(,"level":)" + std::to_string(level) + R"(,"lifestyle_id":2,"mclass_level_name_en":")" + name +
           R"(","study_time":10,"opens_character_level_id":1})";
}

class MasterClassLoad : public ::testing::Test {
 protected:
    // The load is a coroutine, so spawning it is not enough: the half second of play time lets its
    // requests be answered and its tables and files be written before a test looks.
    void RunLoad() {
        lp::Spawn(MClassLoad::NewGetMClassInServer());
        world.kit.Run(0.5);
    }
    mctest::MasterClassWorld world;
};

TEST_F(MasterClassLoad, WithoutAnswersTheThreeCacheFilesAreMadeFromTheBuiltInCopies) {
    // Fail stays in force for every request of this name, so no band gets rows and the built-in
    // copies have to serve.
    world.kit.http->Fail("getMasterClassesAvailableToCharacter");
    RunLoad();
    for (int character : {2, 3, 4}) {
        SCOPED_TRACE(character);
        EXPECT_TRUE(CacheExists(character));
        EXPECT_EQ(TableSize(character), 18u);
    }
}

TEST(MasterClassLoadAnswers, WhichAnswersServeTheLoadAndRewriteTheCacheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> bands;  // "" = no answer
        bool served;                     // the server's rows are in the table
        bool fileRewritten;
    };
    // Id 301 is also a built-in row of character 3, so the server's row replaces it: the name
    // tells which one stands, and the count stays 18.
    const std::string rows = R"({"status":1,"data":[)" + Row(301, 31, 1, "server") + "]}";
    // Rows from a single band are enough to serve the table, but the file is rewritten only when
    // every band brought rows. In the second case the table therefore changes while the file keeps
    // its earlier text, so a partial load is not stored as if it were complete.
    const Case cases[] = {
        {"every band answered with rows", {rows, rows, rows}, true, true},
        {"one band with rows, one without an answer", {rows, "", R"({"status":1,"data":[]})"}, true, false},
        {"a refusal and no rows", {R"({"status":0})", "", ""}, false, false},
        {"accepted but empty",
         {R"({"status":1,"data":[]})", R"({"status":1,"data":[]})", R"({"status":1})"},
         false,
         false},
        {"garbage", {"<html>", "{", "[]"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mctest::MasterClassWorld fresh;
        // The character has to be 3, because the answers carry a row of that character's table.
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 3);
        // An earlier load's cache file of character 3.
        MClassLoad::SkillCharIdDir(CacheFiles::MasterClassCharacter3, 3);
        const std::string before = CacheText(3);
        // CacheText gives "" for a missing file, and the later comparison would then not show
        // whether an existing file was kept.
        ASSERT_FALSE(before.empty());
        // Answers are queued one per band, and an empty string queues a connection error in its
        // place.
        for (const std::string& answer : c.bands) {
            if (answer.empty())
                fresh.kit.http->FailOnce("getMasterClassesAvailableToCharacter",
                                         lp::HttpResult::ConnectionError);
            else
                fresh.kit.http->AnswerOnce("getMasterClassesAvailableToCharacter", answer);
        }
        lp::Spawn(MClassLoad::NewGetMClassInServer());
        fresh.kit.Run(0.5);
        const auto* row = MClassCharacterIdDirectory::Instance().MClassCharacterId.at(3).Find(301);
        // The row exists whether or not the server served it, so only its name can decide the next
        // check.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mclass_level_name_en == "server", c.served);
        EXPECT_EQ(CacheText(3) != before, c.fileRewritten);
        // Every character's table stands, whichever way the load went.
        for (int character : {2, 3, 4}) EXPECT_EQ(TableSize(character), 18u) << character;
    }
}

TEST_F(MasterClassLoad, AServerRowReplacesItsRowInPlaceAndNewRowsAppend) {
    // Fills the table with the 18 built-in rows, of which 202 is the second.
    MClassLoad::SkillCharIdDir(CacheFiles::MasterClassCharacter2, 2);
    MClassLoad::AddDictionaryMClassData({[] {
                                             MClassCharModel::Data row;
                                             row.mclass_level_id = 202;
                                             row.mclass_level_name_en = "new";
                                             return row;
                                         }(),
                                         [] {
                                             MClassCharModel::Data row;
                                             row.mclass_level_id = 299;
                                             return row;
                                         }()},
                                        2);
    const auto& table = MClassCharacterIdDirectory::Instance().MClassCharacterId.at(2);
    std::vector<int> order;
    for (const auto& [id, row] : table) order.push_back(id);
    // 18 built-in rows plus the new 299 make 19; 202 replaced its old row and added none.
    ASSERT_EQ(order.size(), 19u);
    // Position 1 is where the built-in 202 stood, so replacing a row must not move it to the end.
    EXPECT_EQ(order[1], 202);
    EXPECT_EQ(table.At(202).mclass_level_name_en, "new");
    EXPECT_EQ(order.back(), 299);
}

TEST_F(MasterClassLoad, AnUnknownCharacterWritesNoFileAndABadFileKeepsTheTable) {
    // 0 is none of the characters 2, 3 and 4 that have a cache file.
    PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 0);
    world.kit.http->Answer("getMasterClassesAvailableToCharacter",
                           R"({"status":1,"data":[)" + Row(901, 91, 1) + "]}");
    RunLoad();
    // The same row answers however many bands ask, and each repeat replaces it, so one row
    // remains.
    EXPECT_EQ(TableSize(0), 1u);
    EXPECT_FALSE(lp::Services::Files().Exists(lp::Services::Files().DataPath() + "/Error"));

    // A cache file with a repeated id leaves the table of the character as it was.
    lp::Services::Files().WriteAtomic(lp::Services::Files().DataPath() + "/MkMClassCharacterId4.dat",
                                      R"({"Items":[)" + Row(401, 41, 1) + "," + Row(401, 41, 1) + "]}");
    // Emptied first, so that a count of 0 afterwards shows that not even the first of the two
    // equal rows was taken in.
    MClassCharacterIdDirectory::Instance().MClassCharacterId[4].Clear();
    EXPECT_FALSE(MClassLoad::SkillCharIdDir(CacheFiles::MasterClassCharacter4, 4));
    EXPECT_EQ(TableSize(4), 0u);
}

}  // namespace
