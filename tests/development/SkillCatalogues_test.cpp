// The built-in lifestyle and skill catalogues fit each other, the characters' starting
// lifestyles and the ids the other features point at.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Reads the table from disk again on each call. A file that cannot be opened leaves the text
// empty, which the parser rejects with an exception, so a missing table fails the test instead of
// passing with no rows.
nlohmann::json Data(const std::string& name) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/data/" + name);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json data = nlohmann::json::parse(text.str());
    // A table is either a bare array or an object that holds its rows under "Items"; an object
    // without that key throws.
    return data.is_object() ? data.at("Items") : data;
}

TEST(SkillCatalogues, SkillRowsMatchTheLifestylesAndStartingOnesOpenAtLevelOne) {
    std::map<int, nlohmann::json> lifestyles;
    for (const auto& row : Data("Lifestyles.json")) {
        const int id = row.at("lifestyle_id");
        EXPECT_TRUE(lifestyles.emplace(id, row).second) << "lifestyle " << id << " repeats";
        // Integer division puts four ids in a row into one category: ids 1 to 4 give 1, id 5 gives
        // (5 - 1) / 4 + 1 = 2 and id 24 gives 6.
        EXPECT_EQ(row.at("lifestyle_category_id"), (id - 1) / 4 + 1) << id;
        // The car, the air taxi's helicopter, the travel's plane and the own flat.
        const std::map<int, int> needs = {{6, 1}, {8, 6}, {20, 5}, {23, 8}};
        EXPECT_EQ(row.at("needed_ptype_id"), needs.contains(id) ? needs.at(id) : 0) << id;
        EXPECT_EQ(row.at("property_is_needed"), needs.contains(id) ? 1 : 0) << id;
    }
    ASSERT_EQ(lifestyles.size(), 24u);

    std::map<int, std::set<int>> starting;
    for (const auto& row : Data("CharacterLifestyles.json")) {
        const int id = row.at("lifestyle_id");
        ASSERT_TRUE(lifestyles.contains(id)) << id;
        EXPECT_EQ(lifestyles[id].at("lifestyle_acronym"), row.at("lifestyle_acronym"));
        EXPECT_EQ(lifestyles[id].at("lifestyle_money"), row.at("lifestyle_money"));
        // Grouped by character so that the skill rows below can be told apart as starting or not;
        // a character without rows gets an empty set there.
        starting[row.at("character_id").get<int>()].insert(id);
    }
    for (int character : {2, 3, 4}) {
        SCOPED_TRACE(character);
        const auto rows = Data("SkillsCharacter" + std::to_string(character) + ".json");
        ASSERT_EQ(rows.size(), 24u);
        int atLevelOne = 0;
        for (const auto& row : rows) {
            const int id = row.at("lifestyle_id");
            ASSERT_TRUE(lifestyles.contains(id)) << id;
            const auto& lifestyle = lifestyles[id];
            EXPECT_EQ(row.at("lifestyle_category_id"), lifestyle.at("lifestyle_category_id"));
            EXPECT_EQ(row.at("needed_ptype_id"), lifestyle.at("needed_ptype_id"));
            EXPECT_EQ(row.at("icon_name"), lifestyle.at("icon_name"));
            EXPECT_DOUBLE_EQ(row.at("money").get<double>(), lifestyle.at("lifestyle_money").get<double>());
            const int level = row.at("character_level_id");
            const int minutes = row.at("study_time");
            EXPECT_TRUE(level >= 1 && level <= 20) << id;
            EXPECT_TRUE(minutes >= 10 && minutes <= 240) << id;
            if (starting[character].contains(id)) {
                EXPECT_EQ(level, 1) << "starting lifestyle " << id;
            }
            // The comparison yields 0 or 1, so this counts level-one skills the character does not
            // already start with.
            atLevelOne += level == 1 && !starting[character].contains(id);
        }
        EXPECT_GE(atLevelOne, 2) << "a new player has skills to study";
    }
}

}  // namespace
