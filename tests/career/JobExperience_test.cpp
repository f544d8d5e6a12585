// Profession experience: gains reported with their retries, the start-up resend of what stayed
// unconfirmed (merged with the gains made meanwhile), the confirmed totals and the sum the pay
// rule reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/JobExpManager.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"
#include "player/CalculateWork.h"
#include "player/JobDictionary.h"
#include "player/SaveExpStruct.h"
#include "tests/core/KitWorld.h"

namespace {

class JobExperience : public ::testing::Test {
 protected:
    JobExperience() { PlayerPrefsSafe::SetString("PlayerUID", "u1"); }

    JobExpManager* NewManager() {
        return lp::GameObject::Create("JobExpManager")->AddComponent<JobExpManager>();
    }
    void Employ(int profession) {
        UserHRRecordsModel::Data record;
        record.vacancy_id = 1;
        record.profession_id = profession;
        JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
    }
    std::vector<std::pair<int, int>> Pending() const {
        std::vector<std::pair<int, int>> out;
        for (const SaveExp& gain : SaveExpStruct().GetEntryData())
            out.emplace_back(gain.professionId, gain.experience);
        return out;
    }
    int Confirmed(int profession) const {
        const ExpServerModel* total = JobDictionary::Instance().ExpInServer.Find(profession);
        return total ? total->ExpInServer : -1;
    }

    kit::KitWorld world;
};

TEST_F(JobExperience, RefusedGainsAreSummedAndSentAgainAtTheNextStartBesideTheGainsMadeMeanwhile) {
    world.http->Answer("addUserExperience", R"({"status":0})");
    JobExpManager* first = NewManager();
    world.Frame();
    first->AddExpProfession(3, 5);
    first->AddExpProfession(3, 7);
    world.Run(70);
    // Each gain is sent once and retried three times, 20 s apart.
    EXPECT_EQ(world.http->Of("addUserExperience").size(), 8u);
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, int>>{{3, 5}, {3, 7}}));
    lp::Destroy(first->gameObject());
    world.Frame();
    EXPECT_EQ(JobExpManager::Instanse, nullptr);

    world.http->sent.clear();
    world.http->Answer("getUserExperience", R"({"status":1,"data":{"profession_experience":0}})");
    world.http->Hold("addUserExperience");
    world.http->AnswerOnce("addUserExperience", R"({"status":1})");
    JobExpManager* second = NewManager();
    world.Run(0.1);  // the server's total first
    const auto resent = world.http->Of("addUserExperience");
    ASSERT_EQ(resent.size(), 1u);
    EXPECT_EQ(resent[0].form.Get("profession_id"), "3");
    EXPECT_EQ(resent[0].form.Get("experience"), "12");
    second->AddExpProfession(3, 4);  // a gain of this minute, refused
    world.http->Unhold("addUserExperience");
    world.http->ReleaseHeld();
    world.Run(0.5);
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, int>>{{3, 4}}));
    EXPECT_EQ(Confirmed(3), 12) << "the accepted sum counts at once";
}

TEST_F(JobExperience, TheExperienceThatPaysIsThePendingGainsPlusTheConfirmedTotal) {
    Employ(3);
    SaveExpStruct().SaveData({SaveExp{3, 10, false}, SaveExp{4, 1000, false}});
    PlayerPrefsSafe::SetString(SaveExpStruct::SAVE_EXP_IN_SERVER,
                               R"({"Items":[{"ProfessionId":3,"ExpInServer":100}]})");
    EXPECT_DOUBLE_EQ(CalculateWork().GetExpVacancy(), 110);
    for (const char* blank : {"", "{}", "not json"}) {
        PlayerPrefsSafe::SetString(SaveExpStruct::AcronymJobExp, blank);
        EXPECT_TRUE(SaveExpStruct().GetEntryData().empty()) << blank;
    }
    EXPECT_DOUBLE_EQ(CalculateWork().GetExpVacancy(), 100);
}

TEST_F(JobExperience, AFetchedTotalReplacesTheStoredOneAndServerBookedGainsNeedNoRequest) {
    PlayerPrefsSafe::SetString(SaveExpStruct::SAVE_EXP_IN_SERVER,
                               R"({"Items":[{"ProfessionId":3,"ExpInServer":100}]})");
    JobExpManager* manager = NewManager();
    world.Frame();
    EXPECT_TRUE(world.http->Of("getUserExperience").empty()) << "no job: nothing to fetch";
    EXPECT_EQ(Confirmed(3), 100);

    world.http->Answer("getUserExperience", R"({"status":1,"data":{"profession_experience":90}})");
    Employ(3);
    manager->UpdateExpInVacancy(true);
    world.Run(0.2);
    EXPECT_EQ(world.http->Of("getUserExperience").at(0).form.Get("profession_id"), "3");
    EXPECT_EQ(Confirmed(3), 90);
    EXPECT_NE(PlayerPrefsSafe::GetString(SaveExpStruct::SAVE_EXP_IN_SERVER).find("90"), std::string::npos);

    const std::size_t sent = world.http->sent.size();
    manager->AddExpNotServer(3, 50);
    manager->AddExpNotServer(6, 5);
    EXPECT_EQ(Confirmed(3), 140);
    EXPECT_EQ(Confirmed(6), 5);
    EXPECT_EQ(world.http->sent.size(), sent);
}

TEST_F(JobExperience, TheNewestManagerIsTheOneTheEconomyReaches) {
    lp::Ref<JobExpManager> first = NewManager();
    JobExpManager* second = NewManager();
    world.Frame();
    EXPECT_EQ(JobExpManager::Instanse, second);
    EXPECT_FALSE(first) << "the older copy is removed";
    lp::Destroy(second->gameObject());
    EXPECT_EQ(JobExpManager::Instanse, nullptr);
}

// A report the server counted but whose answer was lost leaves the gain pending. Before pending
// gains are sent again the server's total is read: what it holds beyond the confirmed total is
// taken off them, oldest first, and only the rest is sent.
TEST_F(JobExperience, AtTheStartOnlyWhatTheServersTotalLacksIsSentAgain) {
    SaveExpStruct().SaveData({SaveExp{3, 5, false}, SaveExp{4, 9, false}, SaveExp{3, 7, false},
                              SaveExp{6, 2, false}, SaveExp{8, 4, false}});
    PlayerPrefsSafe::SetString(SaveExpStruct::SAVE_EXP_IN_SERVER,
                               R"({"Items":[{"ProfessionId":3,"ExpInServer":100},)"
                               R"({"ProfessionId":6,"ExpInServer":10}]})");
    // In the order of the professions: 3 holds the first gain, 4 none, 6 more than its gains.
    for (int total : {105, 0, 50})
        world.http->AnswerOnce("getUserExperience", R"({"status":1,"data":{"profession_experience":)" +
                                                        std::to_string(total) + "}}");
    world.http->AnswerOnce("getUserExperience", R"({"status":-1})");  // profession 8
    world.http->Answer("addUserExperience", R"({"status":1})");
    NewManager();
    world.Run(0.5);

    std::vector<std::pair<std::string, std::string>> resent;
    for (const auto& sent : world.http->Of("addUserExperience"))
        resent.emplace_back(sent.form.Get("profession_id"), sent.form.Get("experience"));
    EXPECT_EQ(resent, (std::vector<std::pair<std::string, std::string>>{{"3", "7"}, {"4", "9"}}));
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, int>>{{8, 4}})) << "unknown total: it waits";
    EXPECT_EQ(Confirmed(3), 112);
    EXPECT_EQ(Confirmed(4), 9);
    EXPECT_EQ(Confirmed(6), 50);
}

// The job panel's fetch takes the same care: a gain whose report ended without an answer is taken
// off once the fetched total holds it, while a gain whose report is still under way is left to
// its answer.
TEST_F(JobExperience, AFetchedTotalTakesOffTheGainsItHoldsButNotTheOnesUnderWay) {
    Employ(3);
    world.http->Answer("getUserExperience", R"({"status":1,"data":{"profession_experience":0}})");
    JobExpManager* manager = NewManager();
    world.Run(0.5);
    EXPECT_EQ(Confirmed(3), 0);

    world.http->FailOnce("addUserExperience", lp::HttpResult::ConnectionError);  // counted, not answered
    manager->AddExpProfession(3, 5);
    world.Run(0.2);
    world.http->AnswerOnce("addUserExperience", R"({"status":1})");
    world.http->Hold("addUserExperience");
    manager->AddExpProfession(3, 7);
    world.Run(0.2);
    ASSERT_EQ(Pending(), (std::vector<std::pair<int, int>>{{3, 5}, {3, 7}}));

    world.http->Answer("getUserExperience", R"({"status":1,"data":{"profession_experience":12}})");
    manager->UpdateExpInVacancy(true);
    world.Run(0.2);
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, int>>{{3, 7}})) << "the one under way stays";
    EXPECT_EQ(Confirmed(3), 12);
    EXPECT_DOUBLE_EQ(CalculateWork().GetExpVacancy(), 19) << "until its answer comes";

    world.http->Unhold("addUserExperience");
    world.http->ReleaseHeld();
    world.Run(0.2);
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
