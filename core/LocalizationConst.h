#pragma once

#include <string>

// The stored language code and the texts that follow it directly.
class LocalizationConst {
 public:
    static std::string GetLoc();
    // The per-minute ending of amounts: "/мин" in Russian, "/min" in every other language.
    static std::string LocMinTime();
};
