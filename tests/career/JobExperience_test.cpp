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
    JobExperience() {
        PlayerPrefsSafe::SetString("PlayerUID", "u1");
        JobDictionary::Instance().DeleteJobData();
    }
    ~JobExperience() override { JobDictionary::Instance().DeleteJobData(); }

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
    world.http->Hold("addUserExperience");
    world.http->AnswerOnce("addUserExperience", R"({"status":1})");
    JobExpManager* second = NewManager();
    world.Frame();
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

}  // namespace
