// The player's own profile on the home scene against the in-process stand-in server: the header's
// portrait opens it on the server's profile, a rename reaches the server, and a lifestyle
// category's button opens the skill panel on that category.
#include <gtest/gtest.h>

#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/ui/InputField.h"
#include "player/LifeStylesDictionary.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

// Drives the profile and skill panels by taps on object paths and compares the texts they show
// with their sources. Each test prepares the game, seeds a guest of character 2, and only then
// enters the home scene, so the start finds the seeded account. The first test follows a rename
// from the input field to the database, the preferences and the label. The other two add lifestyle
// records, open a profile and check that the skill panel reached from it repeats that profile's
// totals. The runs between taps give panels time to open.
const std::string kProfile = "HomePanels/ProfilePlayerPanel";
// Built from kProfile at start-up, so it must stay below it: globals of one source file are
// initialised from top to bottom.
const std::string kContent = kProfile + "/Panel/Wrapper/Content";

// Fast food and public transport in force, as the device's own skill records.
void PutFastFoodAndPublicTransportInForce() {
    for (int lifestyle : {1, 5}) {
        SkillTraningModel::Data training;
        training.lifestyle_id = lifestyle;
        // Four consecutive ids share a category: 1 gives 0 / 4 + 1 = 1 and 5 gives 4 / 4 + 1 = 2,
        // so the two records fall into different categories.
        training.lifestyle_category_id = (lifestyle - 1) / 4 + 1;
        training.active = 1;
        training.training_begin = training.training_end = "+";
        LifeStylesDictionary::Instance().TrainingUserSkill.Set(lifestyle, training);
    }
}

TEST(ProfileE2E, ThePortraitOpensTheServersProfileARenameReachesItAndACategoryOpensItsSkills) {
    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    lp::testing::ResumedPlayer player;
    player.characterId = 2;
    player.money = 5000;
    game.PrepareGame({lp::GameHarness::Backend::InProcessServer});
    const std::string uid = lp::testing::SeedResumedPlayer(game, player);
    ASSERT_FALSE(uid.empty());
    auto& db = game.server().db();
    // The server knows more money than the device: the drawing that follows is the server's.
    db.Run("UPDATE users SET nickname = ?, money = ? WHERE uid = ?", std::string("Hero"), 4321, uid);
    // The name is the same on both sides, so the money alone tells them apart: 5000 seeded for the
    // player, 4321 in the server's row.
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Hero");
    ASSERT_TRUE(lp::testing::EnterHome(game));

    ASSERT_TRUE(game.Tap("HomeCanvas/CharacterIcon"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive(kProfile));
    EXPECT_EQ(game.TextOf(kContent + "/Head/NameBlock/NameText"), "Hero");
    // The digits are sought in two parts because a thousands separator may stand between them. The
    // seeded 5000 contains neither part, so it cannot pass.
    EXPECT_NE(game.PlainTextOf(kContent + "/Head/TotalMoney/Value").find("4"), std::string::npos);
    EXPECT_NE(game.PlainTextOf(kContent + "/Head/TotalMoney/Value").find("321"), std::string::npos);

    ASSERT_TRUE(game.Tap(kContent + "/Head/NameBlock/EditBtn"));
    ASSERT_TRUE(game.IsActive(kContent + "/Head/InputProfileBlock"));
    const std::string input = kContent + "/Head/InputProfileBlock/InputName";
    EXPECT_EQ(game.TextOf(input), "Hero") << "the editor starts from the current name";
    // Emptied first, so the result is exactly "Captain" however typing treats text already in the
    // field.
    game.Find(input)->GetComponent<lp::InputField>()->SetText("");
    game.TypeInto(input, "Captain");
    ASSERT_TRUE(game.Tap(kContent + "/Head/InputProfileBlock/SaveBtn"));
    game.Run(1);
    lpserver::Statement nickname = db.Query("SELECT nickname FROM users WHERE uid = ?", uid);
    // Step must succeed before a column is read; without a row there is no text to compare.
    ASSERT_TRUE(nickname.Step());
    EXPECT_EQ(nickname.Text(0), "Captain");
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME), "Captain");
    EXPECT_EQ(game.TextOf(kContent + "/Head/NameBlock/NameText"), "Captain");
    EXPECT_FALSE(game.IsActive(kContent + "/Head/InputProfileBlock"));

    ASSERT_TRUE(game.Tap(kContent + "/LifestyleBlock/Fun/BlockImage"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomePanels/SkillPanel"));
    // The search goes by name, and the tutorial has a skill panel of its own, so the parent check
    // below ties the object to this panel. By the formula used for the records above, id 17 lies
    // in category 16 / 4 + 1 = 5.
    lp::GameObject* skill = lp::FindObject("Skill_17");
    ASSERT_NE(skill, nullptr) << "the fun category's skills are shown";
    EXPECT_TRUE(skill->IsChildOf(game.Find("HomePanels/SkillPanel")));
}

// The skill panel's header shows the profile's lifestyle totals, not the economy's: the job, the
// education and the free time left in the day stay out of it.
TEST(ProfileE2E, TheSkillHeaderShowsTheProfilesLifestyleTotals) {
    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    lp::testing::ResumedPlayer player;
    player.characterId = 2;
    game.PrepareGame({lp::GameHarness::Backend::InProcessServer});
    ASSERT_FALSE(lp::testing::SeedResumedPlayer(game, player).empty());
    ASSERT_TRUE(lp::testing::EnterHome(game));
    PutFastFoodAndPublicTransportInForce();
    auto& assets = PlayerAssetManagement::Instance();
    // These three figures are decoys in the economy's fields. A header that read them would show
    // 11 as its time, which the last check of this test rules out.
    assets.PlayerFreeTime = 11;
    assets.TotalLiveValue = 0.5f;
    assets.TotalMoneyValue = 999;

    ASSERT_TRUE(game.Tap("HomeCanvas/CharacterIcon"));
    game.Run(1.5);
    const PPPlayerEvents* profile = PPPlayerEvents::Instance();
    ASSERT_NE(profile, nullptr);
    // Guards the comparisons below: if the profile had missed both records, a header of zeros
    // would match it and prove nothing.
    ASSERT_NE(profile->TotalLifeValue(), 0.0f);
    ASSERT_TRUE(game.Tap(kContent + "/LifestyleBlock/Nutrition/BlockImage"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomePanels/SkillPanel"));
    const std::string header = "HomePanels/SkillPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content/Header/";
    const auto& culture = lp::Culture::Current();
    // The expected text is formatted with the current culture, so the decimal sign may vary
    // without breaking the test.
    EXPECT_EQ(game.TextOf(header + "TotalLife"), culture.FormatFloat(profile->TotalLifeValue()));
    EXPECT_EQ(game.TextOf(header + "TotalTime"), culture.FormatFloat(profile->TotalTimeValue()));
    EXPECT_EQ(game.TextOf(header + "TotalMoney"),
              ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(profile->TotalMoneyValue()));
    EXPECT_NE(game.TextOf(header + "TotalTime"), "11");
}

// The tutorial's copies: its skill sheet sums up the lifestyles its profile copy shows.
TEST(ProfileE2E, TheTutorialsSkillCopyShowsTheTotalsOfItsProfileCopy) {
    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    lp::testing::ResumedPlayer player;
    player.characterId = 2;
    player.money = 10000;
    player.level = 1;
    game.PrepareGame({lp::GameHarness::Backend::InProcessServer});
    ASSERT_FALSE(lp::testing::SeedResumedPlayer(game, player).empty());
    auto stored =
        GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerAssetManagement::SavePlayerAsset>(
            PlayerConst::PLAYER_ASSETS_DATA);
    ASSERT_TRUE(stored);
    // The seeded record is read, changed in this one field and written back, which keeps its money
    // and level. It must happen before StartGame for the start to resume at this step.
    stored->_clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"Step_ShowArrowToProfile"})";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, *stored);
    // The tutorial step is stored twice, inside the assets record and under its own key; both get
    // the same value so that they agree at the start.
    PlayerPrefsSafe::SetString(PlayerConst::MEMORY_LAST_STEP, "Step_ShowArrowToProfile");
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    // Time for the tutorial step to come up, since its header is tapped next.
    game.Run(6);
    PutFastFoodAndPublicTransportInForce();
    ASSERT_TRUE(game.Tap("LearnGameCanvas/StepsLearnGame/Header/Player"));
    game.Run(1.5);
    const std::string copy = "LearnHomePanels/ProfilePlayerPanel";
    // Taken from the tapped panel's own object and not from PPPlayerEvents::Instance(), because
    // the tutorial shows a second profile and the expected totals must be those of that copy.
    const PPPlayerEvents* profile = game.Find(copy)->GetComponent<PPPlayerEvents>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->TotalLifeValue(), 0.0f);
    ASSERT_TRUE(game.Tap(copy + "/Panel/Wrapper/Content/LifestyleBlock/Nutrition/BlockImage"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("LearnHomePanels/SkillPanel"));
    const std::string header =
        "LearnHomePanels/SkillPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content/Header/";
    const auto& culture = lp::Culture::Current();
    EXPECT_EQ(game.TextOf(header + "TotalLife"), culture.FormatFloat(profile->TotalLifeValue()));
    EXPECT_EQ(game.TextOf(header + "TotalTime"), culture.FormatFloat(profile->TotalTimeValue()));
    EXPECT_EQ(game.TextOf(header + "TotalMoney"),
              ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(profile->TotalMoneyValue()));
}

}  // namespace
