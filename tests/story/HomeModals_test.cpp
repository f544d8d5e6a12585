// The home screen's shared modals, healing sheet and low-assets alert, built by the home scene:
// the diamond confirmation and its back-out, the missing-resource popups, the purchase checks
// and the alarm's thresholds.

#include <memory>
#include <string>
#include <vector>

#include "core/HomePanels.h"
#include "core/Language.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/SliderPanel.h"
#include "core/SurvivingServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/NullAudio.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"
#include "player/ShopSwitchingCurrency.h"
#include "story/ControllerCritActivePlayer.h"
#include "story/HealthPanel.h"
#include "story/LinkPopupNoPlayerResource.h"
#include "story/OffDiamondsConfirmModal.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;

// The trailing slash matters: Sheet, SheetOpen and the button lookups append a window's name
// directly to this prefix.
constexpr const char* kPopups = "HomeModals/LinkPopupNoPlayerResource/";

// Every test starts in a freshly loaded home scene with money, health and the stored tutorial step
// set so that nothing starts by itself. The tests then drive the modals directly or through their
// buttons, and move time on with game().Run, because the sheets and pulses need play time to open,
// close or end. What happened is read back from the recorders: visits for screens, healed for
// amounts and the audio's list for clips.
class HomeModalsTest : public StoryTest {
 protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The healer link is replaced by a recorder, so a test sees the amount really applied,
        // which can be less than the package offers when health reaches 100.
        PlayerLinks::Get().CalculateHealer = [this](float healed) { this->healed.push_back(healed); };
        audio = std::make_shared<lp::NullAudio>();
        audio->AddClip("sx_alarm");
        audio->AddClip("sx_heal");
        lp::Services::SetAudio(audio);
        // These values keep the low-assets alarm quiet while the scene opens: 50000 is far above
        // the 2500 money limit and 100 far above the health limit of 15. They are set before the
        // load, so the home scene never sees other assets.
        Assets(50000, 0, 100);
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        // Past the tutorial: after a test that left the load flags set, its first step would
        // leave the home scene for a thought scene at once.
        PlayerPrefsSafe::SetString("MemoryLastStep", "finish");
        // The scene with the surviving services is loaded before the home scene, so they already
        // exist when the home scene is built. The same scene serves later as a place to go when a
        // test has to end the home scene.
        lp::SceneManager::Register("Survivors", [] { BuildSurvivingServices(); });
        game().LoadScene("Survivors");
        game().LoadScene("HomeScene");
        // The pointers can be fetched only now, since the home scene creates these components.
        // They do not own anything and are good for as long as that scene and that copy live.
        confirm = OffDiamondsConfirmModal::Instanse.get();
        popups = LinkPopupNoPlayerResource::Instance.get();
        healing = Component<HealthPanel>("HomePanels/HealingPanel");
        alert = Component<ControllerCritActivePlayer>("HomeModals/CritActivePlayer");
        // A fatal assertion in SetUp keeps the test body from running, so the tests may use the
        // four pointers without checking them again.
        ASSERT_NE(confirm, nullptr);
        ASSERT_NE(popups, nullptr);
        ASSERT_NE(healing, nullptr);
        ASSERT_NE(alert, nullptr);
    }

    // Writes the player's values straight into the shared instance, past every purchase check, so
    // a table row can set up any balance. Health is a double because rows such as 15.1 and 99.5
    // test the fraction.
    static void Assets(int money, int diamonds, double health) {
        auto& assets = PlayerAssetManagement::Instance();
        assets.PlayerMoney = money;
        assets.PlayerDiamonds = diamonds;
        assets.PlayerHealth = health;
    }
    bool ConfirmationOpen() { return confirm->GetComponent<OpenPopupAnimation>()->IsOpenInfo(); }
    // Expects the bare name of a popup window below kPopups, not a full path. The sheet is a child
    // of the window, at the place that the common panel shell gives it.
    SliderPanel* Sheet(const std::string& window) {
        return Component<SliderPanel>(kPopups + window + "/" + HomePanelShell::kSheetPath);
    }
    // Both conditions are needed: the window object must be active and its sheet must be open. The
    // window is asked first, so for an inactive one the sheet is not looked up at all.
    bool SheetOpen(const std::string& window) {
        return game().IsActive(kPopups + window) && Sheet(window)->IsOpen();
    }
    lp::Button* ButtonAt(const std::string& path) { return Component<lp::Button>(path); }
    HealthModel* Package(const std::string& name) {
        return Component<HealthModel>("HomePanels/HealingPanel/" + HomePanelShell::kListPath + "/" + name);
    }
    // Counts the plays of one clip since the last ClearPlayed; each comparison adds 1 or 0. The
    // alarm test relies on the count being cumulative to tell a repeated pulse from a single one.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& played : audio->played()) n += played.clip == clip;
        return n;
    }

    std::shared_ptr<lp::NullAudio> audio;
    OffDiamondsConfirmModal* confirm = nullptr;
    LinkPopupNoPlayerResource* popups = nullptr;
    HealthPanel* healing = nullptr;
    ControllerCritActivePlayer* alert = nullptr;
    std::vector<float> healed;
};

// Having exactly the price is enough here: 10 diamonds for a price of 10 opens the confirmation, 9
// for 10 opens the missing-diamonds popup instead, and a price of 0 opens even with no diamonds.
// The money package in a later test is stricter and refuses an exact match.
TEST_F(HomeModalsTest, TheConfirmationOpensOnlyWithDiamondsEnoughAndRunsTheActionOnOk) {
    struct Row {
        int diamonds, price;
        bool opens;
    };
    for (const Row& row : {Row{10, 10, true}, Row{11, 10, true}, Row{9, 10, false}, Row{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(row.diamonds) + " for " + std::to_string(row.price));
        // Whatever the previous row left open is closed first, and a second passes before the
        // visits are cleared. Otherwise a sheet still closing could be taken for this row's
        // result.
        Sheet("MainNotEnoughDiamondsPopupWindow")->ClosePanel();
        confirm->CloseOffDiamondsConfirmModal();
        game().Run(1);
        visits.clear();
        Assets(50000, row.diamonds, 50);
        int ran = 0;
        EXPECT_EQ(confirm->OpenOffDiamondsConfirmModal([&] { ++ran; }, row.price), row.opens);
        // The check waits for the opening to finish, because both the card and the sheet are
        // animated.
        game().Run(1.1);
        EXPECT_EQ(ConfirmationOpen(), row.opens);
        EXPECT_EQ(SheetOpen("MainNotEnoughDiamondsPopupWindow"), !row.opens);
        if (row.opens) {
            EXPECT_EQ(game().TextOf("HomeModals/OffDiamondsConfirmModal/Card/Title"),
                      "Spend " + std::to_string(row.price) + " diamonds?");
            // No time runs between OK and the checks, so the action and the closing of the
            // confirmation must both happen within the button's own call.
            confirm->_okBtn->Invoke();
            EXPECT_EQ(ran, 1);
            EXPECT_FALSE(ConfirmationOpen());
            EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, row.diamonds);  // the action pays
        } else {
            EXPECT_EQ(ran, 0);
            ASSERT_FALSE(visits.empty());
            EXPECT_EQ(visits.back(), (std::pair<std::string, bool>{"scene_not_enough_diamonds", true}));
        }
    }
}

// The IQ test's retry offer resumes its countdown when the player backs out, once.
TEST_F(HomeModalsTest, BackingOutRunsTheResumeOnceWhicheverCloseButtonAndOnlyForItsOwnConfirmation) {
    // The action passed to the confirmation is empty and spends nothing, so 20 diamonds cover the
    // price of 5 at every one of the openings below.
    Assets(50000, 20, 50);
    lp::Button* cross = ButtonAt("HomeModals/OffDiamondsConfirmModal/Card/CloseBtn");
    lp::Button* cancel = ButtonAt("HomeModals/OffDiamondsConfirmModal/Card/CancelBtn");
    int resumed = 0;
    // An assertion that fails inside this lambda leaves the lambda only, not the test, so the
    // steps after a failed open still run.
    auto open = [&] {
        ASSERT_TRUE(confirm->OpenOffDiamondsConfirmModal([] {}, 5));
        game().Run(1.1);
    };

    open();
    // The resume is handed over after the confirmation has opened, and belongs to that opening
    // alone. Pressing cancel runs it at once, before any time has passed.
    confirm->CLosePanelToIqModal([&] { ++resumed; });
    cancel->Invoke();
    EXPECT_EQ(resumed, 1);
    game().Run(0.6);
    EXPECT_FALSE(ConfirmationOpen());

    // Later confirmations: the same button and the other one only close.
    for (lp::Button* button : {cancel, cross}) {
        // The cancel button comes first because it has just run the resume: a callback still
        // attached to it would raise the count to 2 here. The cross then shows that the other
        // button does not hold one either.
        open();
        button->Invoke();
        game().Run(0.6);
        EXPECT_FALSE(ConfirmationOpen());
    }
    EXPECT_EQ(resumed, 1);

    // A back-out arranged and then confirmed with OK is not carried into the next confirmation.
    open();
    // After OK the confirmation opens again without any time between. If the arranged resume
    // survived the OK or the new opening, the cross would run it and the count would be 2 instead
    // of 1.
    confirm->CLosePanelToIqModal([&] { ++resumed; });
    confirm->_okBtn->Invoke();
    open();
    cross->Invoke();
    EXPECT_EQ(resumed, 1);
}

TEST_F(HomeModalsTest, EachMissingResourcePopupOpensItsSheetAndReportsItsScreen) {
    // The description is null for the popups whose text is not compared. The first two rows open
    // the same window and report the same screen; they differ in the flag they pass and therefore
    // in the text shown.
    struct Row {
        const char* window;
        std::function<void()> open;
        const char* visit;
        const char* description;  // of the free-time popup
    };
    const Row rows[] = {
        {"NotEnoughTimePopupWindow", [&] { popups->OpenNotEnoughTimePopupWindow(true); },
         "scene_not_enough_free_time",
         "This job needs more free time than you have. Free some time: change your lifestyle or finish your "
         "studies."},
        {"NotEnoughTimePopupWindow", [&] { popups->OpenNotEnoughTimePopupWindow(false); },
         "scene_not_enough_free_time",
         "You do not have enough free time for this. Change your lifestyle or wait until your studies end."},
        {"MainNotEnoughIqPopupWindow", [&] { popups->OpenNotEnoughIQPopupWindow(); }, "scene_not_enough_iq",
         nullptr},
        {"MainNotEnoughDiamondsPopupWindow", [&] { popups->OpenNotEnoughDiamondsPopupWindow(); },
         "scene_not_enough_diamonds", nullptr},
        {"MainNotEnoughMoneyPopupWindow", [&] { popups->OpenNotEnoughMoneyPopupWindow(); },
         "scene_not_enough_money", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.visit);
        // The visits are cleared for each row because the whole list is compared below: one
        // opening must report its screen exactly once, not merely report it last.
        visits.clear();
        row.open();
        game().Run(0.6);
        EXPECT_TRUE(SheetOpen(row.window));
        EXPECT_EQ(visits, (std::vector<std::pair<std::string, bool>>{{row.visit, true}}));
        if (row.description) {
            EXPECT_EQ(game().TextOf(kPopups + std::string(row.window) + "/" + HomePanelShell::kListPath +
                                    "/Body/Description"),
                      row.description);
        }
        // Its OK button closes it, and a closed popup leaves nothing shown.
        ButtonAt(kPopups + std::string(row.window) + "/" + HomePanelShell::kListPath + "/Body/Buttons/OkBtn")
            ->Invoke();
        // The closing is animated, so the window becomes inactive only after some play time.
        // Waiting for it also means that the second free-time row shows the text of its own
        // opening, not one left from the first.
        game().Run(1);
        EXPECT_FALSE(game().IsActive(kPopups + std::string(row.window)));
    }
}

TEST_F(HomeModalsTest, TheMoneyAndDiamondPopupsLeadToTheShopOnTheirTab) {
    auto* tabs = Component<ShopSwitchingCurrency>("HomePanels/ShopPanel/Panel/Wrapper/Content/ShopContent");
    ASSERT_NE(tabs, nullptr);
    struct Row {
        const char* window;
        std::function<void()> open;
        bool moneyTab;
    };
    const Row rows[] = {
        {"MainNotEnoughMoneyPopupWindow", [&] { popups->OpenNotEnoughMoneyPopupWindow(); }, true},
        {"MainNotEnoughDiamondsPopupWindow", [&] { popups->OpenNotEnoughDiamondsPopupWindow(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        // The tab is first set to the opposite of the expected one and the shop is hidden, so the
        // checks pass only if the button really switches the tab and opens the panel.
        tabs->_isActiveBlockMoney = !row.moneyTab;
        game().Find("HomePanels/ShopPanel")->SetActive(false);
        row.open();
        game().Run(0.6);
        ButtonAt(kPopups + std::string(row.window) + "/" + HomePanelShell::kListPath +
                 "/Body/Buttons/ToShopBtn")
            ->Invoke();
        game().Run(1);
        EXPECT_FALSE(SheetOpen(row.window));
        EXPECT_TRUE(game().IsActive("HomePanels/ShopPanel"));
        EXPECT_EQ(tabs->_isActiveBlockMoney, row.moneyTab);
    }
}

// The education's start checks reach the popups through the links of the layers below.
TEST_F(HomeModalsTest, FeaturesBelowTheHomeScreenOpenThePopupsThroughTheirLinks) {
    // Both popups are asked for in the same moment and both must be open afterwards: opening one
    // does not close or replace the other.
    ResourcePopupLinks::Get().OpenNotEnoughIQPopupWindow();
    ResourcePopupLinks::Get().OpenNotEnoughTimePopupWindow(false);
    game().Run(0.6);
    EXPECT_TRUE(SheetOpen("MainNotEnoughIqPopupWindow"));
    EXPECT_TRUE(SheetOpen("NotEnoughTimePopupWindow"));
}

TEST_F(HomeModalsTest, TheRegisteredModalsChangeOnlyForANewerCopy) {
    // A Ref is taken because it can be tested after its object is gone. The fixture's raw pointer
    // to the same modal must not be used once the newer copy has taken over.
    lp::Ref<OffDiamondsConfirmModal> first = confirm;
    auto* newer = lp::GameObject::Create("Newer")->AddComponent<OffDiamondsConfirmModal>();
    game().RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(OffDiamondsConfirmModal::Instanse.get(), newer);
    // Destroying the registered copy leaves the registration empty. It does not go back to the
    // first modal, which was itself destroyed when the newer one arrived.
    lp::Destroy(newer->gameObject());
    game().RunFrames(1);
    EXPECT_FALSE(OffDiamondsConfirmModal::Instanse);

    // The home scene's end leaves no registration behind.
    game().LoadScene("Survivors");
    EXPECT_FALSE(LinkPopupNoPlayerResource::Instance);
}

TEST_F(HomeModalsTest, APackageSellsHealthOnlyWhenThePriceCanBePaidAndHealthIsNotFull) {
    struct Row {
        const char* name;
        const char* package;  // MoneyPackage1: 1000 for +10; DiamondPackage: 5 for +100
        int money, diamonds;
        double health;
        int moneyAfter, diamondsAfter;
        double healthAfter;
        std::vector<float> healed;
        const char* popup;  // the missing-resource popup opened, if any
    };
    // Money must exceed the price: 1001 pays 1000 and leaves 1, while exactly 1000 is refused with
    // the popup. Diamonds may equal it: 5 pay 5 and leave 0. The gain is cut at 100 but the price
    // is not reduced, so health 95 with +10 heals 5 and still costs the full 1000. With health
    // already at 100 nothing is paid and no popup opens, although the money would do.
    const Row rows[] = {
        {"full health buys nothing", "MoneyPackage1", 5000, 10, 100, 5000, 10, 100, {}, nullptr},
        {"money above the price", "MoneyPackage1", 1001, 0, 40, 1, 0, 50, {10}, nullptr},
        {"money equal to the price",
         "MoneyPackage1",
         1000,
         0,
         40,
         1000,
         0,
         40,
         {},
         "MainNotEnoughMoneyPopupWindow"},
        {"the heal stops at 100", "MoneyPackage1", 5000, 0, 95, 4000, 0, 100, {5}, nullptr},
        {"diamonds equal to the price", "DiamondPackage", 5000, 5, 30, 5000, 0, 100, {70}, nullptr},
        {"too few diamonds",
         "DiamondPackage",
         5000,
         4,
         30,
         5000,
         4,
         30,
         {},
         "MainNotEnoughDiamondsPopupWindow"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* window : {"MainNotEnoughMoneyPopupWindow", "MainNotEnoughDiamondsPopupWindow"})
            Sheet(window)->ClosePanel();
        // Time is needed for the popups of the previous row to close before this row's purchase,
        // since the last check expects every popup but the named one to be shut.
        game().Run(1);
        healed.clear();
        Assets(row.money, row.diamonds, row.health);
        // The purchase is called directly, so no confirmation is asked even for the diamond
        // package. The button's way through the confirmation has its own test below.
        healing->AddHealth(*Package(row.package));
        game().Run(0.6);
        const auto& assets = PlayerAssetManagement::Instance();
        EXPECT_EQ(assets.PlayerMoney, row.moneyAfter);
        EXPECT_EQ(assets.PlayerDiamonds, row.diamondsAfter);
        EXPECT_DOUBLE_EQ(assets.PlayerHealth, row.healthAfter);
        // A refused purchase must leave the list empty, so the healer may not be called with 0
        // either.
        EXPECT_EQ(healed, row.healed);
        for (const char* window : {"MainNotEnoughMoneyPopupWindow", "MainNotEnoughDiamondsPopupWindow"})
            EXPECT_EQ(SheetOpen(window), row.popup != nullptr && std::string(row.popup) == window) << window;
    }
}

TEST_F(HomeModalsTest, TheDiamondPackageAsksFirstAndTheAdvertHealsNothingWithoutAdverts) {
    // With 8 diamonds and a price of 5, OK must leave 3. Health of 50 leaves room for the heal,
    // which would otherwise be refused as not needed.
    Assets(5000, 8, 50);
    healing->OpenHealthPanel();
    game().Run(0.6);
    healing->_addHealthDiamonds->Invoke();
    game().Run(1.1);
    EXPECT_TRUE(ConfirmationOpen());
    EXPECT_EQ(game().TextOf("HomeModals/OffDiamondsConfirmModal/Card/Title"), "Spend 5 diamonds?");
    // While the question is open nothing has been bought yet; the heal and the payment both follow
    // from OK.
    EXPECT_DOUBLE_EQ(PlayerAssetManagement::Instance().PlayerHealth, 50);
    confirm->_okBtn->Invoke();
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 3);
    EXPECT_DOUBLE_EQ(PlayerAssetManagement::Instance().PlayerHealth, 100);

    // The assets are set back so that a heal from the advert would show: at the 100 reached above,
    // health could not rise any further.
    Assets(5000, 8, 50);
    healing->_adsButton->Invoke();
    game().Run(1);
    EXPECT_DOUBLE_EQ(PlayerAssetManagement::Instance().PlayerHealth, 50);
}

TEST_F(HomeModalsTest, TheCardsShowTheirPricesAndTheSheetTheWholeHealth) {
    const std::string list = "HomePanels/HealingPanel/" + HomePanelShell::kListPath + "/";
    healing->OpenHealthPanel();
    // The health changes after the sheet has opened, so the sheet must follow it while open. The
    // value loses its fraction: 99.5 is shown as 99, so full health is not shown before it is
    // reached. The counter on the home screen rounds instead.
    Assets(5000, 0, 99.5);
    game().Run(0.1);
    EXPECT_EQ(game().TextOf(list + "CurrentHealth/Value"), "99");
    EXPECT_EQ(game().TextOf(list + "MoneyPackage1/AddHealth"), "+10");
    EXPECT_EQ(game().TextOf(list + "MoneyPackage1/Price"), "1,000");
    EXPECT_EQ(game().TextOf(list + "DiamondPackage/Price"), "5");
    EXPECT_EQ(game().TextOf(list + "AdsPackage/AddHealth"), "+15");
    EXPECT_EQ(visits.back(), (std::pair<std::string, bool>{"scene_health", false}));
    // Opening an open sheet reports nothing more.
    visits.clear();
    // The visit is reported on the change from closed to open, so a second call on the open sheet
    // must not add another.
    healing->OpenHealthPanel();
    EXPECT_TRUE(visits.empty());
}

TEST_F(HomeModalsTest, TheAlarmPulsesWhileMoneyOrHealthIsLow) {
    struct Row {
        int money;
        double health;
        bool alarm;
    };
    // The limits themselves count as low: 2500 money and health 15.0 raise the alarm, 2501 and
    // 15.1 do not. A value of exactly 0 raises none, for money as for health, while 1 money does.
    const Row rows[] = {{2500, 100, true}, {2501, 100, false}, {50000, 15.0, true}, {50000, 15.1, false},
                        {0, 50, false},    {50000, 0, false},  {1, 100, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.money) + " money, health " + std::to_string(row.health));
        // The pulse of the previous row is stopped and its flag reset before the new assets are
        // set. A pulse still running would show the red image in a quiet row and delay the first
        // sound of a low one.
        alert->CloseAnimation();
        alert->isAnimation = false;
        Assets(row.money, 0, row.health);
        audio->ClearPlayed();
        game().Run(0.1);
        EXPECT_EQ(alert->RedImage->gameObject()->activeSelf(), row.alarm);
        EXPECT_EQ(Played("sx_alarm"), row.alarm ? 1 : 0);
        game().Run(3.0);  // the pulse ends and starts again while the condition holds
        // The count includes the first pulse. A pulse lasts three seconds, so after 3.1 seconds
        // the second has just begun and the clip has been played twice.
        EXPECT_EQ(Played("sx_alarm"), row.alarm ? 2 : 0);
    }
}

TEST_F(HomeModalsTest, AHealDuringAPulseShowsTheWholeGreenFlash) {
    Assets(2000, 0, 50);
    game().Run(2.0);  // a red pulse is one second from its end
    ASSERT_TRUE(alert->RedImage->gameObject()->activeSelf());
    // Money goes back above the limit before the heal, so that no new red pulse is due later. The
    // package then costs 1000 and lifts health from 50 to 60, far from the health limit.
    Assets(50000, 0, 50);
    healing->AddHealth(*Package("MoneyPackage1"));
    // The images are checked without running any time: the heal itself must take the red image
    // away and start the green one.
    EXPECT_FALSE(alert->RedImage->gameObject()->activeSelf());
    EXPECT_TRUE(alert->GreenImage->gameObject()->activeSelf());
    EXPECT_TRUE(alert->_addHealthParticle->isPlaying());
    EXPECT_EQ(Played("sx_heal"), 1);
    // The red pulse began about 3.5 seconds ago and would have ended by now. Its end must not hide
    // the green flash that replaced it, which is what this wait would reveal.
    game().Run(1.5);  // past the end of the red pulse
    EXPECT_TRUE(alert->GreenImage->gameObject()->activeSelf());
    EXPECT_TRUE(alert->_addHealthParticle->gameObject()->activeSelf());
    game().Run(0.6);  // the particles go after 2 s
    EXPECT_FALSE(alert->_addHealthParticle->gameObject()->activeSelf());
    // About 3.1 seconds after the heal, the green flash is over as well. Red must stay off,
    // because 49000 money and health 60 are both above their limits.
    game().Run(1.0);  // the flash has ended; nothing is low
    EXPECT_FALSE(alert->GreenImage->gameObject()->activeSelf());
    EXPECT_FALSE(alert->RedImage->gameObject()->activeSelf());
}

}  // namespace
