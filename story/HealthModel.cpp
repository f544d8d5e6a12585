/*
 * Writes a package's numbers into its card: a money price wins over a diamond price, and with
 * neither the price text stays untouched. An AddHealthData of 25 is shown as "+25".
 */
#include "story/HealthModel.h"

#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"

void HealthModel::WriteTexts() {
    if (lp::Text* price = _currentPriceUI.get()) {
        if (MoneyPrice != 0) {
            price->SetText(
                ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(MoneyPrice, false, false));
        } else if (DiamondPrice != 0) {
            price->SetText(
                ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(DiamondPrice, true, false));
        }
    }
    if (lp::Text* amount = _setHealth.get()) amount->SetText("+" + std::to_string(AddHealthData));
}
