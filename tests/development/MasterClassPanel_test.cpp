// The master-class panel and study: the fast-learning prices, the cards' states, the study rules,
// fast learning, the finished levels' sums, the completion check on the device clock and the timer.
#include <gtest/gtest.h>

#include "core/FeatureLinks.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "development/EntryUpdateMasterClass.h"
#include "development/HelpMclass.h"
#include "development/MClassTime.h"
#include "development/MasterClassLogicBtn.h"
#include "development/MasterClassPanelBuilder.h"
#include "development/MasterClassSaveServerUser.h"
#include "development/MasterClassSaveSystemLocal.h"
#include "development/MasterClassUI.h"
#include "development/UpdateTimerMc.h"
#include "platform/time/Spawn.h"
#include "tests/development/MasterClassWorld.h"

namespace {

// A level of character 2 on lifestyle 1, apart from the built-in ones.
MClassCharModel::Data ExtraLevel(int id, int mclass, int level, int opens, float minutes, float money = 0) {
    // Ids from 290 up keep clear of the built-in levels of character 2. The experience of 70
    // differs from the 50 that level 201 grants, so a sum shows which levels paid. The study time
    // is in minutes.
    MClassCharModel::Data row;
    row.mclass_level_id = id;
    row.mclass_id = mclass;
    row.level = level;
    row.lifestyle_id = 1;
    row.opens_character_level_id = opens;
    row.study_time = minutes;
    row.money = money;
    row.experience = 70;
    row.mclass_level_name_en = "Extra " + std::to_string(id);
    return row;
}

class MasterClassPanel : public ::testing::Test {
 protected:
    // The catalogues must be loaded before the panel is built on them. A fatal failure here makes
    // the test framework skip the test body, so tests may use panel without checking it.
    void SetUp() override {
        world.LoadCatalogues();
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "u1");
        lp::GameObject* container = uikit::Canvas("HomePanels", lp::Color::clear(), true);
        HomePanelContext context{MakeHomePanelShell(container, HomePanelNames::MasterClassPanel), {}, false};
        // Cards are looked up in this list by object name, so it is kept before the context goes
        // out of scope.
        list = context.shell.list;
        BuildMasterClassPanel(context);
        // The scene's catalogue load ends (on the built-in copies) before a test changes a table.
        world.kit.Run(0.5);
        panel = MClassOpenPanel::Instance.get();
        ASSERT_NE(panel, nullptr);
    }
    // Gives null for a level without a card, such as a finished one. Call it again after anything
    // that renders the panel anew instead of holding on to the pointer, since the cards may have
    // been replaced.
    MasterClassUI* Card(int id) {
        lp::GameObject* object = list ? list->Find("MasterClass_" + std::to_string(id)) : nullptr;
        return object ? object->GetComponent<MasterClassUI>() : nullptr;
    }
    std::string Text(MasterClassUI* card, const std::string& path) {
        lp::GameObject* object = card->gameObject()->Find(path);
        auto* text = object ? object->GetComponent<lp::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // An ordinary, unguided opening, followed by one frame so that the cards are in place when the
    // test reads them.
    void Open(int id) {
        panel->OpenMasterClass(id, false);
        world.kit.Frame();
    }
    // Null means the level was never begun. It is looked up afresh on each call because starts,
    // ends and loads change the table.
    const MCTrainingModel::Data* Record(int id) {
        return MClassCharacterIdDirectory::Instance().UserMasterClass.Find(id);
    }
    // The queues of start and end reports; IsUnsent(id) stays true until the server has accepted
    // the report.
    const MasterClassSaveServerUser& Queues() { return MasterClassSaveServerUser::Instance(); }

    mctest::MasterClassWorld world;
    lp::Ref<lp::GameObject> list;
    MClassOpenPanel* panel = nullptr;
};

TEST_F(MasterClassPanel, FastLearningPrices) {
    struct Case {
        const char* name;
        double secondsAgo;  // < 0: not started
        float minutes;
        int price;
    };
    // A running level costs its whole minutes left plus one: 125 s is 2 + 1 = 3, 59 s is 0 + 1 =
    // 1, and exactly 60 s is 1 + 1 = 2, so this is not plain rounding up. Once the time is over
    // the price is 0. A level not begun costs its whole minutes, but at least 1: 10.5 gives 10 and
    // 0.5 gives 1.
    const Case cases[] = {
        {"125 s left of 10 min", 600 - 125, 10, 3},
        {"59 s left", 600 - 59, 10, 1},
        {"60 s left", 600 - 60, 10, 2},
        {"time over", 700, 10, 0},
        {"not started, 10 min", -1, 10, 10},
        {"not started, 0.5 min", -1, 0.5f, 1},
        {"not started, 10.5 min", -1, 10.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adding id 290 again replaces its row, so each case sets its own study time.
        MClassLoad::AddDictionaryMClassData({ExtraLevel(290, 29, 1, 1, c.minutes)}, 2);
        // Without this, the record of the case before would make a level that was not started look
        // begun.
        MClassCharacterIdDirectory::Instance().UserMasterClass.Clear();
        if (c.secondsAgo >= 0) world.Put(world.Begun(290, c.secondsAgo));
        EXPECT_EQ(MasterClassLogicBtn::GetPriceDiamondsFastLearned(290), c.price);
    }
}

TEST_F(MasterClassPanel, CardStatesFollowThePreviousLevelThePlayerLevelAndTheRunningLevel) {
    struct Expect {
        int id;
        bool shown;
        bool nextToBlock;  // the block naming the unfinished previous level
        bool studyable;    // both buttons interactable
        bool studying;     // the study-state block instead of the study button
    };
    struct Case {
        const char* name;
        int playerLevel;
        std::vector<MCTrainingModel::Data> records;
        std::vector<Expect> cards;
    };
    // First level of its own class, so no earlier level can block it: what locks it is the
    // player's level, below 5, or another running level.
    MClassLoad::AddDictionaryMClassData({ExtraLevel(290, 29, 1, 5, 10)}, 2);
    // A finished level loses its card, and the next level opens once the player's level allows it,
    // while the third still waits for the second. A running level keeps its card with usable
    // buttons, since it can still be learned fast, but locks the others, 290 included.
    const Case cases[] = {
        {"nothing studied at level 4",
         4,
         {},
         {{201, true, false, true, false},
          {202, true, true, false, false},
          {203, true, true, false, false},
          {290, true, false, false, false}}},
        {"level 1 finished at level 20",
         20,
         {world.Ended(201)},
         {{201, false, false, false, false},
          {202, true, false, true, false},
          {203, true, true, false, false},
          {290, true, false, true, false}}},
        {"level 1 running",
         20,
         {world.Begun(201, 60)},
         {{201, true, false, true, true}, {202, true, true, false, false}, {290, true, false, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAssetManagement::Instance().PlayerLevel = c.playerLevel;
        MClassCharacterIdDirectory::Instance().UserMasterClass.Clear();
        for (const auto& record : c.records) world.Put(record);
        // Opening again renders the cards from the records just put in.
        Open(201);
        for (const Expect& e : c.cards) {
            SCOPED_TRACE(e.id);
            MasterClassUI* card = Card(e.id);
            // An ASSERT, because the lines below use the card's parts.
            ASSERT_EQ(card != nullptr, e.shown);
            if (!e.shown) continue;
            EXPECT_EQ(card->InfoBlockNextToMc->activeSelf(), e.nextToBlock);
            // Exactly one of the two information blocks shows at a time.
            EXPECT_EQ(card->InfoBlock->activeSelf(), !e.nextToBlock);
            EXPECT_EQ(card->StudyBtn->interactable(), e.studyable);
            EXPECT_EQ(card->FastLearnBtn->interactable(), e.studyable);
            EXPECT_EQ(card->StudyStateBlock->activeSelf(), e.studying);
            // The study-state block takes the study button's place, so the two are never active
            // together.
            EXPECT_EQ(card->StudyBtn->gameObject()->activeSelf(), !e.studying);
        }
    }
    // The level line: the player's level in red below the opening level, and the red circle.
    PlayerAssetManagement::Instance().PlayerLevel = 4;
    MClassCharacterIdDirectory::Instance().UserMasterClass.Clear();
    Open(201);
    MasterClassUI* card = Card(290);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card, "InfoBlock/LevelInfoBlock/LevelProgress"), "<color=#e5484d>4</color> / 5");
    EXPECT_TRUE(card->gameObject()->Find("InfoBlock/LevelInfoBlock/RedCircleImage")->activeSelf());
    EXPECT_EQ(Text(Card(202), "InfoBlockNextToMc/DescriptionInfoBlock/Label"), "Healthy fast food. Level 1");
    // Level 201 is not begun here, so its price is its full 10 minutes.
    EXPECT_EQ(Text(Card(201), "FastLearnBtn/Price"), "10");
    EXPECT_EQ(Text(Card(201), "ExpText"), "+50");
}

TEST_F(MasterClassPanel, AGuidedOpeningShowsOnlyTheFirstCardAndReportsNoVisit) {
    std::vector<std::string> visits;
    // The link is process-wide and the lambda below refers to a local vector, so the old link has
    // to be put back before the test ends.
    auto saved = FeatureLinks::Get().Viziting;
    FeatureLinks::Get().Viziting = [&](const std::string& scene, bool) { visits.push_back(scene); };
    // Level 202 is asked for, yet a guided opening leaves only the first card, 201, active. The
    // other card is still built, just hidden.
    panel->OpenMasterClass(202, true);
    world.kit.Frame();
    EXPECT_TRUE(Card(201)->gameObject()->activeSelf());
    EXPECT_FALSE(Card(202)->gameObject()->activeSelf());
    EXPECT_TRUE(visits.empty());
    panel->OpenMasterClass(202, false);
    world.kit.Frame();
    EXPECT_TRUE(Card(202)->gameObject()->activeSelf());
    FeatureLinks::Get().Viziting = saved;
    // Exactly one visit, from the unguided opening.
    EXPECT_EQ(visits, std::vector<std::string>{"scene_profile_master_classes"});
    // A level the catalogue lacks opens nothing.
    panel->gameObject()->SetActive(false);
    panel->OpenMasterClass(999, false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Asks CanStudy directly, with no card or button involved, so the rules are shown to hold without
// the interface's locks.
TEST_F(MasterClassPanel, StudyRefusalsAreTheLogicsOwnNotOnlyTheLocks) {
    struct Case {
        const char* name;
        int playerLevel;
        std::vector<MCTrainingModel::Data> records;
        int id;
        bool allowed;
    };
    // The level of 20 keeps the player's level from being the cause where a running or unfinished
    // level is tested, as 99 does for the unknown id. Level 202 is refused at player level 10 and
    // allowed at 15, with the same finished level before it.
    const Case cases[] = {
        {"level 1, nothing studied", 1, {}, 201, true},
        {"another level runs", 20, {world.Begun(204, 10)}, 201, false},
        {"previous level not finished", 20, {}, 202, false},
        {"previous level running", 20, {world.Begun(201, 10)}, 202, false},
        {"previous level finished, player level too low", 10, {world.Ended(201)}, 202, false},
        {"previous level finished", 15, {world.Ended(201)}, 202, true},
        {"already studied", 1, {world.Ended(201)}, 201, false},
        {"not in the catalogue", 99, {}, 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAssetManagement::Instance().PlayerLevel = c.playerLevel;
        MClassCharacterIdDirectory::Instance().UserMasterClass.Clear();
        for (const auto& record : c.records) world.Put(record);
        EXPECT_EQ(MasterClassLogicBtn::CanStudy(c.id), c.allowed);
    }
}

TEST_F(MasterClassPanel, StudyStartsLocallyReRendersAndReportsTheStart) {
    Open(201);
    world.kit.http->Answer("startUserMasterClass", R"({"status":1})");
    // Only requests caused by the button press should be counted.
    world.kit.http->sent.clear();
    Card(201)->StudyBtn->Invoke();
    world.kit.Run(0.2);
    ASSERT_NE(Record(201), nullptr);
    EXPECT_TRUE(Record(201)->is_training_begin());
    EXPECT_EQ(Record(201)->training_seconds, 0);
    // The card is looked up again, because the press renders the panel anew.
    EXPECT_TRUE(Card(201)->StudyStateBlock->activeSelf());
    ASSERT_EQ(world.kit.http->Of("startUserMasterClass").size(), 1u);
    // The server's status of 1 takes the start out of the queue.
    EXPECT_FALSE(Queues().Starts().IsUnsent(201));
    // Running though its training_seconds is 0: no second level starts.
    MClassLoad::AddDictionaryMClassData({ExtraLevel(290, 29, 1, 1, 10)}, 2);
    // Level 290 would otherwise be free to start, so the refusal comes from 201. A level counts as
    // running because it has begun and not ended, whatever seconds are stored.
    EXPECT_FALSE(MasterClassLogicBtn::CanStudy(290));
}

TEST_F(MasterClassPanel, FastLearningChargesAndGrantsOnceAndReportsTheEnd) {
    auto& assets = PlayerAssetManagement::Instance();
    assets.PlayerDiamonds = 10;
    // Begun 475 s ago out of 600 s, so 125 s are left and the price is 3 diamonds.
    world.Put(world.Begun(201, 600 - 125));
    Queues().ChangesSaveMClas(201, true);
    world.kit.http->Answer("completeUserMasterClass", R"({"status":1})");
    Open(201);
    MasterClassLogicBtn logic(panel, nullptr);
    logic.FastLearned(201);
    logic.FastLearned(201);  // a second press of an old confirmation
    world.kit.Run(0.2);
    // 10 - 3 = 7 and 50 experience show a single charge and a single grant: the second press finds
    // the level ended and does nothing.
    EXPECT_EQ(assets.PlayerDiamonds, 7);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, 50);
    EXPECT_TRUE(Record(201)->is_training_end());
    EXPECT_EQ(world.kit.http->Of("completeUserMasterClass").size(), 1u);
    EXPECT_FALSE(Queues().Ends().IsUnsent(201));
    EXPECT_EQ(Card(201), nullptr);  // the panel re-rendered without it
    EXPECT_NE(Card(202), nullptr);
}

TEST_F(MasterClassPanel, FastLearningANewLevelWhoseStartIsRefusedKeepsBothReportsQueued) {
    auto& assets = PlayerAssetManagement::Instance();
    assets.PlayerDiamonds = 10;
    world.kit.http->Answer("startUserMasterClass", R"({"status":0})");
    // No panel is passed, so fast learning must work without one. The level was never begun: it is
    // started and ended in one go at the full price of 10, which uses up all the diamonds.
    MasterClassLogicBtn().FastLearned(201);
    world.kit.Run(0.2);
    // The local result stands although the server refuses the start: the charge, the experience
    // and the finished record all remain.
    EXPECT_EQ(assets.PlayerDiamonds, 0);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, 50);
    ASSERT_NE(Record(201), nullptr);
    EXPECT_TRUE(Record(201)->is_training_end());
    // The end is not sent while the start of the same level has not been accepted; both reports
    // wait in the queues.
    EXPECT_TRUE(world.kit.http->Of("completeUserMasterClass").empty());
    EXPECT_TRUE(Queues().Starts().IsUnsent(201));
    EXPECT_TRUE(Queues().Ends().IsUnsent(201));
    // Too few diamonds: nothing changes.
    MasterClassLogicBtn().FastLearned(204);
    // With 0 diamonds left, the purchase must stop before a record is made, not only before the
    // charge.
    EXPECT_EQ(Record(204), nullptr);
}

TEST_F(MasterClassPanel, FinishedLevelsOfALifestyleAddUp) {
    MClassLoad::AddDictionaryMClassData({ExtraLevel(290, 29, 1, 1, 10, 20), ExtraLevel(291, 29, 2, 1, 10, 30),
                                         ExtraLevel(292, 29, 3, 1, 10, 40)},
                                        2);
    for (int id : {290, 291}) {
        auto record = world.Ended(id);
        // The record carries its own money value, so it is set to match the catalogue row.
        record.money = id == 290 ? 20 : 30;
        world.Put(record);
    }
    auto running = world.Begun(292, 10);
    running.money = 40;
    world.Put(running);
    // The argument is the lifestyle. The result is the sum 20 + 30 = 50 and not the larger of the
    // two, and the running level's 40 is left out. A lifestyle with no finished level gives 0.
    EXPECT_FLOAT_EQ(MClassOpenPanel::GetMaxCategoryMClass(1).Money, 50);
    EXPECT_FLOAT_EQ(MClassOpenPanel::GetMaxCategoryMClass(5).Money, 0);
}

class MasterClassCompletion : public MasterClassPanel {
 protected:
    // The frame lets the component's start run, and that start loads the stored trainings. Records
    // a test puts in beforehand must therefore be saved first, or be put in after this call.
    EntryUpdateMasterClass* Check() {
        auto* object = lp::GameObject::Create("Check");
        auto* check = object->AddComponent<EntryUpdateMasterClass>();
        world.kit.Frame();
        return check;
    }
    // Gives the id of the level that ended, 0 when none was due, or -1 when the task did not
    // finish in time.
    int EndNow(EntryUpdateMasterClass& check) {
        int ended = -1;
        // The pointers are passed as parameters because a coroutine's frame keeps copies of those,
        // while captures would live in the lambda object, which is gone after this statement. The
        // task writes to the local variable ended, so it has to finish within the run below.
        lp::Spawn([](EntryUpdateMasterClass* c, int* out) -> lp::Task<void> {
            *out = co_await c->EndDueLevel();
        }(&check, &ended));
        world.kit.Run(0.1);
        return ended;
    }
};

TEST_F(MasterClassCompletion, ALevelDueWhileClosedEndsOnceWithItsExperience) {
    MClassLoad::AddDictionaryMClassData({ExtraLevel(290, 29, 1, 1, 90)}, 2);
    // 91 minutes of a 90-minute study, and below it 11 minutes of a 10-minute one: both are just
    // overdue.
    world.Put(world.Begun(290, 91 * 60));
    world.Put(world.Begun(201, 11 * 60));
    MasterClassSaveSystemLocal::SaveData();
    world.kit.http->Answer("completeUserMasterClass", R"({"status":1})");
    EntryUpdateMasterClass& check = *Check();  // its start loads the stored trainings
    // Each call ends at most one level, so two due levels take two calls and a third finds
    // nothing. Level 290 comes first because its record was put in first, although its id is
    // higher.
    EXPECT_EQ(EndNow(check), 290);             // table order
    EXPECT_EQ(EndNow(check), 201);
    EXPECT_EQ(EndNow(check), 0);
    // 50 for level 201 and 70 for the extra level, each granted once.
    EXPECT_DOUBLE_EQ(PlayerAssetManagement::Instance().PlayerExperience, 50 + 70);
    EXPECT_EQ(world.kit.http->Of("completeUserMasterClass").size(), 2u);
    EXPECT_FALSE(Queues().Ends().IsUnsent(290));
    // The end is stored.
    MCLoadUserData().LoadLocalUserData();
    EXPECT_TRUE(Record(290)->is_training_end());
}

TEST_F(MasterClassCompletion, NothingEndsBeforeTheLoadNorAPlaceholderStartNorARunningLevel) {
    EntryUpdateMasterClass& check = *Check();
    world.Put(world.Begun(201, 11 * 60));
    // False holds the completion check back and true lets it work, whatever the name suggests. The
    // flag is static, so it is set to true again for the rest of the test.
    MCLoadUserData::IsLoadingData = false;
    EXPECT_EQ(EndNow(check), 0);
    MCLoadUserData::IsLoadingData = true;
    auto placeholder = world.Begun(201, 0);
    // A start in year 1 would make any level long overdue if it were taken as real, so it has to
    // count as no start at all.
    placeholder.training_begin = "0001-01-01 00:00:00";
    world.Put(placeholder);
    world.Put(world.Begun(204, 60));
    EXPECT_EQ(EndNow(check), 0);
    EXPECT_FALSE(Record(201)->is_training_end());
    // Level 204 had run for 1 minute and now has 26, which is enough to end it; 201 with its
    // placeholder start is still passed over.
    world.clock->Advance(25 * 60.0);
    EXPECT_EQ(EndNow(check), 204);
}

TEST_F(MasterClassCompletion, ARefusedEndStaysLocalAndQueued) {
    world.kit.http->Answer("completeUserMasterClass", R"({"status":0})");
    EntryUpdateMasterClass& check = *Check();
    world.Put(world.Begun(201, 11 * 60));
    EXPECT_EQ(EndNow(check), 201);
    // A refusal does not undo the local end; the report just stays queued.
    EXPECT_TRUE(Record(201)->is_training_end());
    EXPECT_TRUE(Queues().Ends().IsUnsent(201));
}

TEST_F(MasterClassCompletion, TheTimerOnlyKeepsTheSecondsToGoAfterTheServerLoad) {
    auto* timer = lp::GameObject::Create("Timer")->AddComponent<UpdateTimerMc>();
    MClassLoad::AddDictionaryMClassData({ExtraLevel(290, 29, 1, 1, 10)}, 2);
    world.Put(world.Begun(201, 100));
    world.Put(world.Begun(290, 700));
    timer->UpdateTimeMc();
    // Before the server load the timer writes nothing, although 100 s have already passed.
    EXPECT_EQ(Record(201)->training_seconds, 0);
    GetPlayerDataFromServer().MasterClassData(true);
    timer->UpdateTimeMc();
    // 600 - 100 = 500 seconds to go.
    EXPECT_EQ(Record(201)->training_seconds, 500);
    // 600 - 700 would be negative, so the value stops at 0. The timer does not end the level; that
    // is left to the completion check.
    EXPECT_EQ(Record(290)->training_seconds, 0);
    EXPECT_FALSE(Record(290)->is_training_end());
    // Removed so that the stored key does not carry over into a later test.
    PlayerPrefsSafe::DeleteKey("Get_User_Master_Class_Form_Server");
}

}  // namespace

namespace {

TEST_F(MasterClassPanel, TheQuestGuidancePointsAtTheTargetsStudyButtonOnlyOnAnUnguidedOpening) {
    lp::GameObject::Create("Host")->AddComponent<StartCoroutinesConst>();
    HelpMclass* help = panel->_helpMclass.get();
    ASSERT_NE(help, nullptr);
    // A missing card or a missing arrow object counts as not pointed at, so the same test serves
    // rows that never had an arrow.
    auto arrow = [&](int id) {
        MasterClassUI* card = Card(id);
        lp::GameObject* object =
            card ? card->StudyBtn->gameObject()->Find(HelpMclass::IndexArrowImageBlock) : nullptr;
        return object != nullptr && object->activeSelf();
    };
    struct Case {
        const char* what;
        int target;
        bool guided;
        int pointed;  // 0: none
    };
    // The panel is opened for 201 throughout, so an arrow on 202 follows the stored target and not
    // the opened level. The last case has the same target and differs only in the guided flag,
    // which keeps the arrow away.
    const Case cases[] = {
        {"the target's row", 202, false, 202},
        {"no target", 0, false, 0},
        {"a target without a row", 999, false, 0},
        {"the tutorial's guided opening", 202, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target has to be set before every opening, because closing the panel clears it.
        help->ChangesFindMClass(c.target);
        panel->OpenMasterClass(201, c.guided);
        // After 1.2 s there must be no arrow yet; 0.4 s later, at 1.6 s, it must be there. A
        // longer delay before the arrow would need both waits adjusted.
        world.kit.Run(1.2);
        EXPECT_FALSE(arrow(201) || arrow(202)) << "the list scrolls first";
        world.kit.Run(0.4);
        // All three rows are checked, so an arrow on a wrong row fails as well as a missing one.
        for (int id : {201, 202, 203}) EXPECT_EQ(arrow(id), id == c.pointed) << id;
        panel->gameObject()->SetActive(false);
        // Closing resets the target to 0, so an old quest target cannot point again at the next
        // opening.
        EXPECT_EQ(help->_findMClass, 0);
    }
}

}  // namespace
