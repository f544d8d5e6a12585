/*
 * Chooses between two texts by the length of the span: 119 seconds still reads as online, while
 * 120 goes to ConvertTime together with the current time.
 */
#include "core/ProfileLocalization.h"

#include "core/ConvertTime.h"
#include "core/SelectLanguage.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"

std::string ProfileLocalization::GetLocalizationInTimeLastVizitInGame(lp::TimeSpan lastTimeVizit) {
    if (lastTimeVizit.TotalSeconds() < 120)
        return SelectLanguage::GetLocText(RECENTLY_RU, RECENTLY_EN, RECENTLY_PT);
    return ConvertTime::Convert(lp::Services::Clock().Now(), lastTimeVizit) +
           SelectLanguage::GetLocText(BACK_RU, BACK_EN, BACK_PT);
}
