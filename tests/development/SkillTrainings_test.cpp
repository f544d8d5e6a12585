// The skill trainings: the catalogue loads and their fallbacks, the fast-learning price, the
// pending-report queues and a resend pass, the server load that keeps an unsent local start, the
// once-a-second completion check on the device clock, and choosing the active lifestyle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CatalogueCache.h"
#include "core/ConvertTime.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "development/ControllerToRegServerSkill.h"
#include "development/EntryUpdateSkill.h"
#include "development/LoadLifestyles.h"
#include "development/LogicSkillBtn.h"
#include "development/OncePerSecond.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoad.h"
#include "development/SkillLoadUser.h"
#include "development/SkillSaveServerUser.h"
#include "development/SkillSaveSystemLocal.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Assets.h"
#include "platform/services/IClock.h"
#include "platform/services/MemoryFiles.h"
#include "platform/time/Spawn.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PropertyDirectory.h"
#include "tests/core/KitWorld.h"

namespace {

using Queue = SkillSaveServerUser;

// Sets up character 2 with a uid, 100 diamonds, the built-in catalogues and no trainings. Requests
// go to the fake server in world.http, so each test scripts the answers, lets frames pass with
// Settle and then compares the trainings with the report queues.
class SkillTrainings : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::Assets::SetRoot(LIFEPATH_ASSETS_DIR);
        files = std::make_shared<lp::MemoryFiles>();
        lp::Services::SetFiles(files);
        clock = std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2026, 5, 4, 12, 0, 0));
        lp::Services::SetClock(clock);
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        PlayerPrefsSafe::SetInt("CharacterId", 2);
        // True means that the trainings are in, the opposite of what the name suggests. The
        // once-a-second check ends nothing while it is false.
        SkillLoadUser::IsLoadingData = true;
        PlayerAssetManagement::Instance().PlayerDiamonds = 100;
        LoadLifestyles().Apply(std::nullopt);
        SkillLoad::Apply(2, std::nullopt);
    }

    // A training started `ago` seconds before now on the device clock.
    SkillTraningModel::Data Running(int lifestyleId, int studyMinutes, double ago) {
        SkillTraningModel::Data training;
        training.lifestyle_id = lifestyleId;
        training.study_time = studyMinutes;
        training.category_id = (lifestyleId - 1) / 4 + 1;
        training.training_begin = ConvertTime::MomentText(clock->Now().AddSeconds(-ago));
        return training;
    }
    // The free time is negative for a lifestyle that takes hours out of the day: -12 uses up half
    // of it.
    SkillTraningModel::Data Finished(int lifestyleId, int active, float freeTime = 0) {
        SkillTraningModel::Data training;
        training.lifestyle_id = lifestyleId;
        training.category_id = (lifestyleId - 1) / 4 + 1;
        training.active = active;
        training.free_time = freeTime;
        training.training_begin = "+";
        training.training_end = "+";
        return training;
    }
    void Put(const SkillTraningModel::Data& training) {
        LifeStylesDictionary::Instance().TrainingUserSkill.Set(training.lifestyle_id, training);
    }
    // Points at the stored training, so changes made through it count, and is null when there is
    // none. Ask again after a load, which may have dropped the entry.
    SkillTraningModel::Data* Get(int lifestyleId) {
        return LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId);
    }
    // A queue that gives no value is treated as an empty list, so tests can look at its size
    // straight away.
    std::vector<SkillTraningModel::Data> QueueOf(const char* key) {
        return GetAllSkillFromMemoryJsonF().GetAllSkill(key).value_or(std::vector<SkillTraningModel::Data>{});
    }
    // False both for an entry still waiting and for no entry at all. To show that a report is
    // really queued, use IsUnsent instead.
    bool Sent(const char* key, int lifestyleId) {
        for (const auto& entry : QueueOf(key))
            if (entry.lifestyle_id == lifestyleId) return entry.is_save_server_element;
        return false;
    }
    // Requests and their answers are handled over several frames, so the queues and trainings are
    // worth checking only after this.
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) world.Frame();
    }

    kit::KitWorld world;
    std::shared_ptr<lp::MemoryFiles> files;
    std::shared_ptr<lp::ManualClock> clock;
};

TEST_F(SkillTrainings, LifestyleCatalogueUsesTheServerOnlyForAGoodAnswer) {
    ResponseLifestylesModel::Data row;
    row.lifestyle_id = 77;
    struct Case {
        const char* name;
        std::optional<ResponseLifestylesModel> answer;
        std::size_t count;
    };
    // Status 1 with distinct rows is the one good answer. A refusal, an empty list and a repeated
    // id each fail on a single point and must all lead to the 24 built-in rows.
    ResponseLifestylesModel good{1, {row}}, refused{0, {row}}, empty{1, {}}, repeated{1, {row, row}};
    for (const Case& c : {Case{"good", good, 1}, Case{"refused", refused, 24}, Case{"no rows", empty, 24},
                          Case{"a repeated id", repeated, 24}, Case{"no answer", std::nullopt, 24}}) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so that the count shows what this call loaded. The good case
        // comes first, so the 24 rows after it also show that its single row is not what the
        // fallback reads.
        LifeStylesDictionary::Instance().AllLifestylesDictionary.Clear();
        LoadLifestyles().Apply(c.answer);
        EXPECT_EQ(LifeStylesDictionary::Instance().AllLifestylesDictionary.Count(), c.count);
    }
}

TEST_F(SkillTrainings, SkillCatalogueChangesOnlyTheAnsweredCharacterOrReadsAllThreeFiles) {
    // A reference to the live tables, so the sizes below reflect each Apply at once.
    auto& tables = SkillDirectory::Instance().SkillData;
    tables.clear();
    // With character 3's file gone, the row read back further down can only have been written by
    // this answer.
    files->Delete(files->DataPath() + CacheFiles::SkillCharacter3.path);
    SkillModel::Data row;
    row.lifestyle_id = 3;
    EXPECT_TRUE(SkillLoad::Apply(3, SkillModel{1, {row}}));
    ASSERT_EQ(tables.size(), 1u) << "a good answer for 3 leaves the other characters as they were";
    EXPECT_EQ(tables.at(3).Count(), 1u);
    EXPECT_EQ(CatalogueCache::Read<SkillModel::Data>(CacheFiles::SkillCharacter3).size(), 1u);

    // Refused, empty, or no character chosen yet: all three from their files (built in at first).
    for (int character : {2, 0}) {
        // Pairs each character with two bad answers, good status without rows and refused status
        // with one. Character 0 stands for no choice made and falls back in the same way.
        for (const std::optional<SkillModel>& answer : {std::optional<SkillModel>{SkillModel{1, {}}},
                                                        std::optional<SkillModel>{SkillModel{0, {row}}}}) {
            tables.clear();
            // The return value tells whether the server's answer was used, not whether there is
            // data: the tables are full after a false one as well.
            EXPECT_FALSE(SkillLoad::Apply(character, answer));
            EXPECT_EQ(tables.size(), 3u);
            EXPECT_EQ(tables.at(2).Count(), 24u);
            EXPECT_EQ(tables.at(3).Count(), 1u) << "character 3's file holds its last answer";
        }
    }
    PlayerPrefsSafe::SetInt("CharacterId", 0);
    // With no character chosen the directory gives a null pointer, not an empty table, so callers
    // have to check it.
    EXPECT_EQ(SkillDirectory::Instance().GetCharacterIdSkillData(), nullptr);
}

// For a running study the price is the seconds left divided by 60, rounded down, plus one: 59 s
// cost 1, 60 s cost 2 and 125 s cost 3. From zero seconds left on it is free. An unstarted skill
// costs its study minutes, but at least 1.
TEST_F(SkillTrainings, FastLearningCostsTheWholeMinutesLeftPlusOne) {
    struct Case {
        const char* name;
        std::optional<double> remaining;  // none: no training yet
        int studyMinutes;
        int price;
    };
    for (const Case& c :
         {Case{"59 s", 59, 10, 1}, Case{"60 s", 60, 10, 2}, Case{"61 s", 61, 10, 2},
          Case{"125 s", 125, 10, 3}, Case{"due", 0, 10, 0}, Case{"overdue", -30, 10, 0},
          Case{"unstarted 0 min", std::nullopt, 0, 1}, Case{"unstarted 30 min", std::nullopt, 30, 30}}) {
        SCOPED_TRACE(c.name);
        LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
        // An unstarted skill has no training to read the length from, so its price comes from this
        // catalogue row of character 2.
        SkillDirectory::Instance().SkillData.at(2).At(3).study_time = c.studyMinutes;
        // Turns the time left into an age: 59 s left of 10 min means a start 541 s ago, and -30
        // means one 630 s ago.
        if (c.remaining) Put(Running(3, c.studyMinutes, c.studyMinutes * 60 - *c.remaining));
        EXPECT_EQ(LogicSkillBtn::GetPriceDiamondsFastLearned(3), c.price);
    }
    Put(Finished(3, 0));
    EXPECT_EQ(LogicSkillBtn::GetPriceDiamondsFastLearned(3), 0);
    // The refusal has to come before any payment, which the untouched 100 diamonds confirm.
    EXPECT_FALSE(LogicSkillBtn::FastLearned(3, nullptr)) << "a finished skill is not charged again";
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 100);
}

TEST_F(SkillTrainings, QueuesKeepOneEntryPerLifestyleThatCanBeReopened) {
    PlayerPrefsSafe::SetString(Queue::KEY_SET_START_USER, "");
    EXPECT_TRUE(QueueOf(Queue::KEY_SET_START_USER).empty());
    // Four updates for two lifestyles must leave two entries. The last value written for lifestyle
    // 4 wins, so a report already marked as sent can be opened again.
    Queue::Instance().ChangesSaveStartSkill(4, false);
    Queue::Instance().ChangesSaveStartSkill(4, true);
    Queue::Instance().ChangesSaveStartSkill(7, false);
    Queue::Instance().ChangesSaveStartSkill(4, false);
    const auto list = QueueOf(Queue::KEY_SET_START_USER);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].is_save_server_element);
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_START_USER, 7));
    // A damaged queue starts again from the next update.
    PlayerPrefsSafe::SetString(Queue::KEY_SET_END_USER, "{oops");
    Queue::Instance().ChangesSaveEndSkill(9, false);
    EXPECT_EQ(QueueOf(Queue::KEY_SET_END_USER).size(), 1u);
}

// The server answers the completion with -33, meaning it does not know the study. The start was
// marked as sent, so sending the end again alone would not help; the start has to go back to
// unsent too.
TEST_F(SkillTrainings, ANotFoundEndReopensItsStartAndTheNextPassSendsBothInOrder) {
    Put(Running(3, 10, 500));  // 100 s to go
    Queue::Instance().ChangesSaveStartSkill(3, true);
    Queue::Instance().ChangesSaveEndSkill(3, false);
    // Answers one request only, so the first pass meets the refusal and the second can be given a
    // good answer.
    world.http->AnswerOnce("completeUserSkill", R"({"status":-33})");
    world.http->Answer("startUserSkill", R"({"status":1})");
    world.http->Answer("setUserSkillSecondsPassed", R"({"status":1})");
    ControllerToRegServerSkill().CheckDataUpdateServer();
    Settle();
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_START_USER, 3));
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_END_USER, 3));
    ASSERT_EQ(world.http->Of("setUserSkillSecondsPassed").size(), 1u);
    // Despite the field's name the value is the time left: 600 s of study minus 500 s passed gives
    // 100.
    EXPECT_EQ(world.http->Of("setUserSkillSecondsPassed")[0].form.Get("seconds_passed"), "100");

    // Drops the first pass's requests so that the method order below belongs to the second pass
    // alone.
    world.http->sent.clear();
    world.http->Answer("completeUserSkill", R"({"status":1})");
    ControllerToRegServerSkill().CheckDataUpdateServer();
    Settle();
    const auto methods = world.http->Methods();
    ASSERT_EQ(methods.size(), 3u);
    // The start has to go out ahead of the completion, since the server refuses the end of a study
    // it does not know.
    EXPECT_EQ(methods[0], "startUserSkill");
    EXPECT_EQ(methods[2], "completeUserSkill");
    EXPECT_TRUE(Sent(Queue::KEY_SET_START_USER, 3));
    EXPECT_TRUE(Sent(Queue::KEY_SET_END_USER, 3));

    // Overdue before the check ended it: the seconds report goes negative.
    world.http->sent.clear();
    // Ending study 3 leaves study 4 as the only running one, so just one seconds report is
    // expected.
    Get(3)->EndTraining();
    // Ten minutes begun 630 s ago are 30 s over, and the report carries -30 without being cut off
    // at zero.
    Put(Running(4, 10, 630));
    ControllerToRegServerSkill().CheckDataUpdateServer();
    Settle();
    ASSERT_EQ(world.http->Of("setUserSkillSecondsPassed").size(), 1u);
    EXPECT_EQ(world.http->Of("setUserSkillSecondsPassed")[0].form.Get("seconds_passed"), "-30");
}

TEST_F(SkillTrainings, TheServerLoadKeepsALocalStudyWhoseStartWasNotSent) {
    // Studies 3 and 4 are alike except for the sent mark of their start, and neither is in the
    // server's answer. That mark alone decides which one survives the load.
    Put(Running(3, 10, 5));
    Queue::Instance().ChangesSaveStartSkill(3, false);
    Put(Running(4, 10, 5));
    Queue::Instance().ChangesSaveStartSkill(4, true);
    SkillTraningModel answer{1, {Finished(1, 1)}};
    SkillLoadUser::Apply(answer);
    EXPECT_NE(Get(1), nullptr);
    EXPECT_NE(Get(3), nullptr) << "started here, its start not sent yet";
    EXPECT_EQ(Get(4), nullptr) << "the server knew it and dropped it";
    EXPECT_TRUE(SkillLoadUser::IsLoadingData);

    // A repeated id keeps the local copy and the server-loaded mark unset.
    SkillSaveSystemLocal::SaveData();
    PlayerPrefsSafe::SetString("Get_User_Skill_Data_Form_Server", "False");
    // The repeated id spoils the whole answer: not even one of the two rows is taken over.
    SkillLoadUser::Apply(SkillTraningModel{1, {Finished(5, 1), Finished(5, 1)}});
    EXPECT_EQ(Get(5), nullptr);
    EXPECT_NE(Get(3), nullptr);
    EXPECT_EQ(PlayerPrefsSafe::GetString("Get_User_Skill_Data_Form_Server"), "False");

    // No uid: no request, and the mark waits for the local load.
    PlayerPrefsSafe::SetString("PlayerUID", "");
    world.http->sent.clear();
    SkillLoadUser().LoadSkillServerData();
    Settle();
    // Without a request there is no answer to wait for, so the flag stays false until
    // LoadLocalUserData sets it.
    EXPECT_FALSE(SkillLoadUser::IsLoadingData);
    EXPECT_TRUE(world.http->sent.empty());
    PlayerPrefsSafe::SetString(SkillSaveSystemLocal::ACRONYM_SAVE_SKILL, "not json");
    SkillLoadUser().LoadLocalUserData();
    EXPECT_TRUE(SkillLoadUser::IsLoadingData) << "a damaged copy still lets play go on";
    // A local copy that cannot be read leaves the trainings already in memory as they are.
    EXPECT_NE(Get(3), nullptr);
}

TEST_F(SkillTrainings, TheSecondCheckEndsEveryDueStudyOnceTheLoadIsIn) {
    lp::GameObject* host = lp::GameObject::Create("Host");
    auto* entry = host->AddComponent<EntryUpdateSkill>();
    Put(Finished(1, 1));
    // These cover a finished study, one an hour overdue, one due to the second and one with 570 s
    // to go. Only the middle two may be ended.
    Put(Running(3, 10, 10 * 60 + 3600));  // due while the game was closed
    Put(Running(6, 10, 10 * 60));         // due now
    Put(Running(7, 10, 30));
    world.http->Answer("completeUserSkill", R"({"status":1})");

    SkillLoadUser::IsLoadingData = false;
    // Spawned directly, so the check runs at once without waiting for the component's own second
    // to come round.
    lp::Spawn(entry->CheckEnd());
    Settle();
    EXPECT_FALSE(Get(3)->is_training_end()) << "nothing ends before the trainings are loaded";

    SkillLoadUser::IsLoadingData = true;
    lp::Spawn(entry->CheckEnd());
    Settle();
    // Nothing in the test moves the manual clock, so the text of the present moment still equals
    // the one written by the check.
    EXPECT_EQ(Get(3)->training_end, ConvertTime::NowText()) << "ended at the check, not when it fell due";
    EXPECT_TRUE(Get(6)->is_training_end());
    EXPECT_FALSE(Get(7)->is_training_end());
    EXPECT_EQ(Get(1)->training_end, "+");
    // One completion each for 3 and 6. The study from the check made before the load must not have
    // been reported twice.
    EXPECT_EQ(world.http->Of("completeUserSkill").size(), 2u);
    EXPECT_TRUE(Sent(Queue::KEY_SET_END_USER, 3));
    EXPECT_TRUE(Sent(Queue::KEY_SET_END_USER, 6));

    // Offline: ended and saved; the completion waits in its queue.
    Put(Running(8, 10, 601));
    // The failed request must not undo the end: the training stays finished and saved, and only
    // the report is left open.
    world.http->Fail("completeUserSkill");
    lp::Spawn(entry->CheckEnd());
    Settle();
    EXPECT_TRUE(Get(8)->is_training_end());
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_END_USER, 8));
    // Searches the raw saved text, so it depends on the JSON being written without spaces.
    EXPECT_NE(PlayerPrefsSafe::GetString(SkillSaveSystemLocal::ACRONYM_SAVE_SKILL).find("\"lifestyle_id\":8"),
              std::string::npos);
}

TEST_F(SkillTrainings, StudyAndFastLearningFollowTheLevelAndTheOneAtATimeRule) {
    world.http->Answer("startUserSkill", R"({"status":1})");
    world.http->Answer("completeUserSkill", R"({"status":1})");
    EXPECT_FALSE(LogicSkillBtn::Study(3, nullptr)) << "healthy food needs level 3";
    // The same call that was just refused passes once the level is raised, and nothing else
    // changes in between.
    PlayerAssetManagement::Instance().PlayerLevel = 3;
    ASSERT_TRUE(LogicSkillBtn::Study(3, nullptr));
    EXPECT_FALSE(LogicSkillBtn::Study(2, nullptr)) << "another study runs";
    // A running study blocks paying for another skill as well as starting one.
    EXPECT_FALSE(LogicSkillBtn::FastLearned(2, nullptr));
    Settle();
    EXPECT_TRUE(Sent(Queue::KEY_SET_START_USER, 3));

    // Exactly the price in diamonds finishes it, not active.
    const int price = LogicSkillBtn::GetPriceDiamondsFastLearned(3);
    PlayerAssetManagement::Instance().PlayerDiamonds = price;
    ASSERT_TRUE(LogicSkillBtn::FastLearned(3, nullptr));
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 0);
    EXPECT_TRUE(Get(3)->is_training_end());
    // Learning a skill does not put it to use; that takes a separate SelectSkill.
    EXPECT_EQ(Get(3)->active, 0);
    Settle();
    EXPECT_TRUE(Sent(Queue::KEY_SET_END_USER, 3));

    // Offline, never started: finished here, diamonds taken, both reports queued.
    world.http->Fail("startUserSkill");
    PlayerAssetManagement::Instance().PlayerDiamonds = 100;
    ASSERT_TRUE(LogicSkillBtn::FastLearned(2, nullptr));
    Settle();
    // A skill never started costs its full study time, 15 for this one, so 100 - 15 = 85 are left.
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 85);
    EXPECT_TRUE(Get(2)->is_training_end());
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_START_USER, 2));
    // The server would still accept a completion here. That the end is unsent too shows that it
    // waits for its start to get through.
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_END_USER, 2));
}

TEST_F(SkillTrainings, ChoosingALifestyleChecksTheDayAndTheNeededProperty) {
    world.http->Answer("setUserSkillActive", R"({"status":1})");
    // The candidate set's free time: the other categories' active lifestyles and the chosen one.
    struct Case {
        float chosenFreeTime;
        LogicSkillBtn::Choice result;
    };
    // The day has 24 hours. The chosen -4 with -12 and -8 makes exactly -24 and passes, while -4.5
    // makes -24.5 and fails. Lifestyle 1's -1 is left out because the choice would replace it.
    for (const Case& c :
         {Case{-4.0f, LogicSkillBtn::Choice::Chosen}, Case{-4.5f, LogicSkillBtn::Choice::NotEnoughTime}}) {
        SCOPED_TRACE(c.chosenFreeTime);
        LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
        Put(Finished(1, 1, -1));
        Put(Finished(2, 0, c.chosenFreeTime));
        // Ids 9 and 13 fall into categories 3 and 4, so they stay active whatever is chosen in
        // category 1.
        Put(Finished(9, 1, -12));
        Put(Finished(13, 1, -8));
        EXPECT_EQ(LogicSkillBtn::SelectSkill(2), c.result);
        const bool chosen = c.result == LogicSkillBtn::Choice::Chosen;
        EXPECT_EQ(Get(2)->active, chosen ? 1 : 0);
        // The old and the new lifestyle change together or not at all, so the category never ends
        // up with two in use or none.
        EXPECT_EQ(Get(1)->active, chosen ? 0 : 1);
    }
    Settle();
    EXPECT_TRUE(Sent(Queue::KEY_SET_ACTIVE_USER, 2));

    // The car needs a property item of type 1; without one nothing changes.
    Put(Finished(5, 1));
    Put(Finished(6, 0));
    EXPECT_EQ(LogicSkillBtn::SelectSkill(6), LogicSkillBtn::Choice::NoProperty);
    EXPECT_EQ(Get(5)->active, 1);
    // The player's own item and the catalogue's row are both set, under the same property id and
    // with the type the car needs.
    UserPropertyModel::Data owned;
    owned.property_id = 11;
    owned.property_type_id = 1;
    PropertyDirectory::Instance().UserProperty.Set(11, owned);
    PropertyModel::Data item;
    item.property_id = 11;
    item.property_type_id = 1;
    PropertyDirectory::Instance().PropertyData.Set(11, item);
    EXPECT_EQ(LogicSkillBtn::SelectSkill(6), LogicSkillBtn::Choice::Chosen);
    EXPECT_EQ(Get(5)->active, 0);

    // A running study cannot be chosen; a category without an active lifestyle changes nothing.
    Put(Running(7, 10, 5));
    EXPECT_EQ(LogicSkillBtn::SelectSkill(7), LogicSkillBtn::Choice::NotFinished);
    // Lifestyle 17 is in category 5, where nothing is in use. There is no lifestyle to take the
    // place of, so even a studied one is refused.
    Put(Finished(17, 0));
    EXPECT_EQ(LogicSkillBtn::SelectSkill(17), LogicSkillBtn::Choice::NoActiveInCategory);
    EXPECT_EQ(Get(17)->active, 0);
}

TEST_F(SkillTrainings, AnUnconfirmedChoiceIsResentWhileItStillStands) {
    Put(Finished(1, 1));
    Put(Finished(2, 0));
    world.http->Fail("setUserSkillActive");
    // The choice counts on the device at once, whatever the server says; the failed request shows
    // up only in the queue.
    ASSERT_EQ(LogicSkillBtn::SelectSkill(2), LogicSkillBtn::Choice::Chosen);
    Settle();
    EXPECT_TRUE(Queue::Instance().IsUnsent(Queue::KEY_SET_ACTIVE_USER, 2));
    // Forgets the failed attempt so that the count below covers the resend alone, which must go
    // out once.
    world.http->sent.clear();
    world.http->Answer("setUserSkillActive", R"({"status":1})");
    ControllerToRegServerSkill().CheckDataUpdateServer();
    Settle();
    EXPECT_EQ(world.http->Of("setUserSkillActive").size(), 1u);
    EXPECT_TRUE(Sent(Queue::KEY_SET_ACTIVE_USER, 2));
}

}  // namespace

namespace {

// A component started late in a session counts from then: one step per second, no catch-up run.
TEST(SkillSecondGate, StartsAtThePlayTimeOfItsStart) {
    kit::KitWorld world;
    // Puts 100 s of play time behind the world before the gate exists. A gate counting from zero
    // would owe about 100 steps.
    world.Run(100);
    OncePerSecond gate;
    gate.Start();
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frame();
        // Tick says whether a new second has begun, which adds 1 or 0 to the count.
        steps += gate.Tick();
    }
    // One or two steps are accepted, because it depends on the frame lengths whether a second
    // boundary falls just inside the 60 frames.
    EXPECT_LE(steps, 2);
    EXPECT_GE(steps, 1);
}

}  // namespace
