// Going to work and leaving: the hiring kept on the device whatever the server answers, the
// resend chain's repairs and repeats on the manual clock, the poll's conditions, and dismissal by
// the server's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/DECButtonsEvent.h"
#include "career/GoToWorkBtnsEvent.h"
#include "career/JobSystemSaveServer.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/GoToWorkServerMethod.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/Server.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Spawn.h"
#include "player/JobDictionary.h"
#include "player/JobQualificationManager.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"
#include "player/SaveWorkStruct.h"
#include "player/VacanciesDictionary.h"
#include "tests/core/KitWorld.h"

namespace {

// The vacancy the fixture puts in the catalogue. The tests use other ids, such as 33, where the
// server must be seen to disagree with the device.
constexpr int kVacancy = 7;

// Sets up a connected player with one vacancy in the catalogue and chosen, but no job yet. Calls
// that would reach the job targets and the lack-of-time popup are recorded in the fixture instead.
class JobHiring : public ::testing::Test {
 protected:
    JobHiring() {
        PlayerPrefsSafe::SetString("PlayerUID", "u1");
        ResponseVacanciesDataModel::Data vacancy;
        vacancy.vacancy_id = kVacancy;
        vacancy.profession_id = 2;
        vacancy.profession_acronym = "profession_janitor";
        vacancy.company_name_en = "Yards";
        // Hours a job takes are negative, so this one needs 6 hours of free time. The tests try 6,
        // which is enough, and 5.9, which is not.
        vacancy.free_time = -6;
        vacancy.health = -0.5f;
        vacancy.profession_min_salary = 25;
        auto& vacancies = VacanciesDictionary::Instance();
        vacancies.VacanciesData.Set(kVacancy, vacancy);
        vacancies.IsInitVacancy = true;
        Server::Instance().IsConnectToServer = true;
        PlayerLinks::Get().CheckJobTarget = [this](int profession) { jobTargets.push_back(profession); };
        ResourcePopupLinks::Get().OpenNotEnoughTimePopupWindow = [this](bool isWork) {
            if (isWork) ++timePopups;
        };
        // The hiring takes no argument: it reads the vacancy to apply for from here.
        Player::Instance().TMPVacancyId = kVacancy;
    }

    // Gives the player the job directly, with the record built from the catalogue row by the
    // hiring's own function, but without a request, a popup or a check of the free time.
    void Employ() {
        JobDictionary::Instance().ChangesUserHRRecordsData(
            GoToWorkBtnsEvent::RenderVacancyData(VacanciesDictionary::Instance().VacanciesData.At(kVacancy)),
            0);
    }
    // The play times of the sent requests of a method, from the first one.
    std::vector<double> Times(const std::string& method) const {
        // Times count from the first request, so the results do not depend on when a case began.
        // If nothing was sent the loop does not run, and the first element is not touched.
        std::vector<double> out;
        const auto sent = world.http->Of(method);
        for (const auto& s : sent) out.push_back(s.time - sent.front().time);
        return out;
    }

    kit::KitWorld world;
    std::vector<int> jobTargets;
    int timePopups = 0;
};

TEST_F(JobHiring, AHiringIsKeptWhateverTheServerAnswers) {
    struct Case {
        const char* name;
        std::string answer;  // "" = the request fails
        int confirmed;
    };
    const Case cases[] = {
        {"accepted", R"({"status":1})", 1}, {"refused", R"({"status":0})", 0}, {"no answer", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDictionary::Instance().DeleteJobData();
        // A step left over from an earlier job, so that the 0 expected below proves the hiring
        // cleared it.
        JobQualificationManager::SetQualificationStepLadder(4);
        jobTargets.clear();
        world.http->sent.clear();
        if (c.answer.empty()) {
            world.http->FailOnce("goToWork", lp::HttpResult::ConnectionError);
        } else {
            world.http->AnswerOnce("goToWork", c.answer);
        }
        PlayerAssetManagement::Instance().PlayerFreeTime = 6;  // exactly the job's hours
        auto* hire = lp::GameObject::Create("Popup")->AddComponent<GoToWorkBtnsEvent>();
        world.Frame();
        hire->GoToWork();
        world.Run(0.2);
        const auto sent = world.http->Of("goToWork");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].form.Get("uid"), "u1");
        EXPECT_EQ(sent[0].form.Get("vacancy_id"), "7");
        const auto* record = JobDictionary::Instance().CurrentRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->hr_record_salary, 25);
        EXPECT_EQ(record->free_time, -6);
        // The record on the device and the server's consent are kept apart. After a refusal or no
        // answer the record stands with this flag at 0, which is what makes the poll send the job
        // again.
        EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), c.confirmed);
        // The job target is reported just for a hiring the server has accepted.
        EXPECT_EQ(jobTargets.size(), c.confirmed == 1 ? 1u : 0u);
        EXPECT_EQ(JobQualificationManager::GetQualificationStepLadder(), 0) << "the old job's step is gone";
        EXPECT_EQ(PlayerPrefsSafe::GetString("ProfessionName"), "profession_janitor");
        const auto stored = SaveWorkStruct().GetRenderData();
        ASSERT_TRUE(stored.has_value());
        // One record after each case shows that a new hiring replaces the stored list instead of
        // adding to it.
        EXPECT_EQ(stored->size(), 1u);
        EXPECT_TRUE(JobSystemSaveServer::IsUpdateWork);
    }
}

TEST_F(JobHiring, NoHiringWhileEmployedOrWithoutTheFreeTime) {
    auto* hire = lp::GameObject::Create("Popup")->AddComponent<GoToWorkBtnsEvent>();
    world.Frame();
    Employ();
    hire->GoToWork();
    world.Run(0.2);
    EXPECT_TRUE(world.http->Of("goToWork").empty());

    JobDictionary::Instance().ChangesUserHRRecordsData(std::nullopt, 0);
    // The job is cleared first, so that the missing free time is the one thing left to stop the
    // hiring.
    PlayerAssetManagement::Instance().PlayerFreeTime = 5.9;
    hire->GoToWork();
    world.Run(0.2);
    EXPECT_TRUE(world.http->Of("goToWork").empty());
    // One popup for two attempts: the attempt made while employed opened none.
    EXPECT_EQ(timePopups, 1);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord(), nullptr);
}

TEST_F(JobHiring, EachRefusalRepairsAndRepeatsItsChainAtMostThreeTimes) {
    PlayerAssetManagement::Instance().PlayerFreeTime = 10;
    GetPlayerDataFromServer().AssetsData(true);
    int educationResends = 0;
    // The link outlives the test, so the real one is kept and put back at the end.
    auto savedResend = GoToWorkServerMethod::GetLinks().ResendEducation;
    GoToWorkServerMethod::GetLinks().ResendEducation = [&] { ++educationResends; };
    struct Case {
        int status;
        std::vector<double> times;
    };
    // Seconds from the first send. A refusal that can be repaired gives four sends, the first and
    // three repeats, with a pause that depends on the status: 5 s for -1, 3 s for -4, 20 s for -14
    // and 10 s for 0, -10 and -5. Status -7 ends the chain at once, as does success.
    const Case cases[] = {{-1, {0, 5, 10, 15}},
                          {0, {0, 10, 20, 30}},
                          {-10, {0, 10, 20, 30}},
                          {-4, {0, 3, 6, 9}},
                          {-14, {0, 20, 40, 60}},
                          {-5, {0, 10, 20, 30}},
                          {-7, {0}},
                          {1, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Employ();
        PlayerPrefsSafe::SetInt("Go_to_Work_In_Server", 0);
        world.http->sent.clear();
        educationResends = 0;
        world.http->Answer("goToWork", R"({"status":)" + std::to_string(c.status) + "}");
        // The server names vacancy 33 while the device holds 7, so the dismissal below shows whose
        // record it was made from.
        world.http->Answer("getUserHRRecords", R"({"status":1,"data":[{"vacancy_id":33}]})");
        world.http->Answer("dismissalEmployee", R"({"status":1})");
        world.http->Answer("setUser", R"({"status":1})");
        GoToWorkServerMethod method;
        lp::Spawn(method.RunChain());
        world.Run(0.1);
        EXPECT_TRUE(GoToWorkServerMethod::IsChainRunning || c.times.size() == 1);
        // The longest chain sends for the last time after 60 s, so this run covers them all and
        // leaves room for a surplus repeat to show up.
        world.Run(80);
        EXPECT_FALSE(GoToWorkServerMethod::IsChainRunning);
        const auto times = Times("goToWork");
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 0.1) << i;
        // The repair follows each refusal, the last one included, so there are as many repairs as
        // sends: four, not three.
        const std::size_t repairs = c.times.size();
        EXPECT_EQ(world.http->Of("setUser").size(), c.status == -4 ? repairs : 0u);
        EXPECT_EQ(educationResends, c.status == -14 ? 4 : 0);
        const auto dismissals = world.http->Of("dismissalEmployee");
        EXPECT_EQ(dismissals.size(), c.status == -5 ? repairs : 0u);
        if (!dismissals.empty()) {
            EXPECT_EQ(dismissals[0].form.Get("vacancy_id"), "33");
        }
        if (c.status == -4) {
            // The 10 free hours of the player plus the 6 the job takes.
            EXPECT_EQ(world.http->Of("setUser")[0].form.Get("free_time"), "16");
        }
        EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), c.status == 1 ? 1 : 0);
    }
    GoToWorkServerMethod::GetLinks().ResendEducation = savedResend;
}

TEST_F(JobHiring, ThePollSendsOnlyForAnUnconfirmedJobWhileConnectedAndOneChainAtATime) {
    // A refusal that comes late: its chain waits 5 s more before it sends again.
    world.http->Delay("goToWork", 2.5);
    world.http->Answer("goToWork", R"({"status":-1})");
    lp::GameObject::Create("Poll")->AddComponent<JobSystemSaveServer>();
    world.Run(4);
    EXPECT_TRUE(world.http->Of("goToWork").empty()) << "no job";

    Employ();
    Server::Instance().IsConnectToServer = false;
    world.Run(4);
    EXPECT_TRUE(world.http->Of("goToWork").empty()) << "offline";

    Server::Instance().IsConnectToServer = true;
    // The refusal comes 2.5 s after the send and the chain then waits 5 s, so its second send is
    // due at 7.5 s. Within 7 s there can be one request, unless a poll started another chain.
    world.Run(7);
    EXPECT_EQ(world.http->Of("goToWork").size(), 1u) << "the polls meanwhile start no second chain";
    world.http->Answer("goToWork", R"({"status":1})");
    // Long enough for the waiting chain to send again and for the answer, which still takes 2.5 s,
    // to arrive.
    world.Run(10);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), 1);
    const std::size_t sent = world.http->Of("goToWork").size();
    world.Run(10);
    EXPECT_EQ(world.http->Of("goToWork").size(), sent) << "confirmed: no more sends";
}

// Unlike a hiring, a leaving waits for the server. Statuses 1 and -10 clear the record, its stored
// copy, the confirmed flag and the chosen vacancy together; any other status tried here leaves all
// four alone.
TEST_F(JobHiring, ALeavingIsMadeOnlyWhenTheServerAgreesOrHasNoJob) {
    struct Case {
        int status;
        bool removed;
    };
    for (Case c : {Case{1, true}, Case{-10, true}, Case{-1, false}, Case{0, false}}) {
        SCOPED_TRACE(c.status);
        Employ();
        // Writes the stored copy too, so that the check on the key below has something to find or
        // to miss.
        SaveWorkStruct().SaveData({*JobDictionary::Instance().CurrentRecord()});
        PlayerPrefsSafe::SetInt("Go_to_Work_In_Server", 1);
        Player::Instance().TMPVacancyId = kVacancy;
        world.http->AnswerOnce("dismissalEmployee", R"({"status":)" + std::to_string(c.status) + "}");
        auto* leave = lp::GameObject::Create("Popup")->AddComponent<DECButtonsEvent>();
        world.Frame();
        leave->DismissalEmployee();
        world.Run(0.2);
        EXPECT_EQ(JobDictionary::Instance().CurrentRecord() == nullptr, c.removed);
        EXPECT_EQ(PlayerPrefsSafe::HasKey("UserHRRecords"), !c.removed);
        EXPECT_EQ(PlayerPrefsSafe::GetInt("Go_to_Work_In_Server"), c.removed ? 0 : 1);
        EXPECT_EQ(Player::Instance().TMPVacancyId, c.removed ? 0 : kVacancy);
    }
    // The last case was refused, so the player still has the job that the offline attempt tries to
    // leave.
    const std::size_t sent = world.http->Of("dismissalEmployee").size();
    Server::Instance().IsConnectToServer = false;
    auto* leave = lp::GameObject::Create("Popup")->AddComponent<DECButtonsEvent>();
    world.Frame();
    leave->DismissalEmployee();
    world.Run(0.2);
    EXPECT_EQ(world.http->Of("dismissalEmployee").size(), sent) << "offline nothing is sent";
    EXPECT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
}

}  // namespace
