// The use rule, the buy and sell tests, activation with its queued reports, and the purchase and
// sale flows against scripted server answers.
#include <gtest/gtest.h>

#include "PropertyWorld.h"
#include "platform/time/Spawn.h"

namespace {

using namespace proptest;

// Checks the rules for using, buying and selling an item, then runs activations and trades against
// scripted answers. The outcome is read in three places: the stored report queue, the requests
// sent and the owned table, each through a small helper. An activation changes the owned table and
// queues a report for the new item and for those it replaces; an accepted report leaves the queue,
// a refused one waits for the resend pass. Tests that read the snackbar or rely on the home scene
// must call world.Build() first.
std::vector<std::pair<int, int>> Queued() {
    std::vector<std::pair<int, int>> out;
    for (const auto& [id, record] : SaveActivePropertyInServer::LoadServerData())
        out.emplace_back(id, record.active);
    return out;
}

// The (property, active) pairs sent with "setUserPropertyActive", in order.
std::vector<std::pair<int, int>> Reports(const lp::RecordingTransport& http) {
    // std::stoi throws on a missing or non-numeric field, so a malformed report fails the test
    // instead of reading as 0.
    std::vector<std::pair<int, int>> out;
    for (const auto& sent : http.SentFor("setUserPropertyActive"))
        out.emplace_back(std::stoi(sent.form.Get("property_id")), std::stoi(sent.form.Get("active")));
    return out;
}

// Returns -1 for an item that is not owned, which keeps "sold" or "never bought" apart from 0,
// owned but inactive.
int ActiveOf(int id) {
    const auto* owned = PropertyDirectory::Instance().UserProperty.Find(id);
    return owned ? owned->active : -1;
}

class PropertyLogic : public ::testing::Test {
 protected:
    // The world member is constructed before SetUp runs, so the catalogue is filled with the world
    // already in place.
    void SetUp() override { LoadProperty::Fill(Catalogue()); }
    // Advances a fixed number of frames and does not wait for the task's end; a flow with
    // follow-up requests needs a larger count.
    void Run(lp::Task<void> task, int frames = 5) {
        lp::Spawn(std::move(task));
        world.game.RunFrames(frames);
    }
    PropertyWorld world{false};
};

// IdError tells the refusals apart: 1 means no finished training for the item's type, 2 means the
// category's active skill is using another type, and 0 goes with a permitted item.
TEST_F(PropertyLogic, TheUseRule) {
    struct Training {
        int lifestyle;
        bool finished;
        bool active;
    };
    struct Case {
        const char* what;
        std::vector<Training> trainings;
        std::vector<std::pair<int, int>> owned;  // (id, active)
        int item;
        CheckSelectedData expected;
    };
    // The two cases for item 8 differ only in item 2 being in use. With it the verdict is {false,
    // 2}, without it {true, 0}, so an active skill blocks another type only once it has an item in
    // use.
    const Case cases[] = {
        {"no training", {}, {}, 1, {false, 1}},
        {"a running training does not count", {{kCarLife, false, true}}, {}, 1, {false, 1}},
        {"a finished one of another type", {{kFlatLife, true, false}}, {}, 1, {false, 1}},
        {"a finished one of the type", {{kCarLife, true, false}}, {}, 1, {true, 0}},
        {"the active skill uses this type", {{kCarLife, true, true}}, {{2, 1}}, 1, {true, 0}},
        {"the category's active skill uses another type",
         {{kCarLife, true, true}, {kFlyLife, true, false}},
         {{2, 1}},
         8,
         {false, 2}},
        {"the active skill has no item yet",
         {{kCarLife, true, true}, {kFlyLife, true, false}},
         {},
         8,
         {true, 0}},
        {"another category does not matter",
         {{kFlatLife, true, true}, {kCarLife, true, false}},
         {{11, 1}},
         1,
         {true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both directories are singletons, so a previous case's trainings and items would
        // otherwise count in this one.
        LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
        PropertyDirectory::Instance().UserProperty.Clear();
        for (const auto& t : c.trainings) SetTraining(t.lifestyle, t.finished, t.active);
        for (const auto& [id, active] : c.owned) Own(id, active);
        const auto verdict =
            PropertyFindUsing::CheckActiveSkill(PropertyDirectory::Instance().PropertyData.At(c.item));
        EXPECT_EQ(verdict.IsSelected, c.expected.IsSelected);
        EXPECT_EQ(verdict.IdError, c.expected.IdError);
    }
}

TEST_F(PropertyLogic, TheSellTest) {
    struct Case {
        const char* what;
        bool skillActive;
        std::vector<std::pair<int, int>> owned;
        int item;
        bool sellable;
    };
    // With the skill active, item 1 can go only if it is inactive and another item of its
    // lifestyle remains: {1,0},{2,1} passes, while {1,0} alone or beside item 11 fails. Without an
    // active skill even the item in use can be sold.
    const Case cases[] = {
        {"not owned", false, {}, 1, false},
        {"no active skill of its lifestyle", false, {{1, 1}}, 1, true},
        {"the active item of the active skill", true, {{1, 1}, {2, 0}}, 1, false},
        {"an inactive one with another item of the lifestyle", true, {{1, 0}, {2, 1}}, 1, true},
        {"an inactive one alone", true, {{1, 0}}, 1, false},
        {"another lifestyle's item does not count", true, {{1, 0}, {11, 1}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
        PropertyDirectory::Instance().UserProperty.Clear();
        // The training is finished in every case; only whether the skill is active varies.
        SetTraining(kCarLife, true, c.skillActive);
        for (const auto& [id, active] : c.owned) Own(id, active);
        EXPECT_EQ(PropertyTrade::CheckSellElement(PropertyDirectory::Instance().PropertyData.At(c.item)),
                  c.sellable);
    }
}

TEST_F(PropertyLogic, TheBuyTestLetsOneUnitShortThrough) {
    auto& assets = PlayerAssetManagement::Instance();
    const auto& catalogue = PropertyDirectory::Instance().PropertyData;
    struct Case {
        int money;
        int diamonds;
        int item;
        bool passes;
        int popups;
    };
    // The currencies behave differently: money passes at 2999 and fails at 2998 with a popup,
    // while diamonds pass at 150 and fail at 149 without one.
    const Case cases[] = {
        {3000, 0, 1, true, 0}, {2999, 0, 1, true, 0}, {2998, 0, 1, false, 1},
        {0, 150, 4, true, 0},  {0, 149, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " money, " + std::to_string(c.diamonds) + " diamonds");
        // The counter belongs to the world shared by all cases, so it is reset to make the
        // expected popups a count per case.
        world.missingMoney = 0;
        assets.PlayerMoney = c.money;
        assets.PlayerDiamonds = c.diamonds;
        EXPECT_EQ(PropertyTrade::CheckBuyProperty(catalogue.At(c.item)), c.passes);
        EXPECT_EQ(world.missingMoney, c.popups);
    }
}

TEST_F(PropertyLogic, TheQueueKeepsOneReportPerPropertyAndDropsOnlyTheValueAnswered) {
    // The last text is well formed and holds an entry, but its isSave of true keeps it out of the
    // loaded queue.
    for (const char* stored :
         {"", "{}", "not json", R"({"Items":[{"propertyId":3,"active":1,"isSave":true}]})"}) {
        PlayerPrefsSafe::SetString(SaveActivePropertyInServer::PROPERTY_ACTIVE_IN_SERVER, stored);
        EXPECT_TRUE(Queued().empty()) << stored;
    }
    PlayerPrefsSafe::SetString(SaveActivePropertyInServer::PROPERTY_ACTIVE_IN_SERVER, "");
    SaveActivePropertyInServer::AddSaveData(1, 1);
    SaveActivePropertyInServer::AddSaveData(2, 0);
    SaveActivePropertyInServer::AddSaveData(1, 0);  // newer: replaces, goes last
    EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}}));
    // Removal matches the id and the value. By id alone, a late answer to the activation would
    // discard the newer deactivation and the server would never hear of it.
    SaveActivePropertyInServer::DelElement(1, 1);  // an older answer: the newer report stays
    EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}}));
    SaveActivePropertyInServer::DelElement(1, 0);
    EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(PropertyLogic, ActivationReportsTheNewItemAndEveryItemItReplaces) {
    SetTraining(kCarLife, true, false);
    // Loaded data may hold two active items of a division; both are replaced.
    Own(1, 1);
    Own(11, 1);
    Own(2, 1);
    Own(4, 0);
    // Holding the answers keeps all three reports in the queue long enough to compare them; an
    // accepted one would already have left it.
    world.http->Hold("setUserPropertyActive");
    EXPECT_TRUE(PropertyButton::SelectedPropertyInNotClass(4));
    world.game.RunFrames(3);
    EXPECT_EQ(ActiveOf(4), 1);
    EXPECT_EQ(ActiveOf(1), 0);
    EXPECT_EQ(ActiveOf(2), 0);
    EXPECT_EQ(ActiveOf(11), 1);  // the other division stays
    // The new item is reported first, then the replaced ones in the order they were owned. Item 11
    // is unchanged, so it has no report.
    EXPECT_EQ(Reports(*world.http), (std::vector<std::pair<int, int>>{{4, 1}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{4, 1}, {1, 0}, {2, 0}}));
    // Stored at once, so a restart keeps the choice.
    PropertyDirectory::Instance().UserProperty.Clear();
    LoadUserProperty().LoadLocalUserData();
    // The table was emptied just before, so this 1 can only come from the stored copy.
    EXPECT_EQ(ActiveOf(4), 1);

    world.http->ReleaseHeld();
    world.game.RunFrames(3);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(PropertyLogic, ARefusedReportWaitsForTheResendPass) {
    SetTraining(kCarLife, true, false);
    Own(2, 0);
    // The refusal serves one request only: the activation's own report uses it up, and the resend
    // below gets the usual answer, which clears the queue.
    world.http->AnswerOnce("setUserPropertyActive", R"({"status":0})");
    EXPECT_TRUE(PropertyButton::SelectedPropertyInNotClass(2));
    world.game.RunFrames(3);
    EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{2, 1}}));
    Run(UpdateServerInActiveProperty::ResendPass());
    EXPECT_EQ(Reports(*world.http).size(), 2u);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(PropertyLogic, TheHomeSceneResendsTheQueueEveryTwentySeconds) {
    world.Build();
    // Queued directly, without an activation, so no request goes out at once and the first one
    // seen must come from the timer.
    SaveActivePropertyInServer::AddSaveData(2, 1);
    world.http->AnswerOnce("setUserPropertyActive", R"({"status":0})");
    // 19 s stay short of the first pass, 2 more reach 21 s and trigger it, and a further 20 reach
    // 41 s, past the second. The first pass therefore comes after a full interval, not at the
    // start.
    world.game.Run(19);
    EXPECT_EQ(world.http->CountFor("setUserPropertyActive"), 0);
    world.game.Run(2);
    EXPECT_EQ(Reports(*world.http), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{2, 1}}));
    world.game.Run(20);
    EXPECT_EQ(Reports(*world.http).size(), 2u);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(PropertyLogic, ARefusedActivationSaysWhyAndChangesNothing) {
    world.Build();
    Own(1, 0);
    // No training is set yet, so this meets the first refusal; the activation further down meets
    // the second, since the car skill is active with item 2 in use.
    EXPECT_FALSE(PropertyButton::SelectedPropertyInNotClass(1));
    world.game.RunFrames(2);
    EXPECT_EQ(ActiveOf(1), 0);
    EXPECT_EQ(world.SnackbarText(), "To use this property, first learn a skill that needs it");
    EXPECT_EQ(world.http->CountFor("setUserPropertyActive"), 0);

    SetTraining(kCarLife, true, true);
    SetTraining(kFlyLife, true, false);
    Own(2, 1);
    Own(8, 0);
    EXPECT_FALSE(PropertyButton::SelectedPropertyInNotClass(8));
    world.game.RunFrames(2);
    EXPECT_EQ(
        world.SnackbarText(),
        "You can't switch this property: the active skill of its category uses property of another type");
}

TEST_F(PropertyLogic, APurchaseAddsTheItemAndActivatesItWhereTheRuleAllows) {
    world.Build();
    // The skill is learned but not active, which is enough for the bought item to be put in use at
    // once.
    SetTraining(kCarLife, true, false);
    world.http->Answer("buyUserProperty", R"({"status":1})");
    Run(PropertyTrade::Buy(2));
    EXPECT_EQ(ActiveOf(2), 1);
    EXPECT_EQ(Reports(*world.http), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_GE(world.http->CountFor("getUserServerSideOperations"), 1);

    // The helicopter is refused by the rule: owned inactive, and the snackbar says why.
    Run(PropertyTrade::Buy(8));
    // The purchase stands although the activation was refused.
    EXPECT_EQ(ActiveOf(8), 0);
    EXPECT_EQ(world.SnackbarText(), "To use this property, first learn a skill that needs it");

    // Refused by the server: nothing changes.
    world.http->Answer("buyUserProperty", R"({"status":-3})");
    Run(PropertyTrade::Buy(1));
    EXPECT_EQ(ActiveOf(1), -1);
    // The busy mark must drop after a refusal too, or the item would stay locked against another
    // try.
    EXPECT_FALSE(PropertyTrade::IsBusy(1));
}

TEST_F(PropertyLogic, APurchaseRunsOnceAtATime) {
    world.Build();
    // The answer is scripted but held back, which keeps the first purchase under way while the
    // second is tried.
    world.http->Hold("buyUserProperty");
    world.http->Answer("buyUserProperty", R"({"status":1})");
    lp::Spawn(PropertyTrade::Buy(2));
    world.game.RunFrames(2);
    EXPECT_TRUE(PropertyTrade::IsBusy(2));
    // The item is still busy, so this call ends without a request and the count below stays at 1.
    lp::Spawn(PropertyTrade::Buy(2));
    world.game.RunFrames(2);
    EXPECT_EQ(world.http->CountFor("buyUserProperty"), 1);
    world.http->ReleaseHeld("buyUserProperty");
    world.game.RunFrames(3);
    EXPECT_FALSE(PropertyTrade::IsBusy(2));
    // No skill has been trained in this test, so the bought item is owned but not in use.
    EXPECT_EQ(ActiveOf(2), 0);
}

TEST_F(PropertyLogic, ATradeWithoutAnAnswerTakesTheServersListAndBookings) {
    world.Build();
    Own(11, 1);
    SaveActivePropertyInServer::AddSaveData(11, 1);
    // A connection error does not tell whether the server booked the purchase, so the outcome has
    // to come from its list.
    world.http->Fail("buyUserProperty", lp::HttpResult::ConnectionError);
    // The server did book it, and knows the flat as inactive: the queued activation stands.
    world.http->Answer("getUserProperty",
                       R"({"status":1,"data":[{"property_id":11,"active":0},{"property_id":2,"active":0}]})");
    // Eight frames instead of five leave room for the list and bookings requests that follow the
    // failed one.
    Run(PropertyTrade::Buy(2), 8);
    EXPECT_EQ(ActiveOf(2), 0);
    EXPECT_EQ(ActiveOf(11), 1);
    EXPECT_GE(world.http->CountFor("getUserServerSideOperations"), 1);

    // A sale without an answer that the server did not make keeps the item.
    world.http->Fail("sellUserProperty", lp::HttpResult::ConnectionError);
    // The list scripted above still names item 2, so after the failed sale the item is kept.
    Run(PropertyTrade::Sell(2), 8);
    EXPECT_EQ(ActiveOf(2), 0);
}

TEST_F(PropertyLogic, SalesTakeOnlyWhatTheRulesAllow) {
    world.Build();
    world.http->Answer("sellUserProperty", R"({"status":1})");
    SetTraining(kCarLife, true, true);
    Own(1, 1);
    Own(4, 0);
    Run(PropertyTrade::Sell(1));  // the active skill's only car
    EXPECT_EQ(ActiveOf(1), 1);
    EXPECT_EQ(world.SnackbarText(), "You can't sell this property while an active skill uses it");
    Run(PropertyTrade::Sell(4));  // bought for diamonds: never sent
    // Still 0 after both attempts: the refusals are decided before any request is made.
    EXPECT_EQ(world.http->CountFor("sellUserProperty"), 0);
    // Inactive while item 1 stays in use, which is the combination the sell rule allows.
    Own(2, 0);
    Run(PropertyTrade::Sell(2));
    // A sold item leaves the owned table altogether; it is not merely set inactive.
    EXPECT_EQ(ActiveOf(2), -1);
    EXPECT_EQ(world.http->CountFor("sellUserProperty"), 1);
}

}  // namespace
