/*
 * Binds server records to the player and checks what ends up in the live assets, the preferences
 * and the record prepared for saving. Each row seeds the device's values, binds one record and
 * compares the results, because binding merges the server's data with what the device already
 * knows. Rows share one player and one store, so the seeding must come before every bind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EconomyTestData.h"
#include "core/Global.h"
#include "player/Player.h"
#include "player/PlayerConst.h"

using namespace economy_test;

namespace {

class PlayerIdentity : public Fixture {
 protected:
    // Every field except the clientside text and the level is fixed, which lets the identity
    // checks use the same numbers whichever row was bound last.
    ResponsePlayerAssetModel::Data Record(const std::optional<std::string>& clientside, int level) {
        ResponsePlayerAssetModel::Data data;
        data.id = 8;
        data.uid = "u-8";
        data.nickname = "Nick";
        data.money = 900;
        data.diamonds = 4;
        data.health = 70;
        data.free_time = 6;
        data.character_level_id = level;
        data.clientside_data = clientside;
        return data;
    }
    // Plays one frame of 1/60 s after binding, so that work left for the next frame is done before
    // the checks.
    void Bind(const ResponsePlayerAssetModel::Data& data) {
        Player::Instance().SetDataToMemory(data);
        engine.Frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(PlayerIdentity, BindingDecidesTheResumePointAndTheTutorialStep) {
    struct Row {
        const char* name;
        std::optional<std::string> clientside;  // none: the record has no value
        std::string storedScene, storedStep;
        int level;
        std::string scene, step;
    };
    // The record's own fields win: Step_9 survives level 5. With blank text the stored scene
    // stays, and level 3 turns Step_2 into "finish" while level 2 leaves an empty step empty. A
    // missing value keeps a stored HomeScene but clears another scene.
    const Row rows[] = {
        {"{} keeps a story scene", "{}", "DialogueWithTheFather_3", "", 1, "DialogueWithTheFather_3", ""},
        {"{} with a saved home", " {} ", "HomeScene", "Step_1", 1, "HomeScene", "Step_1"},
        {"blank with a saved home", "", "HomeScene", "", 2, "HomeScene", ""},
        {"the bare scene name", "HomeScene", "DialogueWithTheFather_3", "Step_2", 1, "HomeScene", "Step_2"},
        {"level 3 finishes the tutorial", "", "DialogueWithTheFather_4", "Step_2", 3,
         "DialogueWithTheFather_4", "finish"},
        {"a record replaces both", R"({"DefaultScene":"CharacterSelectionScene","MemoryLastStep":"Step_9"})",
         "HomeScene", "finish", 5, "CharacterSelectionScene", "Step_9"},
        {"unreadable text counts as blank", "not a record", "DialogueWithTheFather_2", "finish", 1,
         "DialogueWithTheFather_2", "finish"},
        {"missing with a saved home", std::nullopt, "HomeScene", "Step_3", 1, "HomeScene", "Step_3"},
        {"missing elsewhere clears the scene", std::nullopt, "DialogueWithTheFather_3", "Step_1", 3, "",
         "finish"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, row.storedScene);
        PlayerPrefsSafe::SetString("MemoryLastStep", row.storedStep);
        // The memory copy gets the scene but a null step, so an expected Step_1 can only have come
        // from the preferences.
        assets.SetClientsideData("", R"({"DefaultScene":")" + row.storedScene + R"(","MemoryLastStep":null})",
                                 false);
        Bind(Record(row.clientside, row.level));
        EXPECT_EQ(assets.ClientsideDataObject().DefaultScene.value_or("<none>"), row.scene);
        EXPECT_EQ(assets.ClientsideDataObject().MemoryLastStep.value_or("<none>"), row.step);
        EXPECT_EQ(PlayerPrefsSafe::GetString(Global::DEFAULT_SCENE), row.scene);
        EXPECT_EQ(PlayerPrefsSafe::GetString("MemoryLastStep"), row.step);
        EXPECT_EQ(assets.TestGetAssetsSaveInFile()._clientsideData, assets.ClientsideData());
    }
}

TEST_F(PlayerIdentity, BindingTakesTheIdentityAndAssetsAndMergesAppearanceAndCharacter) {
    struct Row {
        int serverAppearance, storedAppearance, appearance, storedAfter;
        int serverCharacter, storedCharacter, character, characterStoredAfter;
    };
    // A server id of 0 means no choice, so the stored id is kept (3 and 2). With both at 0 the
    // appearance falls back to 1, which is also stored, but the character stays 0. A nonzero
    // server id, 5 or 4, replaces the stored one.
    const Row rows[] = {
        {0, 3, 3, 3, 0, 2, 2, 2},
        {0, 0, 1, 1, 0, 0, 0, 0},
        {5, 3, 5, 5, 4, 2, 4, 4},
    };
    for (const Row& row : rows) {
        PlayerPrefsSafe::SetInt(PlayerConst::APPEARANCE_ID, row.storedAppearance);
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, row.storedCharacter);
        auto data = Record("", 1);
        data.active_appearance_id = row.serverAppearance;
        data.character_id = row.serverCharacter;
        Bind(data);
        EXPECT_EQ(Player::Instance().AppearanceId, row.appearance);
        EXPECT_EQ(PlayerPrefsSafe::GetInt(PlayerConst::APPEARANCE_ID), row.storedAfter);
        EXPECT_EQ(Player::Instance().CharacterId, row.character);
        EXPECT_EQ(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID), row.characterStoredAfter);
    }
    // Checked once after the loop, since each row binds the same identity and money.
    EXPECT_EQ(PlayerPrefsSafe::GetString(Global::PLAYER_UID), "u-8");
    EXPECT_EQ(PlayerPrefsSafe::GetInt(PlayerConst::PLAYER_ID), 8);
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME), "Nick");
    EXPECT_EQ(assets.PlayerMoney, 900);
    EXPECT_EQ(assets.PlayerDiamonds, 4);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 70);
    EXPECT_EQ(assets.TestGetAssetsSaveInFile()._money, 900);
}
