// A random event that comes while the player is busy with the healing sheet, on the booted game's
// home scene against the in-process stand-in server: the event's popup lies wholly over the sheet,
// dims it and takes every tap from the first moment of its fade-in (a tap meant for the sheet
// buys nothing), and it waits while a confirmation is on screen instead of opening over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HomePanels.h"
#include "core/OpenPopupAnimation.h"
#include "core/SliderPanel.h"
#include "goals/RandomEventsGenerator.h"
#include "goals/RandomEventsView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"
#include "player/PlayerAssetManagement.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kPopup = "RandomEventsCanvas/RandomEventsPopup";
const std::string kBlocker = "RandomEventsCanvas/RandomEventsPopupBlocker";
const std::string kHealing = "HomePanels/" + HomePanelNames::HealingPanel;
const std::string kPackages = kHealing + "/" + HomePanelShell::kListPath;
const std::string kConfirmation = "HomeModals/OffDiamondsConfirmModal";

class RandomEventsOverSheetsE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::testing::ResumedPlayer player;
        player.money = 5000;
        player.diamonds = 20;
        player.health = 60;
        player.appearance = "appearance_euroman";
        uid = lp::testing::StartResumedPlayer(game, player);
        ASSERT_FALSE(uid.empty());
        lp::testing::HireJanitor(game, uid, "2026-12-29 10:00:00");
        view = game.Find(kPopup)->GetComponent<ViewActiveEvents>();
        generator =
            game.Find("RandomEventsCanvas/RandomEventsGenerator")->GetComponent<RandomEventsGenerator>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(generator, nullptr);
        ASSERT_TRUE(game.Tap("HomeCanvas/Assets/Health/HealthLink"));
        game.Run(1.5);
        ASSERT_TRUE(HealingIsOpen());
    }

    bool HealingIsOpen() {
        auto* sheet = game.Find(kHealing + "/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>();
        return game.IsActive(kHealing) && sheet->IsOpen();
    }

    // The player's wait is over: the next checks ask the server.
    void EndTheWait() {
        generator->_isFirstEvents = false;
        generator->_rechargeTime = 0;
    }

    // Plays until the event is on screen; false when none comes within `seconds`.
    bool RunUntilEvent(double seconds) {
        for (double waited = 0; !view->IsActiveEvents && waited < seconds; waited += 0.05) game.Run(0.05);
        return view->IsActiveEvents;
    }

    int Offers() {
        return game.server().db().QueryInt("SELECT COUNT(*) FROM random_event_offers").value_or(0);
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.05)};
    std::string uid;
    ViewActiveEvents* view = nullptr;
    RandomEventsGenerator* generator = nullptr;
};

TEST_F(RandomEventsOverSheetsE2E, AnEventOverTheHealingSheetTakesTheSheetsTapsFromItsFirstMoment) {
    auto& assets = PlayerAssetManagement::Instance();
    EndTheWait();
    ASSERT_TRUE(RunUntilEvent(5));
    const int money = assets.PlayerMoney;

    // Through the whole fade-in the sheet below is dimmed and out of reach.
    for (double moment : {0.0, 0.3, 0.4}) {
        game.Run(moment);
        EXPECT_FALSE(game.Tap(kPackages + "/MoneyPackage1"))
            << "the package took a tap at " << moment << " s";
        EXPECT_FALSE(game.Tap("HomeCanvas/Assets/Health/HealthLink"));
        EXPECT_TRUE(game.IsActive(kBlocker)) << "at " << moment << " s";
    }
    auto* dim = game.Find(kBlocker) ? game.Find(kBlocker)->GetComponent<lp::Image>() : nullptr;
    ASSERT_NE(dim, nullptr);
    EXPECT_GT(dim->alpha(), 0.0f);
    EXPECT_EQ(assets.PlayerMoney, money) << "health was bought under the event";
    game.Run(0.5);
    EXPECT_FALSE(game.Tap(kPackages + "/MoneyPackage1"));
    EXPECT_EQ(assets.PlayerMoney, money);
    EXPECT_TRUE(HealingIsOpen());

    // Drawn over the sheet: every part of the healing sheet comes before the event's window.
    std::vector<lp::DrawItem> items;
    lp::UiTree::Collect(items);
    std::size_t lastOfSheet = 0, firstOfWindow = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const lp::GameObject* root = items[i].object;
        while (root->parent() && root->parent()->parent()) root = root->parent();
        if (root->name() == HomePanelNames::HealingPanel) lastOfSheet = i;
        if (root->name() == "RandomEventsPopup" && firstOfWindow == items.size()) firstOfWindow = i;
    }
    EXPECT_LT(lastOfSheet, firstOfWindow);

    // Answered: the popup and its blocker go, and the sheet takes taps again.
    ASSERT_TRUE(game.Tap(kPopup + "/Window/EventBlock/Option0"));
    ASSERT_TRUE(game.Tap(kPopup + "/Window/RewardBlock/RewardButton"));
    EXPECT_FALSE(view->IsActiveEvents);
    game.Run(1);
    EXPECT_FALSE(game.IsActive(kBlocker));
    EXPECT_EQ(OpenPopupAnimation::ShownModal(), nullptr);
    EXPECT_TRUE(game.Tap(kPackages + "/MoneyPackage1"));
}

TEST_F(RandomEventsOverSheetsE2E, AnEventWaitsForTheConfirmationOnScreenAndComesOnceItIsAnswered) {
    ASSERT_TRUE(game.Tap(kPackages + "/DiamondPackage"));
    game.Run(1.5);
    auto* confirmation = game.Find(kConfirmation)->GetComponent<OpenPopupAnimation>();
    ASSERT_TRUE(confirmation->IsOpenInfo());

    EndTheWait();
    game.Run(5);
    EXPECT_FALSE(view->IsActiveEvents) << "the event opened over the confirmation";
    EXPECT_EQ(Offers(), 0);
    EXPECT_TRUE(confirmation->IsOpenInfo());
    EXPECT_EQ(OpenPopupAnimation::ShownModal(), confirmation);

    // The player says no to the diamonds; the event comes at the next checks, the one modal shown.
    ASSERT_TRUE(game.Tap(kConfirmation + "/Card/CancelBtn"));
    ASSERT_TRUE(RunUntilEvent(3));
    EXPECT_EQ(Offers(), 1);
    game.Run(1.2);
    EXPECT_FALSE(confirmation->IsOpenInfo());
    EXPECT_FALSE(game.IsActive(kConfirmation + "Blocker"));
    EXPECT_EQ(OpenPopupAnimation::ShownModal(), view->_popup.get());
    EXPECT_TRUE(HealingIsOpen());
}

}  // namespace
