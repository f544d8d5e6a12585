/*
 * Checks where the level table comes from and how the level bar draws it. A loader component runs
 * for a few frames against a game server in the same process and an in-memory file store, and the
 * rows it leaves in the LevelDirectory singleton are then counted. The server can be made
 * unreachable and the cache file replaced or deleted, which forces the loader down to its next
 * source. The bar test does without the loader, adds two levels by hand and follows the experience
 * across a threshold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EconomyTestData.h"
#include "core/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Assets.h"
#include "platform/services/IFiles.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/LoadCharacterLevel.h"
#include "player/ViewPLayerLevel.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"

using namespace economy_test;

namespace {

constexpr const char* kCache = "/MockCharacterLevel.dat";

class LevelTable : public Fixture {
 protected:
    void SetUp() override {
        Fixture::SetUp();
        lp::Services::SetFiles(files);
        lp::Assets::SetRoot(LIFEPATH_ASSETS_DIR);
        lp::Services::SetHttp(transport);
        HttpClient::SetServerPath("http://in-process.test/");
    }

    // Makes a new loader each time, since one test loads three times from different sources. The
    // four frames give the request time to be answered or to fail.
    void Load() {
        auto* loader = lp::GameObject::Create("LoadCharacterLevel")->AddComponent<LoadCharacterLevel>();
        loader->_mockCharacterLevel = CacheFiles::CharacterLevel.builtIn;
        for (int i = 0; i < 4; ++i) engine.Frame(1.0 / 60);
    }
    std::string Cache() { return files->Read(files->DataPath() + kCache).value_or(""); }
    int Rows() { return static_cast<int>(LevelDirectory::Instance().CharacterLevelLevelData.Count()); }

    std::shared_ptr<lp::MemoryFiles> files = std::make_shared<lp::MemoryFiles>();
    // Declared before the transport because members are initialised in this order and the
    // transport is built from it.
    lpserver::GameServer server{lpserver::GameServer::Options{":memory:", LIFEPATH_ASSETS_DIR, "2.1"}};
    std::shared_ptr<lpserver::InProcessTransport> transport =
        std::make_shared<lpserver::InProcessTransport>(server);
};

}  // namespace

TEST_F(LevelTable, TheServersTableIsUsedAndCachedElseTheCacheElseTheBuiltInCopy) {
    Load();
    ASSERT_GT(Rows(), 2);
    EXPECT_EQ(LevelDirectory::Instance().CharacterLevelLevelData.At(1).character_level_id, 1);
    EXPECT_NE(Cache().find("\"Items\""), std::string::npos);

    // Unreachable: the cache file, here a table of its own.
    files->WriteAtomic(files->DataPath() + kCache,
                       R"({"Items":[{"character_level_id":1,"character_level":1,"character_experience":0},)"
                       R"({"character_level_id":2,"character_level":2,"character_experience":7}]})");
    transport->SetReachable(false);
    Load();
    // Two rows with a threshold of 7 cannot be mistaken for the server's table, which had more
    // than two.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(LevelDirectory::Instance().CharacterLevelLevelData.At(2).character_experience, 7);

    // Neither server nor cache file: the built-in copy, which becomes the cache file.
    files->Delete(files->DataPath() + kCache);
    // Emptied so that the rows counted below can come only from this load.
    LevelDirectory::Instance().CharacterLevelLevelData.Clear();
    Load();
    EXPECT_GT(Rows(), 2);
    EXPECT_NE(Cache().find("\"Items\""), std::string::npos);
}

TEST_F(LevelTable, TheBarShowsTheLevelIdAndTheShareOfTheNextThreshold) {
    AddLevel(1, 0);
    AddLevel(2, 100);
    lp::GameObject* bar = lp::GameObject::Create("LevelPlayer");
    auto* view = bar->AddComponent<ViewPLayerLevel>();
    auto* slider = lp::GameObject::Create("SliderLevel", bar)->AddComponent<lp::Image>();
    auto* text = lp::GameObject::Create("LevelText", bar)->AddComponent<lp::Text>();
    view->sliderLevel = slider;
    view->_levelPlayer = text;

    // 25 of the 100 that level 2 asks for fills a quarter of the bar.
    assets.PlayerExperience = 25;
    assets.IsGetDataInFile = true;
    engine.Frame(0.05);
    EXPECT_EQ(text->text(), "1");
    EXPECT_FLOAT_EQ(slider->fillAmount(), 0.25f);

    // 25 + 80 = 105 passes 100, so level 2 is reached; no level follows it, and the bar stands
    // full instead of measuring against a next threshold.
    assets.AddExperience(80, false, true);
    engine.Frame(0.05);
    EXPECT_EQ(text->text(), "2");
    EXPECT_FLOAT_EQ(slider->fillAmount(), 1.0f);
    EXPECT_FALSE(assets.IsChangesExpModel);
}
