/*
 * Builds the rows of the budget sheet and fills them with figures pulled from the job, education
 * and lifestyle data. BuildBudgetPanel adds the component and wires each value text into it, and
 * OnEnable then leads to RenderUI, which writes the amounts. Salary, education and categories are
 * worked out live, while the regular expenditures prefer the stored totals. A missing text is
 * skipped without stopping the other lines.
 */
#include "player/BudgetPanel.h"

#include <exception>
#include <optional>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/LocalizationConst.h"
#include "core/UiKit.h"
#include "platform/services/Log.h"
#include "player/CalculateUserAssets.h"
#include "player/CalculateWork.h"
#include "player/EductionCalculate.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerActive.h"
#include "player/PlayerConst.h"

namespace {

constexpr lp::Color kGreen{0, 1, 0, 1};
const std::string kTable = "BudgetPanel";

}  // namespace

void BudgetPanel::RenderUI() {
    // Working out the salary is not a pure read: CalculateWork may store a new selected
    // qualification step on the way.
    const double salary = CalculateWork().CalculateData().Money;
    const double expenditures = Expenditures();
    // Expenditures come from a sum of parts at or below zero, so they carry their sign and are
    // added: a salary of 50 with expenditures of -20 shows a cash flow of 30.
    ChangesText(_cashFlow.get(), salary + expenditures);
    ChangesText(_regularIncome.get(), salary);
    ChangesText(_regularExpenditures.get(), expenditures);
    ChangesText(_assets.get(), 0);
    ChangesText(_stocks.get(), 0);
    ChangesText(_income.get(), salary);
    ChangesText(_salary.get(), salary);

    const double education = GetExpensesMoneyEducation();
    // Each call both writes its own line and returns the amount, so the total below is built from
    // the very values shown.
    double categories = 0;
    categories += MoneyExpensesLifeStyle(_nutrition.get(), BudgetConst::NUTRITION);
    categories += MoneyExpensesLifeStyle(_transport.get(), BudgetConst::TRANSPORT);
    categories += MoneyExpensesLifeStyle(_sleepMode.get(), BudgetConst::HOUSE_SLEEP);
    categories += MoneyExpensesLifeStyle(_fun.get(), BudgetConst::FUN);
    categories += MoneyExpensesLifeStyle(_physical_activity.get(), BudgetConst::PHISICAL_ACTIVITY);
    categories += MoneyExpensesLifeStyle(_housing.get(), BudgetConst::HOUSING);
    ChangesText(_education.get(), education);
    ChangesText(_expenses.get(), education + categories);
}

void BudgetPanel::ChangesText(lp::Text* text, double value) const {
    // Only the display is skipped for an unset text; MoneyExpensesLifeStyle still returns its
    // amount, so the total does not depend on which rows exist.
    if (text == nullptr) return;
    text->SetColor(value < 0 ? _colorRed : kGreen);
    text->SetText(ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(value, false, false) +
                  LocalizationConst::LocMinTime());
}

double BudgetPanel::MoneyExpensesLifeStyle(lp::Text* text, int categoryId) const {
    double value = 0;
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill) {
        // Only the first match in table order counts, and with no match the line shows 0. A
        // training of -5 whose lifestyle has finished master classes of -2 and -1 gives -8.
        if (training.category_id != categoryId || training.active != 1) continue;
        value = static_cast<double>(GetAllMoneyInMasterClass(training.lifestyle_id)) +
                static_cast<double>(training.money);
        break;
    }
    ChangesText(text, value);
    return value;
}

float BudgetPanel::GetAllMoneyInMasterClass(int lifeStyleId) {
    float sum = 0;
    // Master classes still in training add nothing, and a lifestyle without finished ones gives 0.
    for (const auto& [id, training] : MClassCharacterIdDirectory::Instance().UserMasterClass)
        if (training.lifestyle_id == lifeStyleId && training.is_training_end()) sum += training.money;
    return sum;
}

double BudgetPanel::GetExpensesMoneyEducation() { return EductionCalculate().CalculateData().Money; }

double BudgetPanel::Expenditures() {
    try {
        const auto stored = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerActive>(
            PlayerConst::PLAYER_ASSET_CALCULATION);
        // isSaveData is set by CalculateUserAssets::SaveCalculate, so it tells a really stored
        // record from a default one.
        if (stored && stored->isSaveData) return stored->ExpensesPlayer;
        return CalculateUserAssets().CalculateUserResource().ExpensesPlayer;
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("BudgetPanel: the expenditures cannot be worked out: ") + error.what());
        // Reached by a failed read as well as by a failing source. The sheet still renders, with a
        // cash flow equal to the salary.
        return 0;
    }
}

void BuildBudgetPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panel = context.shell.panel.get();
    // Checked before the component is added, so an incomplete shell gets neither component nor
    // rows.
    if (list == nullptr || panel == nullptr) return;
    auto* budget = panel->AddComponent<BudgetPanel>();
    struct Line {
        const char* key;
        // A pointer to member lets the one loop below assign a different text field of the
        // component for each row.
        lp::Ref<lp::Text> BudgetPanel::*field;
        bool heading;
    };
    // The order here is the order in which the rows are created in the list. Each key serves both
    // as the row's object name and as its caption's key in the localization table, so renaming one
    // changes both.
    const Line lines[] = {
        {"cash_flow", &BudgetPanel::_cashFlow, true},
        {"regular_income", &BudgetPanel::_regularIncome, false},
        {"regular_expenditures", &BudgetPanel::_regularExpenditures, false},
        {"assets", &BudgetPanel::_assets, true},
        {"stocks", &BudgetPanel::_stocks, false},
        {"income", &BudgetPanel::_income, true},
        {"salary", &BudgetPanel::_salary, false},
        {"expenses", &BudgetPanel::_expenses, true},
        {"housing", &BudgetPanel::_housing, false},
        {"nutrition", &BudgetPanel::_nutrition, false},
        {"transport", &BudgetPanel::_transport, false},
        {"sleep_mode", &BudgetPanel::_sleepMode, false},
        {"physical_activity", &BudgetPanel::_physical_activity, false},
        {"fun", &BudgetPanel::_fun, false},
        {"education", &BudgetPanel::_education, false},
    };
    // The list lays its rows out in a column.
    uikit::LocalizedText("Title", list, {0.5f, 1.0f}, {900, 80}, kTable, "budget_title", 44,
                         uikit::kLightText);
    for (const Line& line : lines) {
        lp::GameObject* row = uikit::Rect(line.key, list, {0.5f, 1.0f}, {900, 56});
        const float size = line.heading ? 36.0f : 30.0f;
        // Headings start at offset 0 in the larger size, while their detail lines are shifted by
        // 30 to read as indented beneath them.
        uikit::LocalizedText("Caption", row, {0.3f, 0.5f}, {520, 56}, kTable, line.key, size,
                             uikit::kLightText, {line.heading ? 0.0f : 30.0f, 0});
        // The value starts empty and gets its text and final colour from ChangesText when the
        // sheet renders.
        budget->*line.field = uikit::Text("Value", row, {0.8f, 0.5f}, {340, 56}, "", size, kGreen);
    }
}
