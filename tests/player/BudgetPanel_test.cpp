// The budget sheet's lines: zero lines in green, a category with its finished master classes, the
// expense total, and the expenditures before the economy has stored any totals.
#include <gtest/gtest.h>

#include "EconomyTestData.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Language.h"
#include "platform/scene/GameObject.h"
#include "player/BudgetPanel.h"
#include "player/PlayerActive.h"

using namespace economy_test;

namespace {

// Holds a panel whose text fields are filled in by hand. Tests first put trainings and master
// classes in place, then call Show(), because the panel works out its lines when it is switched
// on.
class BudgetPanelTest : public Fixture {
 protected:
    void SetUp() override {
        Fixture::SetUp();
        // The expected texts end in the English "/min", so the language is set before the panel
        // fills its lines.
        PlayerPrefsSafe::SetString(Language::LocAcronym, Language::EN_ACRONYM);
        lp::GameObject* object = lp::GameObject::Create("Budget");
        // Inactive before the component is added, so that the panel doesn't start up while its
        // text fields are still unset.
        object->SetActive(false);
        budget = object->AddComponent<BudgetPanel>();
        for (lp::Ref<lp::Text>* field : Lines())
            *field = lp::GameObject::Create("Line", object)->AddComponent<lp::Text>("");
    }

    // Hands out the addresses of the panel's own fields: SetUp() assigns through them, and tests
    // read the same lines back. The budget pointer must be set before this is called.
    std::vector<lp::Ref<lp::Text>*> Lines() {
        BudgetPanel& b = *budget;
        return {&b._cashFlow,  &b._regularIncome, &b._regularExpenditures,
                &b._assets,    &b._stocks,        &b._income,
                &b._salary,    &b._expenses,      &b._housing,
                &b._nutrition, &b._transport,     &b._physical_activity,
                &b._fun,       &b._education,     &b._sleepMode};
    }
    void Show() { budget->gameObject()->SetActive(true); }

    // A finished class is told by the "+" in training_end. Entries are stored under levelId, so
    // classes meant to count side by side need different ids; lifestyleId ties them to the
    // training with that id.
    static void AddMasterClass(int levelId, int lifestyleId, float money, bool finished) {
        MCTrainingModel::Data mc;
        mc.mclass_level_id = levelId;
        mc.lifestyle_id = lifestyleId;
        mc.money = money;
        mc.training_end = finished ? "+" : "";
        MClassCharacterIdDirectory::Instance().UserMasterClass.Set(levelId, mc);
    }

    BudgetPanel* budget = nullptr;
};

TEST_F(BudgetPanelTest, WithNothingEveryLineReadsZeroPerMinuteInGreen) {
    Show();
    for (lp::Ref<lp::Text>* line : Lines()) {
        EXPECT_EQ((*line)->text(), "0/min");
        EXPECT_EQ((*line)->color().g, 1.0f);
        EXPECT_EQ((*line)->color().r, 0.0f);
    }
}

TEST_F(BudgetPanelTest, ACategoryCountsItsActiveSkillWithItsFinishedMasterClasses) {
    SkillTraningModel::Data fun = Training(18, -120, 0, 0, true, 1);
    fun.category_id = BudgetConst::FUN;
    AddTraining(fun);
    SkillTraningModel::Data food = Training(2, -15, 0, 0, false, 1);  // active, still studied: counts
    food.category_id = BudgetConst::NUTRITION;
    AddTraining(food);
    SkillTraningModel::Data idle = Training(3, -500, 0, 0, true, 0);  // not in use
    idle.category_id = BudgetConst::NUTRITION;
    AddTraining(idle);
    AddMasterClass(201, 18, 30, true);
    AddMasterClass(202, 18, 20, true);
    AddMasterClass(203, 18, 1000, false);  // not finished
    Show();
    // The skill's -120 plus 30 and 20 from its two finished classes gives -70. Adding the 1000 of
    // the unfinished one would turn the line positive.
    EXPECT_EQ(budget->_fun->text(), "-70/min");
    EXPECT_EQ(budget->_fun->color(), budget->_colorRed);
    EXPECT_EQ(budget->_nutrition->text(), "-15/min");
    // The sum of the two categories, -70 - 15; the idle skill's -500 is left out here as well.
    EXPECT_EQ(budget->_expenses->text(), "-85/min");
    EXPECT_EQ(budget->_assets->text(), "0/min");
}

TEST_F(BudgetPanelTest, TheExpendituresComeFromTheStoredTotalsOrElseFromTheSources) {
    SkillTraningModel::Data fun = Training(18, -40, 0, 0, true, 1);
    fun.category_id = BudgetConst::FUN;
    AddTraining(fun);
    Show();
    EXPECT_EQ(budget->_regularExpenditures->text(), "-40/min") << "no stored totals yet";
    // There is no income, so the cash flow equals the expenditures.
    EXPECT_EQ(budget->_cashFlow->text(), "-40/min");

    PlayerActive stored;
    // Differs from the -40 of the training, so the text shows which of the two sources was used.
    stored.ExpensesPlayer = -250;
    stored.isSaveData = true;
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSET_CALCULATION, stored);
    // The panel is still on from the first Show(). It has to go off and on again to pick up the
    // stored totals.
    budget->gameObject()->SetActive(false);
    Show();
    EXPECT_EQ(budget->_regularExpenditures->text(), "-250/min") << "the economy's last totals";
}

}  // namespace
