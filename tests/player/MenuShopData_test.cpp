// The data the shop and the menu show: every text they bind is an entry of its table in all
// three languages, every picture they name has a row in the picture tables (each path in one
// file only), and the client settings hold a key and three links.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/AssetsActive.h"
#include "core/ClientSettings.h"
#include "core/RewardBursts.h"
#include "player/ShopPanel.h"
#include "tests/player/MenuWorld.h"

namespace {

// The third argument turns exceptions off: a file that can't be opened or parsed comes back as a
// discarded value, which the is_object() check in PictureRows reports with the file's path.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Picture path -> the file that has its row.
std::map<std::string, std::string> PictureRows() {
    std::map<std::string, std::string> rows;
    for (const auto& entry : std::filesystem::directory_iterator(lp::Assets::Root() / "pictures")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json table = ReadJson(entry.path());
        EXPECT_TRUE(table.is_object()) << entry.path();
        for (const auto& [path, row] : table.items()) {
            // An emoji, or a plain shape of a background colour (a card's or a bar's look).
            const bool emoji =
                row.contains("emoji") && row["emoji"].is_string() && !row["emoji"].get<std::string>().empty();
            // A row whose emoji key is empty or not a string is neither kind: {"emoji": "",
            // "background": "red"} makes both flags false and fails.
            const bool plain = !row.contains("emoji") && row.contains("background");
            EXPECT_TRUE(emoji || plain) << path;
            // emplace keeps the first row of a path and returns its entry, so for a duplicate the
            // message can name both files.
            const auto [it, added] = rows.emplace(path, entry.path().filename().string());
            EXPECT_TRUE(added) << path << " is in " << it->second << " and " << entry.path().filename();
        }
    }
    return rows;
}

// The lambda reaches MenuWorld as its extra build step and runs after the menu is built, inside
// the same scene. The shop gets a canvas of its own, which the tests walk by the name ShopCanvas.
class ShopInMenuWorld : public menutest::MenuWorld {
 public:
    ShopInMenuWorld()
        : MenuWorld([] {
              lp::GameObject* canvas = uikit::Canvas("ShopCanvas");
              ShopPanel::Build(uikit::Rect("Body", canvas, {0.5f, 0.5f}, {1080, 1920}));
              BuildCostBlock(uikit::Rect("Card", canvas, {0.5f, 0.5f}, {900, 300}), {0.5f, 0.5f}, {800, 100});
              RewardBursts::Build();
          }) {}
};

TEST(MenuShopData, EveryBoundTextIsAnEntryInAllThreeLanguages) {
    ShopInMenuWorld world;
    const auto& texts = lp::Services::Localization();
    std::set<std::pair<std::string, std::string>> bound;
    for (const char* root : {"MenuCanvas", "ShopCanvas"}) {
        for (auto* localized : world.game.Find(root)->GetComponentsInChildren<LocalizeStringEvent>(true))
            bound.emplace(localized->table(), localized->key());
    }
    // The entries set by code rather than bound in the tree.
    for (const char* key : {"email_not_valid", "not_valid_email_or_pass", "registration_success",
                            "send_letter_success", "message_text_required_field"})
        bound.emplace("LocalizationMenu", key);
    for (const char* key : {"ads_loading", "query_error", "name_changed_message"})
        bound.emplace("ExceptionError", key);
    // Guards against an empty walk: with no component found, the set would hold just the eight
    // entries added by hand, and the loops below would pass without checking a bound text.
    EXPECT_GT(bound.size(), 40u);
    for (const auto& [table, key] : bound) {
        for (const char* language : lp::LocalizationService::kLocales) {
            const auto text = texts.Find(table, key, language);
            EXPECT_TRUE(text && !text->empty()) << table << "/" << key << " in " << language;
        }
    }
}

TEST(MenuShopData, EveryPictureNamedHasARow) {
    const auto rows = PictureRows();
    ShopInMenuWorld world;
    std::set<std::string> named;
    for (const char* root : {"MenuCanvas", "ShopCanvas", "Header", "RewardBurstCanvas"}) {
        for (auto* image : world.game.Find(root)->GetComponentsInChildren<lp::Image>(true))
            if (image->hasSprite()) named.insert(image->sprite());
    }
    // The walk sees only the sprites that images hold right after the build, so these four are
    // added by hand.
    for (const std::string* path : {&MenuSheets::kStarOn, &MenuSheets::kSendOrange,
                                    &MenuSheets::kCharacterBad, &MenuSheets::kLanguageOn})
        named.insert(*path);
    EXPECT_GT(named.size(), 20u);
    for (const std::string& path : named) EXPECT_TRUE(rows.count(path)) << path;
}

TEST(MenuShopData, TheClientSettingsHoldTheAdvertKeyAndTheLinks) {
    // No MenuWorld is built here, so the test sets the asset root itself, and does so before the
    // reload.
    lp::Assets::SetRoot(lp::Assets::Locate());
    ClientSettings::Reload();
    const ClientSettings& settings = ClientSettings::Get();
    EXPECT_TRUE(ClientSettings::IsAdvertAppKey(settings.AdvertAppKey));
    // rfind with start 0 can match at index 0 alone, so the result is 0 exactly when the link
    // begins with the https scheme.
    for (const std::string* link : {&settings.PrivacyPolicyUrl, &settings.SupportUrl, &settings.CommunityUrl})
        EXPECT_EQ(link->rfind("https://", 0), 0u) << *link;
    // The second and fourth are the same 48 characters but for letter case and a leading g in
    // place of the 9, so capitals and a non-hex letter are both refused; 0123 is refused although
    // its characters are hex digits.
    for (const char* bad : {"", "95FB208FD933EDE9C007C8B66FB98711E7E5A4AB31547BF8", "0123",
                            "g5fb208fd933ede9c007c8b66fb98711e7e5a4ab31547bf8"})
        EXPECT_FALSE(ClientSettings::IsAdvertAppKey(bad)) << bad;
}

}  // namespace
