// Random events: the weighted picks and reward rolls, when the generator asks the server, and the
// popup from an offer to the taken reward.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/HomePanelRegistry.h"
#include "core/PlayerPrefsSafe.h"
#include "goals/RandomEventsChance.h"
#include "goals/RandomEventsConst.h"
#include "goals/RandomEventsGenerator.h"
#include "goals/RandomEventsPopup.h"
#include "goals/RandomEventsView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/IRandom.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "tests/core/KitWorld.h"

namespace {

// Draws at scripted fractions of the asked range (0 the bottom, 1 the top), then at the middle.
class ScriptedRandom : public lp::IRandom {
 public:
    std::deque<float> fractions;
    // Integer draws return the bottom of their range and take nothing from the queue, so the
    // fractions line up with float draws only.
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override {
        // With the queue empty a draw lands in the middle, so a test scripts only the draws it
        // cares about and the later ones stay predictable.
        float t = 0.5f;
        if (!fractions.empty()) {
            t = fractions.front();
            fractions.pop_front();
        }
        // The fraction is not clamped: 1.01 over a range of 0 to 3 gives 3.03, which is how the
        // pick test gets a draw past the last candidate.
        return min + (max - min) * t;
    }
    void Seed(std::uint64_t) override {}
};

// Rows share event 1 and its question, so rows with the same option name belong to one option of
// one event. The reward ranges keep their defaults until a test sets them, and the probability is
// a weight, not a share of 1.
RandomEventModel::Data Row(const std::string& option, const std::string& type, int outcome,
                           float probability) {
    RandomEventModel::Data row;
    row.random_event_id = 1;
    row.random_event_name_ru = "Вопрос";
    row.random_event_name_en = "Question";
    row.random_event_name_pt = "Pergunta";
    row.random_event_option_name_ru = option;
    row.random_event_option_name_en = option + " (en)";
    row.random_event_option_name_pt = option + " (pt)";
    row.random_event_option_outcome_id = outcome;
    row.random_event_option_outcome_type_acronym = type;
    row.random_event_option_outcome_name_ru = "Итог " + std::to_string(outcome);
    row.random_event_option_outcome_name_en = "Outcome " + std::to_string(outcome);
    row.random_event_option_outcome_name_pt = "Resultado " + std::to_string(outcome);
    row.probability = probability;
    return row;
}

class RandomEvents : public ::testing::Test {
 protected:
    void SetUp() override {
        // The fixture keeps its own pointer to the installed generator, so a test can queue new
        // fractions between calls.
        lp::Services::SetRandom(random);
        auto& assets = PlayerAssetManagement::Instance();
        // The assets live in a singleton, so the values are set again for each test. Level 1 is
        // what first holds the generator back, and 1000 money and 3 diamonds are the start for the
        // sums in the popup test.
        assets.PlayerLevel = 1;
        assets.PlayerMoney = 1000;
        assets.PlayerDiamonds = 3;
        assets.PlayerHealth = 50;
        assets.PlayerExperience = 0;
    }

    // Adds a single job record. The generator does nothing without one, so its test calls this
    // only after checking the jobless case.
    void Hire() {
        UserHRRecordsModel::Data job;
        job.hr_record_id = 1;
        job.profession_icon_name = "profession_economist";
        JobDictionary::Instance().ChangesUserHRRecordsData(job, 0);
    }

    kit::KitWorld world;
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    ActionEventsDeterminingChance chance;
};

// The weights add up to the range of the draw, and the first candidate whose running sum reaches
// the drawn value wins. With weights 60 and 40 a fraction of 0.59 draws 59 and stays within the
// first 60, while 0.61 draws 61 and moves on to the second.
TEST_F(RandomEvents, WeightedPickByRunningSum) {
    struct Case {
        std::vector<float> weights;
        float fraction;
        std::string picked;
    };
    // A first candidate of weight 0 still wins a draw of exactly 0, because its running sum of 0
    // already reaches it. With weights 0, 1, 1 a fraction of 0.001 draws 0.002, which is enough to
    // pass it.
    const Case cases[] = {
        {{1, 1, 1}, 0.0f, "a"},
        {{1, 1, 1}, 0.33f, "a"},
        {{1, 1, 1}, 0.5f, "b"},
        {{1, 1, 1}, 1.0f, "c"},
        {{0, 1, 1}, 0.0f, "a"},
        {{0, 1, 1}, 0.001f, "b"},
        {{60, 40}, 0.59f, "a"},
        {{60, 40}, 0.61f, "b"},
        // A draw past every candidate (rounding at the top) takes the last one.
        {{1, 1, 1}, 1.01f, "c"},
    };
    for (const Case& c : cases) {
        ActionEventsDeterminingChance::Candidates candidates;
        const char* keys[] = {"a", "b", "c"};
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            ActionEventsDeterminingChance::AddCandidate(candidates, keys[i],
                                                        Row(keys[i], "t", int(i), c.weights[i]));
        // A pick takes one draw. Assigning the queue instead of appending keeps a leftover
        // fraction out of the next case.
        random->fractions = {c.fraction};
        auto picked = chance.GetRewardedEventModel(candidates);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->random_event_option_name_ru, c.picked) << c.fraction;
    }
    // Without candidates the result is empty, so a caller has to test it before reading the row.
    EXPECT_FALSE(chance.GetRewardedEventModel({}));
    // A key added twice keeps its first row.
    ActionEventsDeterminingChance::Candidates candidates;
    ActionEventsDeterminingChance::AddCandidate(candidates, "k", Row("first", "t", 1, 1));
    ActionEventsDeterminingChance::AddCandidate(candidates, "k", Row("second", "t", 2, 1));
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].second.random_event_option_name_ru, "first");
}

TEST_F(RandomEvents, RewardRollCutsEachValueItsOwnWay) {
    struct Case {
        const char* what;
        float min, max;  // the same range for every value
        float fraction;
        int money, diamonds;
        float health, exp;
    };
    const Case cases[] = {
        {"exact 1234.9", 1234.9f, 1234.9f, 0.0f, 1230, 1234, 1234, 1230},
        {"negative", -57.2f, -57.2f, 0.0f, -50, -57, -57, -50},
        {"health rounds up at .96", 4.96f, 4.96f, 0.0f, 0, 4, 5, 0},
        {"health stays at .94", 4.94f, 4.94f, 0.0f, 0, 4, 4, 0},
        {"small negative gives nothing", -0.4f, -0.4f, 0.0f, 0, 0, 0, 0},
        {"57.3", 57.3f, 57.3f, 0.0f, 50, 57, 57, 50},
        {"a max of 0 stays 0 whatever the min", 50.0f, 0.0f, 1.0f, 0, 0, 0, 0},
        {"within -200..-100", -200.0f, -100.0f, 0.37f, -160, -163, -163, -160},
    };
    for (const Case& c : cases) {
        RandomEventModel::Data row;
        row.money_min = row.diamonds_min = row.health_min = row.experience_min = c.min;
        row.money_max = row.diamonds_max = row.health_max = row.experience_max = c.max;
        // Four equal fractions, one per value, make the order of the draws irrelevant here. In the
        // last case 0.37 of the way from -200 to -100 is -163, which money and experience cut to
        // -160.
        random->fractions = {c.fraction, c.fraction, c.fraction, c.fraction};
        const EventsRewardModel reward = chance.GetRewardModel(row);
        EXPECT_EQ(reward.Money, c.money) << c.what;
        EXPECT_EQ(reward.Diamonds, c.diamonds) << c.what;
        EXPECT_FLOAT_EQ(reward.Health, c.health) << c.what;
        EXPECT_FLOAT_EQ(reward.Exp, c.exp) << c.what;
    }
}

TEST_F(RandomEvents, TheGeneratorAsksOnlyAnEmployedPlayerPastTheFirstStepsOnceItsWaitIsOver) {
    // Stands in for the IQ test screen. The generator looks at whether it is active before
    // sending, so it starts hidden.
    lp::GameObject* iqBg = lp::GameObject::Create("IQ");
    iqBg->SetActive(false);
    auto* generator = lp::GameObject::Create("Generator")->AddComponent<RandomEventsGenerator>();
    generator->_iqBg = iqBg;
    // The answer is queued and then held, so the request stays open while the test makes further
    // checks.
    world.http->AnswerOnce("getNextRandomQuestAvailableToUser", R"({"status":-37})");
    world.http->Hold("getNextRandomQuestAvailableToUser");
    // Counts requests as they are sent, so a held or failed one is included.
    auto asks = [&] { return world.http->CountFor("getNextRandomQuestAvailableToUser"); };

    // No job, or level 1 before the tutorial's end: nothing moves.
    generator->CheckStartGenerate();
    EXPECT_TRUE(generator->_isFirstEvents);
    // A job alone is not enough at level 1. The flag staying true shows that no first wait has
    // been drawn yet.
    Hire();
    generator->CheckStartGenerate();
    EXPECT_TRUE(generator->_isFirstEvents);
    PlayerAssetManagement::Instance().PlayerLevel = 2;

    // The first check draws the first wait of 30 to 180 s.
    random->fractions = {0.0f};
    // The fraction 0 takes the bottom of the range, 30. This check only draws the wait and does
    // not count it down.
    generator->CheckStartGenerate();
    EXPECT_FALSE(generator->_isFirstEvents);
    EXPECT_EQ(generator->_rechargeTime, 30);
    // Each check takes one off the wait, so 29 of them bring 30 down to 1, still one short of the
    // end.
    for (int i = 0; i < 29; ++i) generator->CheckStartGenerate();
    EXPECT_EQ(generator->_rechargeTime, 1);
    EXPECT_EQ(asks(), 0);

    // The IQ test on screen holds the request and the countdown goes below 0.
    iqBg->SetActive(true);
    // These two checks go from 1 to 0 and then to -1. The wait is over, but the visible IQ screen
    // keeps the request back.
    generator->CheckStartGenerate();
    generator->CheckStartGenerate();
    EXPECT_EQ(generator->_rechargeTime, -1);
    EXPECT_EQ(asks(), 0);
    iqBg->SetActive(false);
    // The overdue countdown is not drawn again, so the first check after the screen is hidden asks
    // at once.
    generator->CheckStartGenerate();
    EXPECT_EQ(asks(), 1);
    // One request at a time.
    generator->CheckStartGenerate();
    generator->CheckStartGenerate();
    EXPECT_EQ(asks(), 1);

    // -37 draws a new wait.
    world.http->Unhold("getNextRandomQuestAvailableToUser");
    // The fraction has to be queued before the release, because the new wait is drawn when the
    // answer is handled: 30 + 150 * 1 = 180.
    random->fractions = {1.0f};
    world.http->ReleaseHeld();
    world.Frame();
    world.Frame();
    EXPECT_FALSE(generator->IsRequestRunning());
    EXPECT_EQ(generator->_rechargeTime, 180);

    // A failed request leaves the countdown at 0: the next check asks again.
    generator->_rechargeTime = 0;
    world.http->Fail("getNextRandomQuestAvailableToUser");
    generator->CheckStartGenerate();
    world.Frame();
    world.Frame();
    EXPECT_EQ(generator->_rechargeTime, 0);
    generator->CheckStartGenerate();
    // The three are the held request, the failed one and the repeat. Unlike -37, a failure draws
    // no new wait.
    EXPECT_EQ(asks(), 3);
}

class RandomEventsPopup : public RandomEvents {
 protected:
    void SetUp() override {
        // The base set-up runs first, so the scripted random and the starting assets are in place
        // before the popup is built.
        RandomEvents::SetUp();
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
        Hire();
        BuildRandomEvents(HomePanelContext{});
        lp::GameObject* canvas = lp::FindObject("RandomEventsCanvas");
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // view without checking it.
        ASSERT_NE(canvas, nullptr);
        view = canvas->Find("RandomEventsPopup")->GetComponent<ViewActiveEvents>();
        ASSERT_NE(view, nullptr);
    }
    lp::GameObject* Part(std::string_view path) const { return view->gameObject()->Find(path); }
    // Asks about the whole chain of parents, so a part inside a hidden block counts as hidden. A
    // missing part also gives false, so a false answer does not prove that the path exists.
    bool Shown(std::string_view path) const { return Part(path) && Part(path)->activeInHierarchy(); }
    // Has no null checks: the path must name an existing part that carries a text.
    std::string TextAt(std::string_view path) const { return Part(path)->GetComponent<lp::Text>()->text(); }

    ViewActiveEvents* view = nullptr;
};

TEST_F(RandomEventsPopup, AnOfferShowsOneButtonPerOptionAndTheTakenRewardChangesTheAssets) {
    RandomEventModel offer;
    offer.status = 1;
    // The weight of 1 lets this row win the outcome draw at 0 against the second row of the same
    // option, whose weight is 0.
    RandomEventModel::Data lose = Row("Рискнуть", RandomEventsConst::OUTCOME_TYPE_NEGATIVE, 1, 1);
    lose.money_min = -200;
    lose.money_max = -100;
    lose.diamonds_min = -9;
    lose.diamonds_max = -9;
    // Four fractions are scripted below, so a health draw would land in the middle, at 25. The
    // missing health line therefore shows that a maximum of 0 gives no health whatever the
    // minimum.
    lose.health_min = 50;
    lose.health_max = 0;  // no health line
    RandomEventModel::Data alsoLose = Row("Рискнуть", RandomEventsConst::OUTCOME_TYPE_NEGATIVE, 2, 0);
    offer.data = {lose, alsoLose, Row("Уйти", RandomEventsConst::OUTCOME_TYPE_NEUTRAL, 3, 1),
                  Row("Ждать", RandomEventsConst::OUTCOME_TYPE_NEUTRAL, 4, 1),
                  Row("Лишний", RandomEventsConst::OUTCOME_TYPE_NEUTRAL, 5, 1)};
    view->EntryEvents(offer);
    EXPECT_TRUE(view->IsActiveEvents);
    EXPECT_EQ(TextAt("Window/Text"), "Вопрос");
    EXPECT_TRUE(Shown("Window/QuestionBg"));
    EXPECT_TRUE(Shown("Window/EventBlock/AvatarBlock"));
    EXPECT_FALSE(Shown("Window/RewardBlock"));
    // Two rows of one option make one button; a fourth option has no button.
    const char* titles[] = {"Рискнуть", "Уйти", "Ждать"};
    for (int i = 0; i < 3; ++i) {
        const std::string button = "Window/EventBlock/Option" + std::to_string(i);
        EXPECT_TRUE(Shown(button));
        EXPECT_EQ(TextAt(button + "/Title"), titles[i]);
    }

    // The queue is read from the front, so its order must match the order of the draws. Halfway
    // from -200 to -100 is -150, already a multiple of ten, and diamonds are -9 at any fraction
    // since both ends are equal.
    random->fractions = {0.0f, 0.0f, 0.5f, 0.0f};  // type, outcome, money, diamonds
    Part("Window/EventBlock/Option0")->GetComponent<lp::Button>()->Invoke();
    EXPECT_EQ(view->CurrentReward().Money, -150);
    EXPECT_EQ(view->CurrentReward().Diamonds, -9);
    EXPECT_EQ(TextAt("Window/Text"), "Итог 1");
    // The background follows the type of the drawn outcome and replaces the question's one.
    EXPECT_TRUE(Shown("Window/NegativeBg"));
    EXPECT_FALSE(Shown("Window/QuestionBg"));
    EXPECT_FALSE(Shown("Window/EventBlock"));
    EXPECT_TRUE(Shown("Window/RewardBlock"));
    EXPECT_TRUE(Shown("Window/RewardBlock/MoneyBlock"));
    EXPECT_EQ(Part("Window/RewardBlock/MoneyBlock/Value")->GetComponent<lp::Text>()->color(),
              (lp::Color{1, 0, 0, 1}));
    // A reward value of 0 has no line of its own in the block.
    EXPECT_FALSE(Shown("Window/RewardBlock/LiveBlock"));
    EXPECT_FALSE(Shown("Window/RewardBlock/ExpBlock"));

    // The second press must change nothing: 1000 - 150 is 850, while a reward taken twice would
    // leave 700. Diamonds would go from 3 to -6 and are stopped at 0.
    Part("Window/RewardBlock/RewardButton")->GetComponent<lp::Button>()->Invoke();
    Part("Window/RewardBlock/RewardButton")->GetComponent<lp::Button>()->Invoke();
    auto& assets = PlayerAssetManagement::Instance();
    EXPECT_EQ(assets.PlayerMoney, 850) << "taken once";
    EXPECT_EQ(assets.PlayerDiamonds, 0) << "diamonds stop at 0";
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 50);
    EXPECT_FALSE(view->IsActiveEvents);
    EXPECT_EQ(view->CurrentReward().Money, 0);
}

// A fine is accepted, not taken: the reward button reads by what the outcome brings.
TEST_F(RandomEventsPopup, TheRewardButtonTakesAGainAndAcceptsALossOrNothing) {
    // Equal ends fix each reward whatever is drawn. The last case shows that one gain is enough
    // for the "take" label even when money is lost, while a zero reward reads like a loss.
    const struct {
        const char* what;
        float moneyMin, moneyMax, healthMin, healthMax;
        const char* key;
    } cases[] = {
        {"money won", 100, 100, 0, 0, "random_event_take"},
        {"a fine", -100, -100, 0, 0, "random_event_accept"},
        {"nothing", 0, 0, 0, 0, "random_event_accept"},
        {"a fine and health", -100, -100, 5, 5, "random_event_take"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RandomEventModel offer;
        offer.status = 1;
        RandomEventModel::Data row = Row("Выбор", RandomEventsConst::OUTCOME_TYPE_NEUTRAL, 1, 1);
        row.money_min = c.moneyMin;
        row.money_max = c.moneyMax;
        row.health_min = c.healthMin;
        row.health_max = c.healthMax;
        offer.data = {row};
        view->EntryEvents(offer);
        Part("Window/EventBlock/Option0")->GetComponent<lp::Button>()->Invoke();
        world.Frame();
        // The expected label comes from the string table by its key, so rewording the text does
        // not break the test.
        EXPECT_EQ(TextAt("Window/RewardBlock/RewardButton/Label"),
                  lp::Services::Localization().Get(RandomEventsConst::STRING_TABLE, c.key));
        // Taking the reward ends the event, so the next case enters its offer on a popup that is
        // no longer active. The assets keep changing from case to case and are not checked here.
        Part("Window/RewardBlock/RewardButton")->GetComponent<lp::Button>()->Invoke();
    }
}

}  // namespace
