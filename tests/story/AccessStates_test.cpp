// Feature access on the home screen: what each status does to a feature's object and its lock
// and offline covers, the level lock, where the table comes from, and the level in the tooltip.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueCache.h"
#include "core/ChangesFileUtil.h"
#include "core/JsonHelper.h"
#include "core/LocalizeStringEvent.h"
#include "core/Server.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/LevelDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "story/LoadButtonsStatuses.h"
#include "story/LocaleTooltip.h"
#include "story/SetAccessButtons.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;
using Row = ButtonsStatusesModel::Data;

// Fills the four fields the access rules are tested on and leaves the rest of the row at its
// defaults.
Row MakeRow(const std::string& acronym, const std::string& status, int level, int internet) {
    Row row;
    row.scene_acronym = acronym;
    row.scene_status_acronym = status;
    row.character_level = level;
    row.requires_internet = internet;
    return row;
}

std::string ItemsJson(const std::vector<Row>& rows) { return JsonHelper::ToJson(rows); }

// The component under test takes its input from shared singletons: the status table, the player's
// level and the connection flag. SetUp gives them a known state, a test then changes what it
// needs, loads the scene and lets frames run before it looks at the objects.
class AccessTest : public StoryTest {
 protected:
    void SetUp() override {
        StoryTest::SetUp();
        auto& levels = LevelDirectory::Instance().CharacterLevelLevelData;
        // Level n needs n * 100 experience, so level 5 is reached at 500. The tests start at level
        // 4, just below it.
        for (int id = 1; id <= 6; ++id) levels.Set(id, CharacterLevelModel::Data{id, id, id * 100});
        PlayerAssetManagement::Instance().PlayerLevel = 4;
        PlayerAssetManagement::Instance().PlayerExperience = 0;
        Server::Instance().IsConnectToServer = true;
    }
    // The reference is to the shared pointer itself, so a test replaces the whole table by
    // assigning a new map. The map is const and is not edited in place.
    static std::shared_ptr<const ButtonsStatusesDictionary::Map>& Table() {
        return ButtonsStatusesDictionary::Instance().BSDictionary;
    }

    // A scene of feature objects, each with its covers, and the component that applies the table.
    void LoadFeatures(const std::vector<std::string>& tags, bool withoutOfflineCover = false) {
        // The tags and the flag are captured by value, because the scene manager keeps the builder
        // and the caller's list may be gone when it runs.
        lp::SceneManager::Register("AccessScene", [tags, withoutOfflineCover] {
            lp::GameObject* canvas = lp::GameObject::Create("Canvas");
            canvas->AddComponent<lp::RectTransform>();
            for (const std::string& tag : tags) {
                lp::GameObject* feature = lp::GameObject::Create(tag, canvas);
                feature->SetTag(tag);
                // Both covers start hidden, so a cover that is shown later was switched on by the
                // component. The feature carries the acronym twice: as its tag, by which the
                // component finds it, and as its name, by which Shown builds its path.
                lp::GameObject::Create("CloseBg", feature)->SetActive(false);
                if (!withoutOfflineCover) lp::GameObject::Create("NoConnectBg", feature)->SetActive(false);
            }
            lp::GameObject::Create("Access")->AddComponent<SetAccessButtons>();
        });
        game().LoadScene("AccessScene");
    }
    bool Shown(const std::string& path) { return game().IsActive("Canvas/" + path); }
};

TEST_F(AccessTest, EachStatusSetsTheObjectAndItsCovers) {
    // The rows show which cover wins. An open or closed feature that needs the internet shows only
    // the offline cover when disconnected, so "closed" then loses its lock. With internet 0 the
    // connection makes no difference. "hidden" removes the object in either case.
    const struct {
        const char* status;
        int internet;
        bool connected;
        bool object, lock, offline;
    } rows[] = {
        {"hidden", 1, true, false, false, false},      {"hidden", 0, false, false, false, false},
        {"closed", 1, true, true, true, false},        {"closed", 1, false, true, false, true},
        {"closed", 0, true, true, true, false},        {"closed", 0, false, true, true, false},
        {"wide_open", 1, true, true, false, false},    {"wide_open", 1, false, true, false, true},
        {"wide_open", 0, false, true, false, false},   {"limited_open", 1, true, true, false, false},
        {"limited_open", 1, false, true, false, true}, {"limited_open", 0, true, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.status << " internet " << row.internet << " connected " << row.connected);
        Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_budget", row.status, 1, row.internet)});
        Server::Instance().IsConnectToServer = row.connected;
        // The scene is loaded again for each row, because a loaded scene keeps the first table it
        // applied.
        LoadFeatures({"scene_budget"});
        game().RunFrames(2);
        EXPECT_EQ(Shown("scene_budget"), row.object);
        // A hidden feature takes its covers with it, so there is nothing more to check in that
        // row.
        if (!row.object) continue;
        EXPECT_EQ(Shown("scene_budget/CloseBg"), row.lock);
        EXPECT_EQ(Shown("scene_budget/NoConnectBg"), row.offline);
    }
}

TEST_F(AccessTest, AnOpenFeatureStaysLockedBelowItsLevelAndOpensWithinATickOfIt) {
    // The row asks for level 5 and the player has 4. Being offline as well puts both covers on,
    // unlike a "closed" row, where the offline cover replaces the lock.
    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_property", "wide_open", 5, 1)});
    Server::Instance().IsConnectToServer = false;
    LoadFeatures({"scene_property"});
    game().RunFrames(2);
    // The lock covers the offline cover too.
    EXPECT_TRUE(Shown("scene_property/CloseBg"));
    EXPECT_TRUE(Shown("scene_property/NoConnectBg"));

    // The connection and the experience change while the scene stays open. Both covers have to go
    // without a reload, so these two inputs are followed continuously even though the table is
    // not.
    Server::Instance().IsConnectToServer = true;
    PlayerAssetManagement::Instance().PlayerExperience = 500;  // enough for level 5, settled by the read
    game().Run(0.02);
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerLevel, 5);
    EXPECT_FALSE(Shown("scene_property/CloseBg"));
    EXPECT_FALSE(Shown("scene_property/NoConnectBg"));
}

TEST_F(AccessTest, RowsWithoutObjectsAndUnknownValuesChangeNothingElse) {
    // An unknown status ("half_open") and an unknown internet value (2) leave their objects as
    // built. The valid scene_quests row is the counterpart: its lock must still appear, which
    // shows that the odd rows do not end the pass over the table.
    Table() = ButtonsStatusesDictionary::MakeMap({
        MakeRow("scene_politics", "hidden", 25, 1),  // no object carries this tag
        MakeRow("scene_rating", "half_open", 1, 0),
        MakeRow("scene_shop", "closed", 1, 2),
        MakeRow("scene_quests", "closed", 1, 0),
    });
    LoadFeatures({"scene_rating", "scene_shop", "scene_quests"});
    game().RunFrames(2);
    EXPECT_FALSE(Shown("scene_rating/CloseBg"));
    EXPECT_FALSE(Shown("scene_shop/CloseBg"));
    EXPECT_TRUE(Shown("scene_quests/CloseBg"));
}

TEST_F(AccessTest, AnObjectWithoutItsOfflineCoverIsLeftAsItIs) {
    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_budget", "closed", 1, 0)});
    // The flag leaves out NoConnectBg. A "closed" row would normally show the lock, but with one
    // cover missing the feature is not touched at all, so CloseBg stays hidden too.
    LoadFeatures({"scene_budget"}, true);
    game().RunFrames(2);
    EXPECT_TRUE(Shown("scene_budget"));
    EXPECT_FALSE(Shown("scene_budget/CloseBg"));
}

TEST_F(AccessTest, TheOverlaysKeepTheFirstTableTheyAppliedUntilTheSceneOpensAgain) {
    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_education", "closed", 1, 0)});
    LoadFeatures({"scene_education"});
    game().RunFrames(2);
    ASSERT_TRUE(Shown("scene_education/CloseBg"));

    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_education", "wide_open", 1, 0)});
    // Even a long run does not bring in the new table: the open scene keeps its lock. Loading the
    // scene again creates a new component, which then takes the current table.
    game().Run(2);
    EXPECT_TRUE(Shown("scene_education/CloseBg"));
    LoadFeatures({"scene_education"});
    game().RunFrames(2);
    EXPECT_FALSE(Shown("scene_education/CloseBg"));
}

TEST_F(AccessTest, AnEmptyTableIsTakenAgainEachTickUntilItHasRows) {
    // No table is set before the scene opens, so the component finds no rows. An empty table must
    // not count as the first one applied, or rows that arrive after the scene has opened would
    // have no effect.
    LoadFeatures({"scene_job"});
    game().RunFrames(3);
    EXPECT_FALSE(Shown("scene_job/CloseBg"));
    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_job", "closed", 1, 0)});
    game().RunFrames(3);
    EXPECT_TRUE(Shown("scene_job/CloseBg"));
}

// Covers where the table comes from. Load runs the loader component in its own scene, and the
// helpers then look at its two results: the table in the singleton and the cache file on disk.
class AccessLoaderTest : public AccessTest {
 protected:
    void Load() {
        lp::SceneManager::Register("LoaderScene", [] {
            auto* loader = lp::GameObject::Create("Loader")->AddComponent<LoadButtonsStatuses>();
            // The built-in copy is handed to the component here, as there is no scene file to
            // supply it. It is the last source, after the server and the cache file.
            loader->_mockButtonsStatuses = CacheFiles::ButtonsStatuses.builtIn;
        });
        game().LoadScene("LoaderScene");
        // Gives the request time to be answered or to fail, and the loader time to fill the table
        // and write the file.
        game().Run(0.5);
    }
    static std::optional<std::string> CacheText() {
        // An empty optional means there is no file, so the tests use the result both for its text
        // and as a check that the file exists.
        return lp::Services::Files().Read(lp::Services::Files().DataPath() + "/MockButtonsStatuses.dat");
    }
    static std::string StatusOf(const std::string& acronym) {
        const Row* row = ButtonsStatusesDictionary::Instance().BSDictionary->Find(acronym);
        // An acronym without a row reads as an empty string, so a missing row fails a comparison
        // instead of crashing the test.
        return row ? row->scene_status_acronym : "";
    }
};

TEST_F(AccessLoaderTest, TheServerRowsReplaceTheTableAndBecomeTheCacheFile) {
    transport().Answer(
        "getCharacterLevelSceneStatuses",
        R"({"status":1,"data":[{"scene_acronym":"scene_job","scene_status_acronym":"closed"}]})");
    Load();
    // A count of 1 shows that the server's rows replace the table and are not merged with the 13
    // of the built-in copy.
    EXPECT_EQ(Table()->Count(), 1u);
    EXPECT_EQ(StatusOf("scene_job"), "closed");
    ASSERT_TRUE(CacheText());
    EXPECT_NE(CacheText()->find("closed"), std::string::npos);
}

TEST_F(AccessLoaderTest, WithoutGoodRowsTheCacheFileThenTheBuiltInCopyFillsTheTable) {
    // Three ways for the server to give nothing usable: a good status without rows, a bad status,
    // and a failed connection. Each must lead to the same fallback, so the body of the loop is
    // shared.
    const struct {
        const char* name;
        std::function<void(lp::RecordingTransport&)> script;
    } answers[] = {
        {"status 1 without rows",
         [](auto& t) { t.Answer("getCharacterLevelSceneStatuses", R"({"status":1,"data":[]})"); }},
        {"another status", [](auto& t) { t.Answer("getCharacterLevelSceneStatuses", R"({"status":-1})"); }},
        {"no answer",
         [](auto& t) { t.Fail("getCharacterLevelSceneStatuses", lp::HttpResult::ConnectionError); }},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        answer.script(transport());
        // The cache file wins over the built-in copy...
        ChangesFileUtil::SetFile("/MockButtonsStatuses.dat",
                                 ItemsJson({MakeRow("scene_job", "hidden", 1, 1)}));
        // The file holds one row and the built-in copy 13, so the count tells which of them was
        // used.
        Load();
        EXPECT_EQ(Table()->Count(), 1u);
        EXPECT_EQ(StatusOf("scene_job"), "hidden");

        // ...and without one the built-in copy fills the table and becomes the cache file.
        lp::Services::Files().Delete(lp::Services::Files().DataPath() + "/MockButtonsStatuses.dat");
        // The table still holds the single row from the first half, so a count of 13 shows that
        // the built-in copy replaced it. The file deleted above must exist again afterwards.
        Load();
        EXPECT_EQ(Table()->Count(), 13u);
        EXPECT_EQ(StatusOf("scene_politics"), "hidden");
        EXPECT_TRUE(CacheText());
    }
}

TEST_F(AccessLoaderTest, AFileWithoutRowsLeavesTheTableAsItWas) {
    transport().Answer("getCharacterLevelSceneStatuses", R"({"status":1,"data":[]})");
    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_job", "closed", 1, 1)});
    // The file exists and can be read but lists no rows, and the server gives none either. The
    // table set beforehand has to survive, since replacing it with an empty one would lose the
    // known states.
    ChangesFileUtil::SetFile("/MockButtonsStatuses.dat", R"({"Items":[]})");
    Load();
    EXPECT_EQ(StatusOf("scene_job"), "closed");
}

TEST_F(AccessTest, ALockedFeaturesTooltipReadsFiveUntilTheTableIsKnown) {
    SetText("HomeScene", "tooltip_opens_at_level", "level {0}");
    lp::SceneManager::Register("TooltipScene", [] {
        lp::GameObject* tooltip = lp::GameObject::Create("Tooltip");
        auto* loc = tooltip->AddComponent<LocalizeStringEvent>();
        loc->SetEntry("HomeScene", "tooltip_opens_at_level");
        lp::GameObject* text = lp::GameObject::Create("Text", tooltip);
        auto* label = text->AddComponent<lp::Text>();
        auto* level = tooltip->AddComponent<LocaleTooltip>();
        // The component gets its text source, its label and the acronym to look up while the scene
        // is being built, before the first frame runs.
        level->_localStringTooltip = loc;
        level->_textTooltip = label;
        level->_scene_acronym = "scene_iq_test";
    });
    game().LoadScene("TooltipScene");
    game().RunFrames(2);
    // With no table the tooltip falls back to level 5. The row set below asks for 4 on purpose, so
    // the two cases cannot be confused.
    EXPECT_EQ(game().TextOf("Tooltip/Text"), "level 5");

    Table() = ButtonsStatusesDictionary::MakeMap({MakeRow("scene_iq_test", "wide_open", 4, 0)});
    // The scene stays open here: the tooltip picks up the table when it arrives and does not keep
    // the fallback.
    game().RunFrames(2);
    EXPECT_EQ(game().TextOf("Tooltip/Text"), "level 4");
    // Hidden and shown again: still the table's level.
    game().Find("Tooltip")->SetActive(false);
    game().Find("Tooltip")->SetActive(true);
    game().RunFrames(1);
    EXPECT_EQ(game().TextOf("Tooltip/Text"), "level 4");
}

}  // namespace
