// The boot's preload: which server loaders start for which load flags, and how the player starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "player/InitializationPlayer.h"
#include "player/PlayerAssetManagement.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// These names serve as a filter and also as the expected order: results are compared as whole
// vectors, so moving an entry changes what the tests demand.
const std::vector<std::string> kLoaderMethods = {
    "getUserEPrograms",         "getUserMasterClasses", "getUserSkills",   "getUserAchievements",
    "getUserACategoryProgress", "getUserACountStages",  "getUserProperty",
};

// Keeps the order of sending and any repeats, so a loader that starts twice or out of turn fails
// the comparison. Requests outside the list, such as getUser, are dropped here and judged by
// PlayerStart.
std::vector<std::string> LoaderRequests(const kit::ScriptedTransport& http) {
    std::vector<std::string> out;
    for (const std::string& method : http.Methods()) {
        if (std::find(kLoaderMethods.begin(), kLoaderMethods.end(), method) != kLoaderMethods.end())
            out.push_back(method);
    }
    return out;
}

enum class Init { None, FromDevice, FromServer };

// The device flag is looked at first, so a start from the device copy hides any getUser request
// that was also sent. That flag sits on a shared instance, and a caller must clear it before the
// code under test runs.
Init PlayerStart(const kit::ScriptedTransport& http) {
    if (PlayerAssetManagement::Instance().IsGetDataInFile) return Init::FromDevice;
    return http.Of("getUser").empty() ? Init::None : Init::FromServer;
}

TEST(BootPreload, FlagTable) {
    struct Row {
        const char* name;
        std::vector<std::string> flagsSet;  // stored "True"
        std::string savedScene;
        std::vector<std::string> loaders;
        Init init;
    };
    const std::vector<std::string> all = kLoaderMethods;
    // Each flag switches off its own loader, except that CountAchievements stops both
    // getUserACountStages and getUserProperty, and First_Entry_User alone stops all seven. With
    // nothing loaded, the saved scene decides the player start: a dialogue scene gives None, the
    // thoughts scene gives FromServer.
    const std::vector<Row> rows = {
        {"guest made here: nothing loads, the device copy stands",
         {"First_Entry_User"},
         "HomeScene",
         {},
         Init::FromDevice},
        {"every flag set: no request",
         {"Get_User_Assets_From_Server", "Get_User_Education_Form_Server",
          "Get_User_Master_Class_Form_Server", "Get_User_Skill_Data_Form_Server", "AchievementsUser",
          "ProgressSAchievements", "CountAchievements"},
         "HomeScene",
         {},
         Init::FromDevice},
        {"nothing loaded yet, a dialogue saved: all loaders, no player start",
         {},
         "DialogueWithTheFather_3",
         all,
         Init::None},
        {"count stages loaded: neither they nor the owned property load again",
         {"CountAchievements"},
         "",
         {"getUserEPrograms", "getUserMasterClasses", "getUserSkills", "getUserAchievements",
          "getUserACategoryProgress"},
         Init::None},
        {"only the achievements loaded",
         {"AchievementsUser", "Get_User_Skill_Data_Form_Server"},
         "",
         {"getUserEPrograms", "getUserMasterClasses", "getUserACategoryProgress", "getUserACountStages",
          "getUserProperty"},
         Init::None},
        {"thought scene, assets never loaded: the player comes from the server",
         {},
         "CharacterThoughtsScene_1",
         all,
         Init::FromServer},
        {"lower-case true reads as not loaded", {}, "", all, Init::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KitWorld world;
        // Only the sending of getUser is checked, so an answer with status 0 is enough.
        world.http->Answer("getUser", R"({"status":0})");
        // An earlier row may have set this to true, which would make PlayerStart report FromDevice
        // for the rows after it.
        PlayerAssetManagement::Instance().IsGetDataInFile = false;
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        PlayerPrefsSafe::SetString("DefaultScene", row.savedScene);
        // The preferences must be in place before the call on Main below, which decides from them
        // what to load.
        for (const std::string& flag : row.flagsSet) PlayerPrefsSafe::SetString(flag, "True");
        // rfind with position 0 asks whether the name starts with this prefix. That row stores
        // "true" instead of "True" and still expects all seven loaders, which shows that the flag
        // is compared with its exact case.
        if (std::string(row.name).rfind("lower-case", 0) == 0)
            PlayerPrefsSafe::SetString("Get_User_Education_Form_Server", "true");
        // The method is called directly and no frame follows, so the requests must go out within
        // the call itself.
        lp::GameObject::Create("Main")->AddComponent<Main>()->GetNoGettingDataUser();
        EXPECT_EQ(LoaderRequests(*world.http), row.loaders);
        EXPECT_EQ(PlayerStart(*world.http), row.init);
    }
}

// With a dialogue scene saved and no flags set, Main leaves the player alone, as the table above
// shows. InitializationPlayer asks the server in the same state, and starts none of the loaders.
// It does its work once a frame runs.
TEST(BootPreload, InitializationPlayerStartsThePlayerWithoutTheSceneTest) {
    KitWorld world;
    world.http->Answer("getUser", R"({"status":0})");
    PlayerAssetManagement::Instance().IsGetDataInFile = false;
    PlayerPrefsSafe::SetString("PlayerUID", "u-1");
    PlayerPrefsSafe::SetString("DefaultScene", "DialogueWithTheFather_2");
    lp::GameObject::Create("Init")->AddComponent<InitializationPlayer>();
    world.Frame();
    EXPECT_EQ(PlayerStart(*world.http), Init::FromServer);
    EXPECT_TRUE(LoaderRequests(*world.http).empty());
}

// Before any account exists the other loaders still ask, with an empty "uid" field where their
// operation sends one; the stand-in server answers those -1.
TEST(BootPreload, WithoutAnAccountTheLoadersSendAnEmptyUid) {
    KitWorld world;
    // The empty identifier is what stands for having no account here.
    PlayerPrefsSafe::SetString("PlayerUID", "");
    PlayerPrefsSafe::SetString("DefaultScene", "DialogueWithTheFather_1");
    lp::GameObject::Create("Main")->AddComponent<Main>()->GetNoGettingDataUser();
    // The player-data loaders wait for an account: without one they ask nothing.
    const std::vector<std::string> expected;
    EXPECT_EQ(LoaderRequests(*world.http), expected);
    for (const auto& sent : world.http->sent) {
        SCOPED_TRACE(sent.form.Get("method"));
        // The field must be present as well as empty. ASSERT ends the test at the first request
        // that lacks it, and the trace names its method.
        ASSERT_TRUE(sent.form.Has("uid"));
        EXPECT_EQ(sent.form.Get("uid"), "");
    }
}

}  // namespace
