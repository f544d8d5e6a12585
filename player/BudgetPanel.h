// The budget sheet: the player's money per minute (cash flow, income and salary, regular
// expenditures, each lifestyle category's expense with its finished master classes, the running
// education program, the expense total). It is worked out afresh each time the sheet is shown.
#pragma once

#include <string>

#include "core/HomePanelRegistry.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The lifestyle categories the budget lists.
struct BudgetConst {
    static constexpr int NUTRITION = 1;
    static constexpr int TRANSPORT = 2;
    static constexpr int HOUSE_SLEEP = 3;
    static constexpr int PHISICAL_ACTIVITY = 4;
    static constexpr int FUN = 5;
    static constexpr int HOUSING = 6;
};

class BudgetPanel : public lp::Component {
 public:
    lp::Ref<lp::Text> _cashFlow, _regularIncome, _regularExpenditures, _assets, _stocks, _income, _salary,
        _expenses, _housing, _nutrition, _transport, _physical_activity, _fun, _education, _sleepMode;
    lp::Color _colorRed = lp::Color::FromRgb(0xE5484D);

    void OnEnable() override { RenderUI(); }

    void RenderUI();
    // One line: the money text with the per-minute suffix, red below 0, else green.
    void ChangesText(lp::Text* text, double value) const;
    // The category's expense: the first active skill training of the category with the money of
    // its lifestyle's finished master classes; written into the text and returned.
    double MoneyExpensesLifeStyle(lp::Text* text, int categoryId) const;
    static float GetAllMoneyInMasterClass(int lifeStyleId);
    static double GetExpensesMoneyEducation();
    // The expenditures of the economy's last stored totals; before the economy has stored any,
    // the sum of the money its sources take now.
    static double Expenditures();
};

// Fills the home screen's "BudgetPanel" shell.
void BuildBudgetPanel(const HomePanelContext& context);
