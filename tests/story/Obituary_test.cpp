// The obituary: the device's figures, the server's over them, a broken answer keeping the local
// ones, and starting over through the confirmation, waiting for the wipe.

#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/TestDevice.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/VacanciesDictionary.h"
#include "story/GOButtonsEvents.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;

// Each test puts its preferences, shared data and transport answers in place first and calls Open
// last. Expected amounts come from the game's own formatter, so the tests check which figure lands
// in which line and not how an amount is spelt.
class ObituaryTest : public StoryTest {
 protected:
    void SetUp() override {
        // The base set-up has to run first: it installs new preferences and a new localization
        // service, and a language chosen before it would be lost with the old ones.
        StoryTest::SetUp();
        lp::Services::Localization().SelectLocale("en");
        PlayerPrefsSafe::SetString("Language", "en");
        // TextOf gives an empty string for an object it cannot find, so an empty Money would let a
        // missing line pass as equal.
        ASSERT_FALSE(Money(3500).empty());
    }
    // The money is set before the load, so the scene starts with it. LoadScene runs one frame
    // itself, so four frames have passed when this returns.
    void Open(int money) {
        PlayerAssetManagement::Instance().PlayerMoney = money;
        game().LoadScene("ReincarnationScene_4");
        game().RunFrames(3);
    }
    // A wrong line name gives an empty string and shows as a failed comparison, not as a crash.
    std::string Value(const std::string& line) { return game().TextOf("Canvas/Figures/" + line + "/Value"); }
    static std::string Money(int value) {
        return ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(value);
    }
};

TEST_F(ObituaryTest, ABankruptcyAndADeathAreToldApart) {
    // The rows sit on either side of the boundary: no money at all is a bankruptcy, and a single
    // unit is already a death.
    const struct {
        int money;
        const char* title;
        const char* visit;
        bool bankruptPicture;
    } rows[] = {{0, "You are bankrupt", "scene_gameover_bankruptcy", true},
                {1, "You are dead", "scene_gameover_death", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.money);
        Open(row.money);
        EXPECT_EQ(game().TextOf("Canvas/Title"), row.title);
        EXPECT_EQ(game().IsActive("Canvas/BankruptImage"), row.bankruptPicture);
        EXPECT_EQ(game().IsActive("Canvas/DeadImage"), !row.bankruptPicture);
        // The log is counted from the start of the test, over both loads; the count stays at one
        // because each row has its own visit name. The space at the end keeps a longer name with
        // the same beginning from matching.
        EXPECT_EQ(game().CountLog(lp::LogType::Info, std::string("Визит: ") + row.visit + " "), 1);
    }
}

TEST_F(ObituaryTest, TheDeviceFiguresComeFirst) {
    // No vacancy is added under this acronym, which is why the profession is expected to read
    // "None".
    PlayerPrefsSafe::SetString("ProfessionName", "profession_nobody");
    PlayerAssetManagement::Instance().PlayerIQ(120);
    auto& programs = EducationDirectory::Instance().UserEducationData;
    // The program data is an optional value, so it has to be created before anything is set
    // through it.
    programs.emplace();
    UserEProgramsModel::Data finished;
    finished.training_end = "01.01.2026 10:00:00";
    // This program keeps its default training_end, so of the three programs only the two with an
    // end date are expected in the count.
    UserEProgramsModel::Data running;
    programs->Set(1, finished);
    programs->Set(2, finished);
    programs->Set(3, running);
    // No answer to getUserObituary is prepared here, so the expected figures rest on the values
    // set above. The 4200 is also the largest sum the test sets, hence the same amount in both
    // money lines.
    Open(4200);
    EXPECT_EQ(Value("TimeGameUser"), "0 h 0 min");
    EXPECT_EQ(Value("LegacyUser"), Money(4200));
    EXPECT_EQ(Value("MaxAssetsUser"), Money(4200));
    EXPECT_EQ(Value("UserEducationCount"), "2");
    EXPECT_EQ(Value("UserFavoriteProfession"), "None");
    EXPECT_EQ(Value("UserIQPoint"), ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(120, true));
    EXPECT_EQ(game().TextOf("Canvas/Figures/UserTopRecordSurvival"), "You lived longer than 10% of players");
}

TEST_F(ObituaryTest, TheFavouriteProfessionIsTheCurrentOne) {
    ResponseVacanciesDataModel::Data vacancy;
    vacancy.profession_acronym = "profession_cook";
    vacancy.profession_name_ru = "Повар";
    vacancy.profession_name_en = "Cook";
    vacancy.profession_name_pt = "Cozinheiro";
    // The vacancy is stored under the number 5 while the preference holds its acronym, so the name
    // can only be found by comparing acronyms.
    VacanciesDictionary::Instance().VacanciesData.Set(5, vacancy);
    PlayerPrefsSafe::SetString("ProfessionName", "profession_cook");
    Open(1);
    EXPECT_EQ(Value("UserFavoriteProfession"), "Cook");
    lp::Services::Localization().SelectLocale("ru");
    game().RunFrames(1);
    EXPECT_EQ(Value("UserFavoriteProfession"), "Cook") << "a direct text does not follow the entry";
}

TEST_F(ObituaryTest, TheServersObituaryReplacesThem) {
    // The first row's lifetime is 125 minutes, 2 * 60 + 5, told as "2 h 5 min"; its max_money of 0
    // is below the money, so 3500 is expected in both lines. The second row has the word "null" as
    // its lifetime, which counts as zero, a maximum above the money, and no profession names,
    // which gives "None".
    const struct {
        const char* answer;
        const char* time;
        int legacy;
        int most;
        const char* education;
        const char* profession;
    } rows[] = {
        {R"({"lifetime":"125","money":3500,"max_money":0,"professions_count":4,"favorite_profession_name_ru":"Повар",
          "favorite_profession_name_en":"Cook","favorite_profession_name_pt":"Cozinheiro","players_percentage":42.5})",
         "2 h 5 min", 3500, 3500, "4", "Cook"},
        {R"({"lifetime":"null","money":10,"max_money":90000,"professions_count":0,"players_percentage":0})",
         "0 h 0 min", 10, 90000, "0", "None"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.time);
        // The answer has to be ready before the scene opens. The device's money is then 0, so the
        // amounts expected below can only be the server's.
        transport().AnswerOnce("getUserObituary", row.answer);
        Open(0);
        EXPECT_EQ(Value("TimeGameUser"), row.time);
        EXPECT_EQ(Value("LegacyUser"), Money(row.legacy));
        EXPECT_EQ(Value("MaxAssetsUser"), Money(row.most));
        EXPECT_EQ(Value("UserEducationCount"), row.education);
        EXPECT_EQ(Value("UserFavoriteProfession"), row.profession);
    }
    EXPECT_EQ(game().CountLog(lp::LogType::Info, "dataTimeUser: 125"), 1);
}

TEST_F(ObituaryTest, ABrokenAnswerKeepsTheDeviceFigures) {
    // Only the lifetime is malformed; 77 and 88 are good numbers. Expecting 500 shows that the
    // answer is dropped as a whole and not merged field by field.
    transport().Answer("getUserObituary", R"({"lifetime":"two hours","money":77,"max_money":88})");
    Open(500);
    EXPECT_EQ(Value("LegacyUser"), Money(500));
    EXPECT_EQ(Value("TimeGameUser"), "0 h 0 min");
    EXPECT_GE(game().CountLog(lp::LogType::Error, "lifetime"), 1);
}

TEST_F(ObituaryTest, StartingOverConfirmsThenWaitsForTheWipe) {
    PlayerPrefsSafe::SetString("PlayerUID", "uid-9");
    // Set to 1 so that the 0 read at the end proves a change and is not just the value of an unset
    // preference.
    PlayerPrefsSafe::SetInt("EndGamePlayerSecondChance", 1);
    GetPlayerDataFromServer().AssetsData(true);
    // Held before any tap, so the wipe stays unfinished until ReleaseHeld and the test can act
    // while it runs.
    transport().Hold("setUser");
    Open(0);
    ASSERT_TRUE(game().Tap("Canvas/StartOverButton"));
    EXPECT_EQ(Scene(), "ReincarnationScene_1");
    ASSERT_TRUE(game().Tap("Canvas/BackButton"));
    EXPECT_EQ(Scene(), "ReincarnationScene_4");
    // This tap opens the confirmation again. The next one has the same path but presses the
    // confirmation scene's own button, which starts the wipe; the two after it try to start a
    // second wipe and to leave, and neither may have an effect.
    game().Tap("Canvas/StartOverButton");
    ASSERT_TRUE(game().Tap("Canvas/StartOverButton"));
    game().Tap("Canvas/StartOverButton");
    game().Tap("Canvas/BackButton");
    game().Run(0.5);
    EXPECT_EQ(Scene(), "ReincarnationScene_1") << "nothing leaves while the wipe runs";
    EXPECT_EQ(transport().CountFor("setUser"), 1) << "one wipe";
    transport().ReleaseHeld();
    game().RunFrames(3);
    EXPECT_EQ(Scene(), "MainScene");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EndGamePlayerSecondChance"), 0) << "a new life has its own chance";
}

TEST_F(ObituaryTest, QuitClosesTheGame) {
    Open(0);
    // Tap is true only when the button itself receives the touch, so a covered button fails here
    // too.
    ASSERT_TRUE(game().Tap("Canvas/QuitButton"));
    EXPECT_TRUE(lp::Services::Device().QuitRequested());
}

}  // namespace
