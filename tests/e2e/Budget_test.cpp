// The budget sheet on the home scene: the header's budget button opens it on the player's money
// per minute.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

TEST(BudgetE2E, TheBudgetButtonOpensThePerMinuteLines) {
    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    ASSERT_FALSE(lp::testing::StartResumedPlayer(game, {}).empty());
    const std::string button = "HomeCanvas/scene_budget";
    ASSERT_TRUE(game.IsActive(button)) << "the budget is in this build";
    ASSERT_TRUE(game.Tap(button));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomePanels/BudgetPanel"));
    const std::string list = "HomePanels/BudgetPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content";
    EXPECT_EQ(game.TextOf(list + "/cash_flow/Caption"), "Cash flow");
    EXPECT_EQ(game.TextOf(list + "/assets/Value"), "0/min");
    const std::string expenses = game.TextOf(list + "/expenses/Value");
    EXPECT_NE(expenses.find("/min"), std::string::npos) << expenses;
}

}  // namespace
