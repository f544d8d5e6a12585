#pragma once

#include "platform/services/DateTime.h"

#include <string>

// The last-seen text of a profile.
class ProfileLocalization {
 public:
    static inline const std::string RECENTLY_RU = "В сети";
    static inline const std::string RECENTLY_EN = "Online";
    static inline const std::string RECENTLY_PT = "Na rede";
    static inline const std::string BACK_RU = "назад";
    static inline const std::string BACK_EN = "back";
    static inline const std::string BACK_PT = "atrás";

    // The online text under 120 seconds (negative spans included), else the time text of the span
    // followed by the "ago" word.
    static std::string GetLocalizationInTimeLastVizitInGame(lp::TimeSpan lastTimeVizit);
};
