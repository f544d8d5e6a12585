// The home screen's counters: their texts, the per-minute changes, the once-a-second refresh
// with its catch-up, the language change, the IQ counter's row, and the shop and healing links.

#include <algorithm>
#include <string>
#include <vector>

#include "core/ColorConst.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Culture.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "story/AssetControl.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;

// SetUp prepares the values but loads no scene, so each test chooses when LoadCounters builds the
// counters and what has happened before. AssetControl is wired to bare text objects and recording
// callbacks, and from then on the tests change the shared assets and let time run, without telling
// the control about the change.
class HudCountersTest : public StoryTest {
 protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The expected texts carry group and decimal signs, so they depend on the current culture;
        // it is fixed before any counter is written.
        lp::Culture::SetCurrent(lp::Culture::EnUS());
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        auto& a = assets();
        a.PlayerMoney = 1000;
        a.PlayerDiamonds = 20;
        a.PlayerHealth = 80;
        // A tie on purpose: 7.25 lies exactly between 7.2 and 7.3, and the texts below expect the
        // even tenth, 7.2.
        a.PlayerFreeTime = 7.25;
        a.PlayerLevel = 1;
        a.TotalMoneyValue = 0;
        // This is the change of health per minute, shown beside the counter, not the health
        // itself. TotalMoneyValue does the same for money.
        a.TotalLiveValue = 0.5f;
    }
    static PlayerAssetManagement& assets() { return PlayerAssetManagement::Instance(); }

    // The counters of the home screen with the three links, each of which records its taps.
    void LoadCounters() {
        // The builder runs when the scene is loaded, not here. Its callbacks keep a pointer to the
        // fixture and append to its list, so they must not be called after the test has ended.
        lp::SceneManager::Register("CountersScene", [this] {
            lp::GameObject* canvas = lp::GameObject::Create("Canvas");
            canvas->AddComponent<lp::RectTransform>();
            auto* control = canvas->AddComponent<AssetControl>();
            // Each counter has a CountValue text, but only money and health also get a
            // DynamicCount for the change per minute. The child names are part of the contract,
            // since the texts are looked up by them.
            auto counter = [canvas](const char* name, bool dynamic) {
                lp::GameObject* object = lp::GameObject::Create(name, canvas);
                lp::GameObject::Create("CountValue", object)->AddComponent<lp::Text>();
                if (dynamic) lp::GameObject::Create("DynamicCount", object)->AddComponent<lp::Text>();
                return object;
            };
            control->_moneyObj = counter("Money", true);
            control->_diamondsObj = counter("Diamonds", false);
            control->_healthObj = counter("Health", true);
            control->_timeObj = counter("Time", false);
            control->_iqObj = counter("IQ", false);
            auto link = [canvas](const char* name) {
                return lp::GameObject::Create(name, canvas)->AddComponent<lp::Button>();
            };
            control->_moneyLinkShopButton = link("MoneyLink");
            control->_diamondsLinkShopButton = link("DiamondsLink");
            control->_HealthLinkButton = link("HealthLink");
            // The five callbacks just write down their names, in the order in which the control
            // calls them. They open and hide nothing, so any change to the two sheet objects is
            // the control's own doing.
            control->_openMoneyPanel = [this] { calls.push_back("money"); };
            control->_openDiamondsPanel = [this] { calls.push_back("diamonds"); };
            control->_closeShop = [this] { calls.push_back("close shop"); };
            control->_openHealthPanel = [this] { calls.push_back("health"); };
            control->_closeHealthPanel = [this] { calls.push_back("close health"); };
            control->_openShopObject = lp::GameObject::Create("Shop", canvas);
            control->_healthPanelObject = lp::GameObject::Create("Healing", canvas);
        });
        game().LoadScene("CountersScene");
        control = Component<AssetControl>("Canvas");
    }
    std::string Text(const std::string& path) { return game().TextOf("Canvas/" + path); }
    lp::Color ColorOf(const std::string& path) {
        return game().Find("Canvas/" + path)->GetComponent<lp::Text>()->color();
    }

    AssetControl* control = nullptr;
    std::vector<std::string> calls;
};

TEST(HudCounterTexts, HealthAndFreeTimeRoundHalfToEvenFirst) {
    lp::Culture::SetCurrent(lp::Culture::EnUS());
    const struct {
        double health;
        const char* text;
    } health[] = {{99.96, "100"}, {55.44, "55"}, {55.45, "55"}, {0.04, "0"}, {100, "100"}, {14.99, "15"}};
    // The row 55.45 shows how the tie is settled: rounding it up to 55.5 first would end at 56,
    // while the even tenth 55.4 gives 55. The row 99.96 becomes 100, so this text can read full a
    // little before health is.
    for (const auto& row : health) EXPECT_EQ(AssetControl::HealthText(row.health), row.text) << row.health;
    const struct {
        double time;
        const char* text;
    } time[] = {{7.25, "7.2 <color=#aaadb4>/24</color>"},
                {24, "24 <color=#aaadb4>/24</color>"},
                {0.35, "0.4 <color=#aaadb4>/24</color>"},
                {-3.5, "-3.5 <color=#aaadb4>/24</color>"}};
    // Ties go to the even tenth, down for 7.25 to 7.2 and up for 0.35 to 0.4. A whole value such
    // as 24 gets no decimal, and a negative one keeps its sign.
    for (const auto& row : time) EXPECT_EQ(AssetControl::FreeTimeText(row.time), row.text) << row.time;
    // The same value takes a decimal comma in the Russian culture, so the text must be formatted
    // with the current culture at each call.
    lp::Culture::SetCurrent(lp::Culture::RuRU());
    EXPECT_EQ(AssetControl::FreeTimeText(7.25), "7,2 <color=#aaadb4>/24</color>");
    // The culture is shared by the whole process, so it is put back for the tests that run after
    // this one.
    lp::Culture::SetCurrent(lp::Culture::Invariant());
}

TEST_F(HudCountersTest, TheSceneOpensWithEveryCounterWrittenAndTheChangesOnTheFirstRefresh) {
    // The counters are checked before any time runs: they must be written while the scene opens,
    // without a count up from zero.
    LoadCounters();
    EXPECT_EQ(Text("Money/CountValue"), "1,000");
    EXPECT_EQ(Text("Diamonds/CountValue"), "20");
    EXPECT_EQ(Text("Health/CountValue"), "80");
    EXPECT_EQ(Text("Time/CountValue"), "7.2 <color=#aaadb4>/24</color>");
    // The changes per minute are written by the refresh that comes once a second, so a little more
    // than one second has to pass.
    game().Run(1.1);
    // No change is shown in soft red without a sign; a gain in green with one.
    EXPECT_EQ(Text("Money/DynamicCount"), "0");
    EXPECT_EQ(ColorOf("Money/DynamicCount"), ColorConst::GetRedSoft());
    EXPECT_EQ(Text("Health/DynamicCount"), "+0.5");
    EXPECT_EQ(ColorOf("Health/DynamicCount"), (lp::Color{0, 1, 0, 1}));

    // The new rates are set while the scene is running, and one more second contains the next
    // refresh.
    assets().TotalMoneyValue = -120;
    assets().TotalLiveValue = -0.25f;
    game().Run(1);
    EXPECT_EQ(Text("Money/DynamicCount"), "-120");
    // Here the tie goes away from zero: -0.25 is shown as -0.3, whereas the free time 7.25 above
    // is shown as 7.2. The two texts round differently, and sharing one helper between them would
    // break one of these checks.
    EXPECT_EQ(Text("Health/DynamicCount"), "-0.3");
    EXPECT_EQ(ColorOf("Health/DynamicCount"), ColorConst::GetRedSoft());
}

TEST_F(HudCountersTest, AChangedAssetIsCountedToItsNewValueOverTwoSeconds) {
    LoadCounters();
    game().Run(1.1);
    // The first refresh has passed, so the counter is at rest at 1,000 and what follows is the
    // count to the new value.
    assets().PlayerMoney = 3000;
    assets().PlayerHealth = 40.04;
    game().Run(1);
    const std::string during = Text("Money/CountValue");
    // At most one second of the two-second count can have passed, so the text must be somewhere
    // between the old and the new value. The exact number is left open.
    EXPECT_NE(during, "1,000");
    EXPECT_NE(during, "3,000");
    game().Run(2.1);
    EXPECT_EQ(Text("Money/CountValue"), "3,000");
    EXPECT_EQ(Text("Health/CountValue"), "40");
}

TEST_F(HudCountersTest, OneRefreshASecondOfPlayAndOnePerTickToCatchUp) {
    // The counters count play seconds from the start of play, so a scene opened late owes the
    // seconds before it and pays one back each tick.
    lp::SceneManager::Register("Empty", [] {});
    game().LoadScene("Empty");
    // Four whole seconds and a half pass without counters, so four refreshes are owed when the
    // scene with the counters opens.
    game().Run(4.5);
    LoadCounters();
    // Each tick changes the per-minute money; a refresh is a tick that shows the change.
    auto refreshes = [&](int ticks) {
        std::vector<bool> seen;
        for (int i = 0; i < ticks; ++i) {
            ++assets().TotalMoneyValue;
            game().Run(0.02);
            seen.push_back(Text("Money/DynamicCount") == "+" + std::to_string(assets().TotalMoneyValue));
        }
        return seen;
    };
    const std::vector<bool> catchUp = refreshes(6);
    // The four owed refreshes come on four ticks in a row. The next two ticks are quiet, because
    // 4.5 seconds plus six ticks of 0.02 make 4.62, still short of the fifth second.
    EXPECT_EQ(catchUp, (std::vector<bool>{true, true, true, true, false, false}));
    // From 4.62 to 7.62 seconds the clock passes 5, 6 and 7, which gives the three refreshes
    // expected among 150 ticks.
    const std::vector<bool> steady = refreshes(150);  // three seconds
    EXPECT_EQ(std::count(steady.begin(), steady.end(), true), 3);
}

TEST_F(HudCountersTest, ALanguageChangeRecountsMoneyDiamondsAndIqOnly) {
    LoadCounters();
    // The opening and any count that started with it are over by now, so the texts are at rest
    // before the language changes.
    game().Run(3.2);
    const std::string health = Text("Health/CountValue");
    // Only the stored language is changed and no one is notified; the control has to notice the
    // new value itself within the next second.
    PlayerPrefsSafe::SetString(Language::LocAcronym, "ru");
    game().Run(1);
    // Counting from one below: the texts move, then end in the language's own form.
    game().Run(2.1);
    // The money is the same 1000 as before. Its text differs because the recount writes it again
    // in the form of the new language.
    EXPECT_EQ(Text("Money/CountValue"), "1 000");
    EXPECT_EQ(Text("Health/CountValue"), health);
}

TEST_F(HudCountersTest, TheIqCounterFollowsItsRowOnceTheTableIsKnown) {
    LoadCounters();
    game().Run(1.1);
    EXPECT_TRUE(game().IsActive("Canvas/IQ"));  // no row: as the scene made it
    // The row appears in the table while the scene is already running, so the control must look it
    // up again on later refreshes. It asks for level 4: the counter is hidden at level 1 and shown
    // again as soon as the player has level 4.
    ButtonsStatusesDictionary::Instance().BSDictionary = ButtonsStatusesDictionary::MakeMap(
        {ButtonsStatusesModel::Data{10, "scene_iq_test", "IQ", "wide_open", "", 4, 0, 0}});
    game().Run(1);
    EXPECT_FALSE(game().IsActive("Canvas/IQ"));
    assets().PlayerLevel = 4;
    game().Run(1);
    EXPECT_TRUE(game().IsActive("Canvas/IQ"));
}

TEST_F(HudCountersTest, TheLinksCloseTheOtherSheetBeforeTheyOpenTheirOwn) {
    LoadCounters();
    const struct {
        const char* link;
        std::vector<std::string> calls;
        const char* hidden;
    } rows[] = {
        {"MoneyLink", {"close health", "money"}, "Healing"},
        {"DiamondsLink", {"close health", "diamonds"}, "Healing"},
        {"HealthLink", {"close shop", "health"}, "Shop"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        calls.clear();
        // Both sheets are made active for every row, since the row before has hidden one of them
        // and the check for hiding would otherwise pass without the tap.
        game().Find("Canvas/Shop")->SetActive(true);
        game().Find("Canvas/Healing")->SetActive(true);
        game().Find(std::string("Canvas/") + row.link)->GetComponent<lp::Button>()->Invoke();
        // The whole list is compared, so the order counts: the other sheet is closed first, then
        // the link's own panel is opened, each once.
        EXPECT_EQ(calls, row.calls);
        // The recorded close callback does nothing to the object, so the control must also
        // deactivate the other sheet itself.
        EXPECT_FALSE(game().IsActive(std::string("Canvas/") + row.hidden));
    }
}

}  // namespace
