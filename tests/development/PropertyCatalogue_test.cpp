// The built-in property catalogue against the lifestyles that need property: every item can be put
// in use, since the lifestyle it serves needs its type (the sale rule goes by lifestyle, the use
// rule by type); every type a lifestyle names can be bought for money by the time a character can
// learn that lifestyle; and the economy finds the type of each such lifestyle from the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
const fs::path kData = fs::path(LIFEPATH_ASSETS_DIR) / "data";

nlohmann::json Rows(const std::string& name) {
    std::ifstream in(kData / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json data = nlohmann::json::parse(text.str());
    return data.is_object() ? data.at("Items") : data;
}

// lifestyle_id -> needed_ptype_id of the lifestyles that need property.
std::map<int, int> NeededTypes() {
    std::map<int, int> needed;
    for (const auto& row : Rows("Lifestyles.json"))
        if (row.value("needed_ptype_id", 0) != 0)
            needed[row.at("lifestyle_id").get<int>()] = row.at("needed_ptype_id").get<int>();
    return needed;
}

// The latest level at which any character's skill of the lifestyle opens.
std::map<int, int> LatestSkillLevels() {
    std::map<int, int> levels;
    for (int character : {2, 3, 4})
        for (const auto& row : Rows("SkillsCharacter" + std::to_string(character) + ".json")) {
            int& level = levels[row.at("lifestyle_id").get<int>()];
            level = std::max(level, row.at("character_level_id").get<int>());
        }
    return levels;
}

TEST(PropertyCatalogue, FitsTheLifestylesThatNeedProperty) {
    const nlohmann::json items = Rows("Property.json");
    const std::map<int, int> needed = NeededTypes();
    ASSERT_TRUE(needed.contains(6) && needed.contains(23)) << "the car and the own flat need property";
    std::set<int> ids;
    std::map<int, int> lastTypeOfLifestyle;
    std::map<int, int> earliestMoneyItemOfType;
    for (const auto& row : items) {
        const int id = row.at("property_id").get<int>();
        SCOPED_TRACE("property " + std::to_string(id));
        EXPECT_TRUE(ids.insert(id).second);
        const int type = row.at("property_type_id").get<int>();
        const int division = row.at("property_division_id").get<int>();
        const int lifestyle = row.at("lifestyle_id").get<int>();
        // Types 1-6 are transport, 8-12 real estate; 7 is not used.
        EXPECT_TRUE((type >= 1 && type <= 6) || (type >= 8 && type <= 12));
        EXPECT_EQ(division, type <= 6 ? 1 : 2);
        EXPECT_EQ(row.at("property_division_acronym"), division == 1 ? "chattels" : "realty");
        // Four lifestyles per category.
        EXPECT_GE(lifestyle, 1);
        EXPECT_LE(lifestyle, 24);
        EXPECT_EQ(row.at("lifestyle_category_id").get<int>(), (lifestyle - 1) / 4 + 1);
        // Only a lifestyle that needs the item's type lets the use rule put it in use.
        const auto need = needed.find(lifestyle);
        ASSERT_NE(need, needed.end()) << "the lifestyle it serves needs no property";
        EXPECT_EQ(type, need->second);
        const int level = row.at("opens_character_level").get<int>();
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 30);
        const int money = row.at("price_money").get<int>();
        const double diamonds = row.at("price_diamonds").get<double>();
        EXPECT_TRUE((money > 0) != (diamonds > 0)) << "one price kind per item";
        for (const char* name : {"property_name_en", "property_name_ru", "property_name_pt"})
            EXPECT_FALSE(row.at(name).get<std::string>().empty()) << name;
        EXPECT_FALSE(row.at("property_icon_name").get<std::string>().empty());
        lastTypeOfLifestyle[lifestyle] = type;
        if (money > 0) {
            auto [it, added] = earliestMoneyItemOfType.emplace(type, level);
            if (!added) it->second = std::min(it->second, level);
        }
    }
    const std::map<int, int> skillLevels = LatestSkillLevels();
    for (const auto& [lifestyle, type] : needed) {
        SCOPED_TRACE("lifestyle " + std::to_string(lifestyle));
        EXPECT_EQ(lastTypeOfLifestyle[lifestyle], type);
        ASSERT_TRUE(earliestMoneyItemOfType.contains(type)) << "no money item of type " << type;
        ASSERT_TRUE(skillLevels.contains(lifestyle));
        EXPECT_LE(earliestMoneyItemOfType[type], std::max(3, skillLevels.at(lifestyle)));
    }
}

TEST(PropertyCatalogue, HoldsBothDivisionsAirTransportAndADiamondItemEach) {
    std::set<int> types;
    std::map<int, int> diamondItems;
    bool negativeBonus = false;
    for (const auto& row : Rows("Property.json")) {
        types.insert(row.at("property_type_id").get<int>());
        if (row.at("price_diamonds").get<double>() > 0)
            ++diamondItems[row.at("property_division_id").get<int>()];
        negativeBonus = negativeBonus || row.at("bonus_money").get<int>() < 0 ||
                        row.at("bonus_health").get<double>() < 0 ||
                        row.at("bonus_free_time").get<double>() < 0;
    }
    EXPECT_TRUE(types.contains(5) && types.contains(6));
    EXPECT_EQ(diamondItems[1], 1);
    EXPECT_EQ(diamondItems[2], 1);
    EXPECT_TRUE(negativeBonus);
}

TEST(PropertyCatalogue, TheLifestylesItServesKeepTheirIdsAndAcronyms) {
    // The starting lifestyles (and the lifestyle catalogue once it is built in) name lifestyles by
    // the shared ids; those the catalogue serves agree.
    std::map<int, std::string> acronyms;
    for (const char* file : {"CharacterLifestyles.json", "Lifestyles.json"}) {
        if (!fs::exists(kData / file)) continue;
        for (const auto& row : Rows(file))
            acronyms[row.at("lifestyle_id").get<int>()] = row.at("lifestyle_acronym").get<std::string>();
    }
    for (const auto& row : Rows("Property.json")) {
        const int lifestyle = row.at("lifestyle_id").get<int>();
        if (auto it = acronyms.find(lifestyle); it != acronyms.end()) {
            EXPECT_EQ(row.at("lifestyle_acronym").get<std::string>(), it->second) << lifestyle;
        }
    }
}

}  // namespace
