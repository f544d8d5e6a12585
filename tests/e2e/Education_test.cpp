// Education played by taps on the booted game's home scene against the in-process stand-in
// server: a guest opens the screen from the footer, studies the suggested first stage, cuts it
// with an advert and plays it to its end, finds the next stage locked by level, cancels another
// program, registers, and gets the programs back by logging in after leaving the account.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "career/EducationLogic.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "platform/services/Localization.h"
#include "platform/services/ScriptedAdvertSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/InputField.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kList = "HomePanels/EducationPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content";
const std::string kCards = kList + "/EducationContent/FacultyContent";
const std::string kColumn = kList + "/EducationContent/ProfessionContent";

std::string Card(int programId) { return kCards + "/Education_" + std::to_string(programId); }

class EducationE2E : public ::testing::Test {
 protected:
    // A guest the server made earlier, resumed on the home scene at level 1.
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        lp::Services::SetAdverts(adverts);
        const auto reply = game.server().HandleBody("method=createGuest");
        uid = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
        // The boot takes the account's assets from the server.
        game.server().db().Run("UPDATE users SET money = 5000, health = 90 WHERE uid = ?", uid);
        lp::testing::ResumedPlayer player;
        player.diamonds = 0;
        player.level = 1;
        lp::testing::StoreResumedPlayer(uid, player);
        // The connection probe, the access table and the player's programs from the server.
        ASSERT_TRUE(lp::testing::EnterHome(game));
    }

    // The server's row of this player's program: "" running, the moment once done; "none".
    std::string ServerEnd(int programId) {
        auto st = game.server().db().Query(
            "SELECT e.training_end FROM user_education e JOIN users u ON u.id = e.user_id "
            "WHERE u.uid = ? AND e.eprogram_id = ?",
            uid, programId);
        return st.Step() ? st.Text(0) : "none";
    }

    const UserEProgramsModel::Data* Record(int programId) {
        const auto& table = EducationDirectory::Instance().UserEducationData;
        return table ? table->Find(programId) : nullptr;
    }

    // Opens a sheet of the menu through the header's button and the menu entry.
    void OpenFromMenu(const std::string& entry) {
        ASSERT_TRUE(game.Tap("HomeCanvas/MenuBtnBurger"));
        game.Run(0.6);
        ASSERT_TRUE(game.Tap("MenuCanvas/MenuSheet/Body/" + entry));
        game.Run(0.9);
    }
    void Fill(const std::string& sheet, const std::string& input, const std::string& text) {
        game.Find("MenuCanvas/" + sheet + "/Body/" + input)->GetComponent<lp::InputField>()->SetText(text);
    }

    std::shared_ptr<lp::ScriptedAdvertSdk> adverts = std::make_shared<lp::ScriptedAdvertSdk>();
    lp::GameHarness game{[] {
        lp::GameHarness::Options options;
        // Minutes of study in play time: long frames keep the run short.
        options.frameSeconds = 0.1;
        options.echoLog = false;
        return options;
    }()};
    std::string uid;
};

TEST_F(EducationE2E, AGuestStudiesCutsByAdvertCancelsRegistersAndLogsBackInToItsPrograms) {
    ASSERT_TRUE(game.IsActive("HomeCanvas/Footer/scene_education"));
    // The badge sits on the footer's button: the two first stages open at level 1.
    const std::string badge = "HomeCanvas/Footer/scene_education/MarkerEducation/Badge";
    EXPECT_TRUE(game.IsActive(badge));
    EXPECT_EQ(game.TextOf(badge + "/Count"), "2");
    ASSERT_TRUE(game.Tap("HomeCanvas/Footer/scene_education"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomePanels/EducationPanel"));

    // Level 1 and IQ 0: the screen opens on the first profession, its three stages drawn.
    ASSERT_TRUE(game.IsActive(kColumn + "/profession_pastry_technologist/Selected"));
    for (int id : {1, 2, 3}) EXPECT_TRUE(game.IsActive(Card(id))) << id;
    EXPECT_FALSE(game.Exists(Card(4)));
    EXPECT_EQ(game.TextOf(Card(1) + "/LevelProgress"), "1 / 1");
    EXPECT_TRUE(game.IsActive(Card(1) + "/LearnButton"));

    ASSERT_TRUE(game.Tap(Card(1) + "/LearnButton"));
    game.Run(1);
    ASSERT_NE(Record(1), nullptr);
    EXPECT_EQ(ServerEnd(1), "");
    EXPECT_TRUE(game.IsActive(Card(1) + "/CanselLearnButton"));
    EXPECT_TRUE(game.IsActive(Card(1) + "/SpeedUpButton"));
    EXPECT_FALSE(game.IsActive(Card(1) + "/LearnButton"));
    EXPECT_FALSE(game.IsActive(badge)) << "hidden while a program runs";

    // An advert watched to its end cuts 90 s of the ten minutes.
    const int before = Record(1)->training_seconds;
    adverts->LoadVideo();
    ASSERT_TRUE(game.Tap(Card(1) + "/SpeedUpButton"));
    game.Run(0.5);
    ASSERT_EQ(adverts->shownPlacements().size(), 1u);
    EXPECT_EQ(Record(1)->acceleration_count, 1);
    EXPECT_NEAR(Record(1)->training_seconds, before - 90, 1);
    EXPECT_TRUE(game.IsActive(Card(1) + "/SpeedUpButton")) << "two more cuts left";

    // The rest of the study, a little more for the last second and the report.
    game.Run(10 * 60 - 90 + 5);
    ASSERT_NE(Record(1), nullptr);
    EXPECT_TRUE(Record(1)->is_training_end());
    EXPECT_TRUE(game.IsActive(Card(1) + "/LearnedBlock"));
    EXPECT_FALSE(game.IsActive(Card(1) + "/CanselLearnButton"));
    // The sync reports a completion 20 s after it.
    EXPECT_EQ(ServerEnd(1), "");
    game.Run(21);
    const std::string end = ServerEnd(1);
    EXPECT_NE(end, "");
    EXPECT_NE(end, "none");

    // Stage 2 needs level 4: its level line is red, its education line is met.
    EXPECT_EQ(game.TextOf(Card(2) + "/LevelProgress"),
              EducationLogic::StartRedTag + "1" + EducationLogic::EndRedTag + " / 4");
    EXPECT_TRUE(game.IsActive(Card(2) + "/RedCircle"));
    EXPECT_TRUE(game.IsActive(Card(2) + "/FullEducation"));

    // Another profession's first stage, started and cancelled through the confirmation.
    ASSERT_TRUE(game.Tap(kColumn + "/profession_electrician/Avatar"));
    game.Run(0.5);
    ASSERT_TRUE(game.IsActive(Card(4)));
    ASSERT_TRUE(game.Tap(Card(4) + "/LearnButton"));
    game.Run(2);
    ASSERT_NE(Record(4), nullptr);
    EXPECT_EQ(ServerEnd(4), "");
    ASSERT_TRUE(game.Tap(Card(4) + "/CanselLearnButton"));
    game.Run(1.5);
    ASSERT_TRUE(game.Tap("HomePanels/EducationPanel/Panel/Wrapper/CancelLearnPopup/ConfirmButton"));
    game.Run(2);
    EXPECT_EQ(Record(4), nullptr);
    EXPECT_EQ(ServerEnd(4), "none");
    EXPECT_TRUE(game.IsActive(Card(4) + "/LearnButton"));
    EXPECT_FALSE(game.IsActive(Card(4) + "/CanselLearnButton"));
    // The finished program stays.
    EXPECT_NE(ServerEnd(1), "");

    // Without the free time a program needs, the home scene's missing-time popup answers.
    PlayerAssetManagement::Instance().PlayerFreeTime = 1;
    ASSERT_TRUE(game.Tap(Card(4) + "/LearnButton"));
    EXPECT_EQ(Record(4), nullptr);
    EXPECT_EQ(game.CountLog(lp::LogType::Info, "No missing-free-time popup"), 0);
    EXPECT_EQ(game.CountLog(lp::LogType::Error, "НЕ ХВАТАЕТ ВРЕМЕНИ"), 1);
    PlayerAssetManagement::Instance().PlayerFreeTime = 24;
    game.Run(1);
    ASSERT_TRUE(game.Tap("HomeModals/LinkPopupNoPlayerResource/NotEnoughTimePopupWindow/" +
                         std::string(HomePanelShell::kListPath) + "/Body/Buttons/OkBtn"));
    game.Run(1);
    EXPECT_FALSE(game.IsActive("HomeModals/LinkPopupNoPlayerResource/NotEnoughTimePopupWindow"));

    // A running program the server has been told of (the seconds report of the next pass).
    ASSERT_TRUE(game.Tap(Card(4) + "/LearnButton"));
    game.Run(35);
    ASSERT_NE(Record(4), nullptr);
    lp::GameObject* panel = game.Find("HomePanels/EducationPanel");
    panel->Find("Panel/Wrapper/SwiperWrapper")->GetComponent<SliderPanel>()->ClosePanel();
    game.Run(0.9);
    panel->SetActive(false);

    // Register, leave the account (the device forgets the programs) and log back in.
    OpenFromMenu("AccountButton");
    ASSERT_TRUE(game.Tap("MenuCanvas/BonusSheet/Body/RegisterButton"));
    game.Run(0.6);
    Fill("RegistrationSheet", "EmailInput", "student@mail.com");
    Fill("RegistrationSheet", "PasswordInput", "Secret 1");
    Fill("RegistrationSheet", "ConfirmPasswordInput", "Secret 1");
    ASSERT_TRUE(game.Tap("MenuCanvas/RegistrationSheet/Body/RegisterButton"));
    game.Run(1);
    OpenFromMenu("AccountButton");
    ASSERT_NE(Record(4), nullptr);
    const int leftAtExit = Record(4)->training_seconds;
    ASSERT_TRUE(game.Tap("MenuCanvas/AccountSheet/Body/ExitButton"));
    game.Run(1);
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID), "");
    EXPECT_EQ(Record(1), nullptr);
    EXPECT_EQ(Record(4), nullptr);

    ASSERT_TRUE(game.Tap("MenuCanvas/BonusSheet/Body/LoginButton"));
    game.Run(0.6);
    Fill("EnterToGameSheet", "EmailInput", "student@mail.com");
    Fill("EnterToGameSheet", "PasswordInput", "Secret 1");
    ASSERT_TRUE(game.Tap("MenuCanvas/EnterToGameSheet/Body/LoginButton"));
    ASSERT_TRUE(game.RunUntilScene("MainScene", 5));
    ASSERT_TRUE(game.RunUntilScene("HomeScene", 10));
    game.Run(1);
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID), uid);
    ASSERT_NE(Record(1), nullptr);
    EXPECT_TRUE(Record(1)->is_training_end());
    ASSERT_NE(Record(4), nullptr);
    EXPECT_FALSE(Record(4)->is_training_end());
    // The time left as the server counted it at its last report, a pass at most before the exit.
    const int full = EducationDirectory::Instance().EducationData.At(4).study_time * 60;
    EXPECT_LT(Record(4)->training_seconds, full - 10);
    EXPECT_GE(Record(4)->training_seconds, leftAtExit - 5);
    EXPECT_LE(Record(4)->training_seconds, leftAtExit + 31);
    // The screen shows them: the running program's profession, its card counting down.
    ASSERT_TRUE(game.Tap("HomeCanvas/Footer/scene_education"));
    game.Run(1.5);
    EXPECT_TRUE(game.IsActive(kColumn + "/profession_electrician/Selected"));
    EXPECT_TRUE(game.IsActive(Card(4) + "/CanselLearnButton"));
}

// The cards drawn again after the menu's language choice name their faculty in the new language.
TEST_F(EducationE2E, TheCardsNameTheirFacultyInTheLanguageChosenInTheMenu) {
    const auto* program = EducationDirectory::Instance().EducationData.Find(1);
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(game.Tap("HomeCanvas/Footer/scene_education"));
    game.Run(1.5);
    EXPECT_EQ(game.TextOf(Card(1) + "/FacultyName"), program->efaculty_name_en);
    game.Find("HomePanels/EducationPanel/" + HomePanelShell::kSheetPath)
        ->GetComponent<SliderPanel>()
        ->ClosePanel();
    game.Run(1);

    OpenFromMenu("LanguageButton");
    ASSERT_TRUE(game.Tap("MenuCanvas/LanguageSheet/Body/Pt"));
    game.Run(1);
    ASSERT_EQ(PlayerPrefsSafe::GetString("Language"), "pt");
    ASSERT_TRUE(game.Tap("MenuCanvas/LanguageSheet/Body/BtnBurger"));
    game.Run(1);
    ASSERT_TRUE(game.Tap("HomeCanvas/Footer/scene_education"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive(Card(1)));
    EXPECT_EQ(game.TextOf(Card(1) + "/FacultyName"), program->efaculty_name_pt);
}

}  // namespace
