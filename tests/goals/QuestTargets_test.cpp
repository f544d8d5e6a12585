// Quest target checks: the event checks by kind and target, the after-render sweep, the
// activated-skill list, and the retry list of refused or lost reports with its replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/QuestConst.h"
#include "platform/time/Spawn.h"
#include "tests/goals/QuestsWorld.h"

namespace {

using namespace quests_test;

class QuestTargets : public ::testing::Test {
 protected:
    CheckingEndTargetsPlayer& checker() { return CheckingEndTargetsPlayer::Instance(); }
    kit::ScriptedTransport& http() { return *world.kit.http; }
    // Returns the raw stored text, so the tests check what would survive a restart and not just
    // the list in memory.
    std::string Stored() {
        return PlayerPrefsSafe::GetString(CheckingEndTargetsPlayer::SAVE_FAIl_COMPLETED_TARGET);
    }
    // The task is started, not awaited. The 0.2 s lets it finish with the scripted answers, and
    // the checks that follow a call rely on that.
    void Run(lp::Task<void> task) {
        lp::Spawn(std::move(task));
        world.kit.Run(0.2);
    }
    World world;
};

TEST_F(QuestTargets, EventChecksReportTheFirstCatalogueQuestOfTheirKindAndTarget) {
    // Quests 3 and 4 share kind and target, so only the first may be reported. Quests 5 and 6
    // share the number 7 but differ in kind, so a match on the number alone would report the wrong
    // one.
    SetCatalogue({Quest(3, QuestConst::GET_JOB, 2), Quest(4, QuestConst::GET_JOB, 2),
                  Quest(5, QuestConst::GET_CHARACTER_LEVEL, 7), Quest(6, QuestConst::LEARN_SKILL, 7),
                  Quest(7, QuestConst::TAKE_MASTER_CLASS, 201), Quest(8, QuestConst::ACTIVATE_SKILL, 3)});
    http().Answer("setUserQuest", kOk);
    // The check is kept as a function and called inside the loop, so no request is sent while the
    // table is being built.
    struct Case {
        const char* what;
        std::function<lp::Task<void>()> check;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {"the first of two job quests", [&] { return checker().CheckJobTarget(2); }, {3}},
        {"a profession without a quest", [&] { return checker().CheckJobTarget(9); }, {}},
        {"level 7",
         [&] {
             // The level check takes no argument and reads the player's level, so the level is set
             // right before the call.
             PlayerAssetManagement::Instance().PlayerLevel = 7;
             return checker().CheckingForLevelCompletion();
         },
         {5}},
        {"level 6 has no quest",
         [&] {
             PlayerAssetManagement::Instance().PlayerLevel = 6;
             return checker().CheckingForLevelCompletion();
         },
         {}},
        {"a learned skill", [&] { return checker().CheckEndStudySkill(7); }, {6}},
        {"a master class", [&] { return checker().CheckTakeMasterClass(201); }, {7}},
        {"a system quest missing from the catalogue",
         [&] { return checker().EndQuestSystemTarget("quest_link_email"); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the log makes Reported() return the ids of this case alone.
        http().sent.clear();
        Run(c.check());
        EXPECT_EQ(world.Reported(), c.reported);
    }
    for (const auto& sent : http().Of("setUserQuest")) EXPECT_EQ(sent.form.Get("reward_is_received"), "0");
}

// A refusal (0 or -1) or a lost answer puts the quest on the list, a recorded or already completed
// one (-30) takes it off, and another status such as -2 leaves the list as it was.
TEST_F(QuestTargets, AnswersAreFiledOnTheRetryListByStatus) {
    SetCatalogue({Quest(41, QuestConst::GET_JOB, 2)});
    struct Case {
        const char* what;
        std::string answer;  // empty: the transport fails
        bool listedBefore;
        bool listedAfter;
    };
    const Case cases[] = {
        {"refused with 0", R"({"status":0})", false, true},
        {"refused with -1", R"({"status":-1})", false, true},
        {"no answer", "", false, true},
        {"refused again", R"({"status":0})", true, true},
        {"recorded", kOk, true, false},
        {"already completed", R"({"status":-30})", true, false},
        {"another status", R"({"status":-2})", true, true},
        {"another status, not listed", R"({"status":-2})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes what the previous case left, so the list holds quest 41 at the start only when
        // listedBefore asks for it.
        checker().ExitAccountDelData();
        if (c.listedBefore) checker().SaveFailCompServerRequest(41);
        if (c.answer.empty())
            http().FailOnce("setUserQuest", lp::HttpResult::ConnectionError);
        else
            http().AnswerOnce("setUserQuest", c.answer);
        // Profession 2 leads to quest 41, the only one in the catalogue, so this sends one report,
        // which takes the answer queued above.
        Run(checker().CheckJobTarget(2));
        EXPECT_EQ(checker().FailList().Contains(41), c.listedAfter);
        // The count catches duplicates: in the case "refused again" quest 41 is already listed,
        // and a plain append would make it two.
        EXPECT_EQ(checker().FailList().Count(), c.listedAfter ? 1u : 0u);
        // The text is compared only for a listed quest, because an unlisted one can mean either a
        // key that was wiped or a stored empty list.
        if (c.listedAfter) {
            EXPECT_EQ(Stored(), R"({"Items":[{"quest_id":41}]})");
        }
    }
    // A removal lasts: the emptied list is stored.
    checker().SaveFailCompServerRequest(41);
    checker().DelSaveFailCompTarget(41);
    EXPECT_EQ(Stored(), R"({"Items":[]})");
}

TEST_F(QuestTargets, TheReplaySendsTheStoredReportsAndKeepsOnlyTheRefusedOnes) {
    PlayerPrefsSafe::SetString(
        CheckingEndTargetsPlayer::SAVE_FAIl_COMPLETED_TARGET,
        R"({"Items":[{"quest_id":41},{"quest_id":42},{"quest_id":43},{"quest_id":44}]})");
    // Loading turns the stored text into the list that the replay walks, so it has to come before
    // the replay.
    checker().LoadingSaveDic();
    EXPECT_EQ(checker().FailList().Count(), 4u);
    // The queued answers are used up in sending order: 41 is recorded, 42 was already completed,
    // 43 is refused and 44 gets no answer. Changing the order of the stored ids would change which
    // ones remain.
    http().AnswerOnce("setUserQuest", kOk);
    http().AnswerOnce("setUserQuest", R"({"status":-30})");
    http().AnswerOnce("setUserQuest", R"({"status":0})");
    http().FailOnce("setUserQuest", lp::HttpResult::ConnectionError);
    Run(checker().TargetCompServerRequest());
    // All four are sent, so the refusal of 43 does not stop the replay before 44.
    EXPECT_EQ(world.Reported(), (std::vector<int>{41, 42, 43, 44}));
    EXPECT_EQ(Stored(), R"({"Items":[{"quest_id":43},{"quest_id":44}]})");

    // The next start resends what is left; with nothing stored nothing is sent.
    http().sent.clear();
    http().Answer("setUserQuest", kOk);
    // Loading again stands for a restart: the list is rebuilt from the store, which now holds 43
    // and 44.
    checker().LoadingSaveDic();
    Run(checker().TargetCompServerRequest());
    EXPECT_EQ(world.Reported(), (std::vector<int>{43, 44}));
    EXPECT_EQ(Stored(), R"({"Items":[]})");
    http().sent.clear();
    checker().ExitAccountDelData();
    Run(checker().TargetCompServerRequest());
    EXPECT_TRUE(world.Reported().empty());
}

TEST_F(QuestTargets, AccountExitWipesBothListsAndALaterRefusalStartsANewOne) {
    SetCatalogue({Quest(41, QuestConst::GET_JOB, 2), Quest(42, QuestConst::GET_JOB, 3)});
    checker().SaveFailCompServerRequest(41);
    checker().AddActivateSkill(3);
    checker().ExitAccountDelData();
    // The keys themselves must be gone. This differs from removing the last quest, which leaves an
    // empty list in the store.
    EXPECT_FALSE(PlayerPrefsSafe::HasKey(CheckingEndTargetsPlayer::SAVE_FAIl_COMPLETED_TARGET));
    EXPECT_FALSE(PlayerPrefsSafe::HasKey(CheckingEndTargetsPlayer::SAVE_ACTIVE_SKILL));
    EXPECT_TRUE(checker().FailList().Empty());
    // Quest 41 was listed before the exit. Only 42 may be stored after this refusal, which shows
    // that the old entry is gone from memory too and is not written back.
    http().AnswerOnce("setUserQuest", R"({"status":0})");
    Run(checker().CheckJobTarget(3));
    EXPECT_EQ(Stored(), R"({"Items":[{"quest_id":42}]})");
}

TEST_F(QuestTargets, TheSweepReportsTheAvailableQuestsWhoseTargetsAreMet) {
    // The answer -30 takes a quest off the retry list, so the reports of one case leave nothing
    // behind for the next.
    http().Answer("setUserQuest", R"({"status":-30})");
    SkillTraningModel::Data skill;
    skill.lifestyle_id = 15;
    // An end date marks a training as finished. Skill 15 and master class 201 have one, master
    // class 202 has none and is still running, and skill 16 has no training at all.
    skill.training_end = "2026-01-01 00:00:00";
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(15, skill);
    MCTrainingModel::Data mclass;
    mclass.mclass_level_id = 201;
    mclass.training_end = "2026-01-01 00:00:00";
    MClassCharacterIdDirectory::Instance().UserMasterClass.Set(201, mclass);
    MCTrainingModel::Data running;
    running.mclass_level_id = 202;
    MClassCharacterIdDirectory::Instance().UserMasterClass.Set(202, running);

    // A case sets the player's state and the rows of the server's answer. The trainings above stay
    // the same for all cases and matter only where a row names them.
    struct Case {
        const char* what;
        int level;
        int adverts;
        std::string name;
        std::string email;
        std::vector<QuestsAvailableToUser::Data> rows;
        std::vector<int> reported;
    };
    const std::string kLevel = QuestConst::GET_CHARACTER_LEVEL;
    const Case cases[] = {
        {"level above the parameter", 6, 0, "Player7", "", {Row(1, kLevel, 5, 5)}, {1}},
        {"level below", 4, 0, "Player7", "", {Row(1, kLevel, 5, 5)}, {}},
        {"a pending level quest", 6, 0, "Player7", "", {Row(1, kLevel, 5, 5, 0, true)}, {}},
        {"finished and running trainings",
         1,
         0,
         "Player7",
         "",
         {Row(2, QuestConst::TAKE_MASTER_CLASS, 201), Row(3, QuestConst::TAKE_MASTER_CLASS, 202),
          Row(4, QuestConst::LEARN_SKILL, 15), Row(5, QuestConst::LEARN_SKILL, 16)},
         {2, 4}},
        {"adverts equal to the parameter",
         1,
         3,
         "Player7",
         "",
         {Row(6, "watch_ads", 0, 3, 0, false, "", QuestConst::ICON_QUEST_WATCH_ADS)},
         {6}},
        {"one advert fewer",
         1,
         2,
         "Player7",
         "",
         {Row(6, "watch_ads", 0, 3, 0, false, "", QuestConst::ICON_QUEST_WATCH_ADS)},
         {}},
        {"the default name",
         1,
         0,
         "Player7",
         "",
         {Row(7, "system_quest", 0, 0, 0, false, QuestConst::QUEST_CHANGE_CHARACTER_NAME)},
         {}},
        {"a chosen name, even while pending",
         1,
         0,
         "Ann",
         "",
         {Row(7, "system_quest", 0, 0, 0, true, QuestConst::QUEST_CHANGE_CHARACTER_NAME)},
         {7}},
        {"a linked e-mail",
         1,
         0,
         "Player7",
         "a@b.c",
         {Row(8, "system_quest", 0, 0, 0, false, QuestConst::QUEST_LINK_EMAIL)},
         {8}},
    };
    // With id 7 the default name is Player7, so that name leaves the naming quest unmet while Ann
    // fulfils it.
    PlayerPrefsSafe::SetInt("PlayerID", 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        http().sent.clear();
        // All four values are written for every case, so none carries over from the case before.
        PlayerAssetManagement::Instance().PlayerLevel = c.level;
        PlayerPrefsSafe::SetInt(Global::PLAYER_SAVE_ADS_COUNT, c.adverts);
        PlayerPrefsSafe::SetString("PlayerName", c.name);
        PlayerPrefsSafe::SetString("PlayerEmail", c.email);
        QuestsAvailableToUser answer;
        answer.data = c.rows;
        Run(checker().OpenTargetPanelSetDataQuests(answer));
        EXPECT_EQ(world.Reported(), c.reported);
    }
}

TEST_F(QuestTargets, TheActivatedSkillListHoldsEachLifestyleOnceInTheStore) {
    // Text that cannot be read as a list counts as an empty list. The last value stays stored, so
    // the first skill added below also has to cope with it.
    for (const char* stored : {"", "{}", "  ", "not json"}) {
        SCOPED_TRACE(stored);
        PlayerPrefsSafe::SetString(CheckingEndTargetsPlayer::SAVE_ACTIVE_SKILL, stored);
        EXPECT_TRUE(checker().GetActiveSkill().empty());
    }
    checker().AddActivateSkill(3);
    checker().AddActivateSkill(3);
    checker().AddActivateSkill(15);
    EXPECT_EQ(checker().GetActiveSkill(), (std::vector<int>{3, 15}));
    EXPECT_EQ(PlayerPrefsSafe::GetString(CheckingEndTargetsPlayer::SAVE_ACTIVE_SKILL),
              R"({"Items":[{"SkillId":3},{"SkillId":15}]})");

    // Finished, active trainings join the list after a sweep.
    SkillTraningModel::Data skill;
    // This training is both finished and active. The sweep gets no quest rows at all, so 20 can
    // only come from the training dictionary, and it is appended after the entries already there.
    skill.lifestyle_id = 20;
    skill.training_end = "2026-01-01 00:00:00";
    skill.active = 1;
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(20, skill);
    Run(checker().OpenTargetPanelSetDataQuests({}));
    EXPECT_EQ(checker().GetActiveSkill(), (std::vector<int>{3, 15, 20}));
}

TEST_F(QuestTargets, TheEconomyTickReportsListedSkillsOnlyOnceThePanelHasAnAnswer) {
    SetCatalogue({Quest(16, QuestConst::ACTIVATE_SKILL, 3), Quest(17, QuestConst::ACTIVATE_SKILL, 15)});
    checker().AddActivateSkill(3);
    checker().AddActivateSkill(15);
    checker().AddActivateSkill(20);
    // Skills 3 and 15 already have matching catalogue quests here, so it is the lack of a panel
    // that holds the reports back.
    Run(checker().CheckEndActiveSkillNewTime());
    EXPECT_TRUE(world.Reported().empty()) << "no panel yet";

    OpenQuests* panel = world.MakePanel();
    http().Answer("getQuestsAvailableToUser",
                  Answer({Row(16, QuestConst::ACTIVATE_SKILL, 3), Row(17, QuestConst::ACTIVATE_SKILL, 15)}));
    panel->InitializationPanel();
    world.kit.Run(0.2);
    // The tick needs a panel that has its answer, so the rest of the test would mean nothing
    // without this.
    ASSERT_TRUE(panel->QuestsAvailable());
    // Drops the requests made while the panel opened, so the checks below count only what the tick
    // causes.
    http().sent.clear();
    // The answers are used in report order: quest 16 for lifestyle 3 gets -30, and quest 17 for
    // lifestyle 15 gets 0. Lifestyle 20 has no quest and uses up no answer.
    http().AnswerOnce("setUserQuest", R"({"status":-30})");
    http().AnswerOnce("setUserQuest", R"({"status":0})");
    Run(checker().CheckEndActiveSkillNewTime());
    EXPECT_EQ(world.Reported(), (std::vector<int>{16, 17}));
    // -30 is done; 0 stays, and so does a lifestyle without a quest.
    EXPECT_EQ(checker().GetActiveSkill(), (std::vector<int>{15, 20}));
    EXPECT_GE(http().Of("getQuestsAvailableToUser").size(), 1u) << "the panel re-renders";
}

// A server that answers 1 to every repeat of a report: each render's sweep reports the met level
// quest again and asks for a re-render. The panel stops the chain; a render for another cause
// starts a new one.
TEST_F(QuestTargets, TheSweepsReRendersStopAfterABoundWhenTheServerKeepsAnsweringOne) {
    SetCatalogue({Quest(1, QuestConst::GET_CHARACTER_LEVEL, 5)});
    // Level 6 is above the quest's 5 and the row stays listed, so every sweep finds the quest met
    // again.
    PlayerAssetManagement::Instance().PlayerLevel = 6;
    http().Answer("setUserQuest", R"({"status":1})");
    http().Answer("getQuestsAvailableToUser", Answer({Row(1, QuestConst::GET_CHARACTER_LEVEL, 5, 5)}));
    OpenQuests* panel = world.MakePanel();
    panel->InitializationPanel();
    world.kit.Run(2);
    const auto renders = http().Of("getQuestsAvailableToUser").size();
    // The first render plus the bounded number of repeats. The second run of 2 s must add none,
    // which tells a chain that ended from one that is merely slow.
    EXPECT_EQ(renders, 1u + OpenQuests::kSweepRenders);
    world.kit.Run(2);
    EXPECT_EQ(http().Of("getQuestsAvailableToUser").size(), renders) << "the chain has ended";

    // A render from outside starts the count afresh: it adds itself and the full number of repeats
    // once more.
    panel->UpdateRender();
    world.kit.Run(2);
    EXPECT_EQ(http().Of("getQuestsAvailableToUser").size(), renders + 1u + OpenQuests::kSweepRenders);
}

}  // namespace
