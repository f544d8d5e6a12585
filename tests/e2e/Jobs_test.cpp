// Jobs played by taps on the booted game's home scene against the in-process stand-in server: a
// guest of character 2 takes a janitor's job from the vacancies, works two minutes of profession
// experience that both sides count alike, gets the job back on a wiped device and leaves it; the
// job sheet's ways to the tasks keep the tasks' level lock.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "career/GoToWorkBtnsEvent.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/models/SkillTraningModel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "player/CalculateWork.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "tests/support/GameHarness.h"

namespace {

const std::string kVacancies = "HomePanels/VacanciesPanel/Panel/Wrapper";
const std::string kVacancyList = kVacancies + "/Content/ScrollBlock/Mask/Content/VacanciesContent";
const std::string kJob = "HomePanels/JobPanel/Panel/Wrapper";
const std::string kJobList = kJob + "/Content/ScrollBlock/Mask/Content";
const std::string kWorkButton = "HomeCanvas/Footer/scene_job";
const std::string kFooterTasks = "HomeCanvas/Footer/scene_job_tasks";
// The janitor's first vacancy in the built-in table.
constexpr int kJanitorVacancy = 3;
// An accountant's vacancy: it needs the economics faculty.
constexpr int kAccountantVacancy = 11;
constexpr int kJanitor = 2;

class JobsE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        const auto reply = game.server().HandleBody("method=createGuest");
        uid = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
        game.server().db().Run("UPDATE users SET money = 500, character_id = 2 WHERE uid = ?", uid);
        SeedDevice();
        game.StartGame();
        ASSERT_TRUE(game.RunUntilScene("HomeScene"));
        PlayerAssetManagement::Instance().RestoringFromFile();
        // The connection probe and the catalogues.
        game.Run(7);
        ASSERT_TRUE(Server::Instance().IsConnectToServer);
    }
    // A resumed guest of character 2 on the home scene, one lifestyle taking 7 hours a day.
    void SeedDevice() {
        PlayerPrefsSafe::SetString(Global::PLAYER_UID, uid);
        PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, "HomeScene");
        PlayerPrefsSafe::SetInt("CharacterId", 2);
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
        PlayerAssetManagement::SavePlayerAsset stored;
        stored._money = 500;
        stored._health = 90;
        stored._freeTime = 24;
        stored._characterlevel = 1;
        stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);
        SkillTraningModel::Data training;
        training.lifestyle_id = 1;
        training.money = -5;
        training.free_time = -7;
        training.active = 1;
        training.training_begin = training.training_end = "+";
        GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement<SkillTraningModel::Data>(
            "Skill_user_training_save", {training});
    }

    // The server's open job of the player: its vacancy, or 0.
    std::int64_t ServerJob() {
        return game.server()
            .db()
            .QueryInt(
                "SELECT h.vacancy_id FROM hr_records h JOIN users u ON u.id = h.user_id WHERE u.uid = ? AND "
                "h.active = 1",
                uid)
            .value_or(0);
    }

    std::int64_t ServerExperience() {
        return game.server()
            .db()
            .QueryInt(
                "SELECT p.experience FROM profession_experience p JOIN users u ON u.id = p.user_id WHERE "
                "u.uid = "
                "? AND p.profession_id = ?",
                uid, kJanitor)
            .value_or(0);
    }

    void HireJanitorByTaps();
    // The take-job popup of the janitor's vacancy, opened by taps from the home screen.
    void OpenTheJanitorsTakeJobPopup() {
        ASSERT_TRUE(game.Tap(kWorkButton));
        game.Run(1);
        ASSERT_TRUE(game.Tap(kVacancyList + "/ProfessionContent/profession_janitor/Avatar"));
        game.Run(0.5);
        ASSERT_TRUE(game.Tap(kVacancyList + "/CompanyContent/Vacancy_" + std::to_string(kJanitorVacancy) +
                             "/BtnGetAJob"));
        game.Run(1);
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

// The janitor's job taken by taps from the vacancies, confirmed on both sides; the job sheet opens.
void JobsE2E::HireJanitorByTaps() {
    ASSERT_TRUE(game.IsActive(kWorkButton));
    ASSERT_TRUE(game.Tap(kWorkButton));
    game.Run(1);
    ASSERT_TRUE(game.IsActive("HomePanels/VacanciesPanel"));
    const std::string tiles = kVacancyList + "/ProfessionContent";
    // No education yet: the two professions without a faculty come first and open.
    ASSERT_TRUE(game.IsActive(tiles + "/profession_janitor"));
    EXPECT_FALSE(game.IsActive(tiles + "/profession_janitor/CloseBg"));
    EXPECT_TRUE(game.IsActive(tiles + "/profession_programmer/CloseBg"));

    ASSERT_TRUE(game.Tap(tiles + "/profession_janitor/Avatar"));
    game.Run(0.5);
    const std::string row = kVacancyList + "/CompanyContent/Vacancy_" + std::to_string(kJanitorVacancy);
    ASSERT_TRUE(game.IsActive(row));
    EXPECT_EQ(game.TextOf(row + "/CompanyName"), "Yards & Parks");
    EXPECT_FALSE(game.IsActive(row + "/BtnGetAJob/BlockBtnJOb"));
    ASSERT_TRUE(game.Tap(row + "/BtnGetAJob"));
    game.Run(1);
    EXPECT_EQ(game.TextOf(kVacancies + "/GoToWorkConfirmModal/CompanyName"), "Yards & Parks");
    EXPECT_EQ(game.CountLog(lp::LogType::Info, "scene_job_confirmation_employment"), 1);
    ASSERT_TRUE(game.Tap(kVacancies + "/GoToWorkConfirmModal/ConfirmButton"));
    game.Run(1.5);

    // Kept on the device and confirmed by the server at once; the job sheet is open.
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord()->vacancy_id, kJanitorVacancy);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), 1);
    EXPECT_EQ(ServerJob(), kJanitorVacancy);
    ASSERT_TRUE(game.IsActive("HomePanels/JobPanel"));
    EXPECT_EQ(game.TextOf(kJobList + "/Header/CompanyName"), "Yards & Parks");
    // A janitor's ladder is the one default rung, chosen.
    EXPECT_TRUE(game.IsActive(kJobList + "/Qualifications/Worker/SelectTitleBlock"));
}

TEST_F(JobsE2E, AJanitorIsHiredByTapsEarnsExperienceBothSidesCountGetsTheJobBackAndLeaves) {
    HireJanitorByTaps();
    if (HasFatalFailure()) return;

    // Two minutes of work: each minute's experience reaches the server.
    game.Run(121);
    CalculateWork work;
    const double total = work.GetExpVacancy();
    EXPECT_GE(total, 2);
    EXPECT_EQ(ServerExperience(), static_cast<std::int64_t>(total));
    EXPECT_TRUE(JobDictionary::Instance().UserExpInClient.empty());

    // A wiped device with the same account: the start takes the job back from the server.
    game.prefs().DeleteAll();
    JobDictionary::Instance().DeleteJobData();
    SeedDevice();
    game.LoadScene("MainScene");
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    game.Run(8);
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord()->vacancy_id, kJanitorVacancy);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), 1);
    EXPECT_NE(PlayerPrefsSafe::GetString("UserHRRecords"), "");

    // Leaving: the server ends the record and the vacancies open.
    ASSERT_TRUE(game.Tap(kWorkButton));
    game.Run(1);
    ASSERT_TRUE(game.IsActive("HomePanels/JobPanel"));
    ASSERT_TRUE(game.Tap(kJobList + "/Header/DismissalButton"));
    game.Run(1);
    EXPECT_EQ(game.CountLog(lp::LogType::Info, "scene_job_confirmation_dismissal"), 1);
    ASSERT_TRUE(game.Tap(kJob + "/DismissalEmployeeConfirmModal/ConfirmButton"));
    game.Run(1.5);
    EXPECT_EQ(ServerJob(), 0);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), 0);
    EXPECT_FALSE(PlayerPrefsSafe::HasKey("UserHRRecords"));
    EXPECT_TRUE(game.IsActive("HomePanels/VacanciesPanel"));
    EXPECT_FALSE(game.IsActive("HomePanels/JobPanel"));
}

// The job sheet's way to the tasks is locked below the tasks' level as the footer's button is,
// and says so when tapped.
TEST_F(JobsE2E, TheJobSheetsWaysToTheTasksHonourTheirLevel) {
    OpenTheJanitorsTakeJobPopup();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.Tap(kVacancies + "/GoToWorkConfirmModal/ConfirmButton"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomePanels/JobPanel"));
    ASSERT_EQ(PlayerAssetManagement::Instance().PlayerLevel, 1);

    const std::string tasks = kJobList + "/Header/TasksButton";
    EXPECT_TRUE(game.IsActive(tasks + "/CloseBg"));
    EXPECT_TRUE(game.IsActive(kFooterTasks + "/CloseBg"));
    ASSERT_TRUE(game.Tap(tasks));
    game.Run(0.5);
    EXPECT_FALSE(game.IsActive("HomePanels/TaskPanel")) << "the lock takes the tap";
    EXPECT_EQ(game.TextOf("SnackbarCanvas/Snackbar/MessageText"),
              lp::Services::Localization().Get("HomeScene", "tooltip_opens_at_level", {"3"}));
    PlayerAssetManagement::Instance().PlayerLevel = 3;
    game.Run(0.5);
    EXPECT_FALSE(game.IsActive(tasks + "/CloseBg"));
    ASSERT_TRUE(game.Tap(tasks));
    game.Run(1);
    EXPECT_TRUE(game.IsActive("HomePanels/TaskPanel"));
}

// The take-job popup is a modal: from its opening a dimmed blocker over the sheet takes every
// touch, so the player's taps and drags behind it change nothing, and the confirmation hires the
// vacancy it shows.
TEST_F(JobsE2E, TheTakeJobPopupBlocksTheSheetBehindItAndHiresTheVacancyItWasOpenedFor) {
    ASSERT_TRUE(game.Tap(kWorkButton));
    game.Run(1);
    const std::string tiles = kVacancyList + "/ProfessionContent";
    const std::string companies = kVacancyList + "/CompanyContent";
    const std::string popup = kVacancies + "/GoToWorkConfirmModal";
    ASSERT_TRUE(game.Tap(tiles + "/profession_janitor/Avatar"));
    game.Run(0.5);
    ASSERT_TRUE(game.Tap(companies + "/Vacancy_" + std::to_string(kJanitorVacancy) + "/BtnGetAJob"));
    // Still fading in: the blocker is there from the first moment.
    game.Run(0.1);
    EXPECT_TRUE(game.IsActive(popup + "Blocker"));

    // The accountant's tile behind the popup, a drag of the list and the locked vacancy's button:
    // each lands on the blocker.
    EXPECT_FALSE(game.Tap(tiles + "/profession_accountant/Avatar"));
    game.Run(0.5);
    EXPECT_FALSE(game.IsActive(companies + "/Vacancy_" + std::to_string(kAccountantVacancy)));
    game.Drag(kVacancies + "/Content/ScrollBlock", {0, 400});
    game.Run(0.5);
    EXPECT_FALSE(
        game.Tap(companies + "/Vacancy_" + std::to_string(kAccountantVacancy) + "/BtnGetAJob/BlockBtnJOb"));
    game.Run(1);
    EXPECT_EQ(game.CountLog(lp::LogType::Info, "OpenNotEducationProfessionModal"), 0);
    EXPECT_EQ(game.TextOf(popup + "/CompanyName"), "Yards & Parks");
    EXPECT_TRUE(game.IsActive(popup + "Blocker"));

    // Where the not-educated popup's close would be, the take-job popup's own close is: the
    // player has backed out, and the confirmation is gone with its popup.
    EXPECT_FALSE(game.Tap("HomePanels/NoEducationConfirmModal/CloseButton"));
    game.Run(1);
    EXPECT_FALSE(game.Tap(popup + "/ConfirmButton"));
    game.Run(1.5);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(ServerJob(), 0);

    // Opened again for the janitor's vacancy, the confirmation hires it.
    ASSERT_TRUE(game.Tap(companies + "/Vacancy_" + std::to_string(kJanitorVacancy) + "/BtnGetAJob"));
    game.Run(1);
    ASSERT_TRUE(game.Tap(popup + "/ConfirmButton"));
    game.Run(1.5);
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord()->vacancy_id, kJanitorVacancy);
    EXPECT_EQ(ServerJob(), kJanitorVacancy);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), 1);
    // Closed, the popup lets the screen be touched again.
    EXPECT_FALSE(game.IsActive(popup + "Blocker"));
}

// However the popup came to show a vacancy whose education is missing, its confirmation hires
// nobody: the device would pay a job the server refuses for ever.
TEST_F(JobsE2E, TheTakeJobConfirmationRefusesAVacancyWhoseEducationIsMissing) {
    OpenTheJanitorsTakeJobPopup();
    if (HasFatalFailure()) return;
    const std::string popup = kVacancies + "/GoToWorkConfirmModal";
    auto* hire = game.Find(popup)->GetComponent<GoToWorkBtnsEvent>();
    ASSERT_NE(hire, nullptr);
    hire->_openedVacancyId = kAccountantVacancy;
    ASSERT_TRUE(game.Tap(popup + "/ConfirmButton"));
    game.Run(1.5);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(ServerJob(), 0);
    EXPECT_EQ(game.CountLog(lp::LogType::Error, "no education 3 for vacancy 11"), 1);
}

// Minutes of work whose reports the server counted but whose answers never came back (as with a
// server slower than the game's time-out) stay pending on the device; the next start finds them
// in the server's total and sends none of them again.
TEST_F(JobsE2E, ExperienceWhoseAnswersWereLostIsCountedOnceAtTheNextStart) {
    HireJanitorByTaps();
    if (HasFatalFailure()) return;
    const std::int64_t before = ServerExperience();

    game.serverTransport().SetAnswersLost(true);
    game.Run(121);
    game.serverTransport().SetAnswersLost(false);
    const std::int64_t counted = ServerExperience();
    ASSERT_GE(counted, before + 2) << "the server took the reports in";
    int unconfirmed = 0;
    for (const SaveExp& gain : JobDictionary::Instance().UserExpInClient) unconfirmed += gain.experience;
    ASSERT_EQ(unconfirmed, counted - before) << "unconfirmed on the device";

    game.LoadScene("MainScene");
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    game.Run(8);
    // A minute of work may have been added since, but not the lost reports again.
    EXPECT_LT(ServerExperience(), counted + unconfirmed) << "counted once";
    EXPECT_TRUE(JobDictionary::Instance().UserExpInClient.empty());
    EXPECT_DOUBLE_EQ(CalculateWork().GetExpVacancy(), static_cast<double>(ServerExperience()))
        << "the device agrees with the server";
    EXPECT_GE(game.CountLog(lp::LogType::Info, "it is not sent again"), 1);
}

}  // namespace
