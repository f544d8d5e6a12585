/*
 * Reads the stored code on each call; an unset code also gives "/min".
 */
#include "core/LocalizationConst.h"

#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"

std::string LocalizationConst::GetLoc() { return PlayerPrefsSafe::GetString(Language::LocAcronym); }

std::string LocalizationConst::LocMinTime() { return GetLoc() == Language::RU_ACRONYM ? "/мин" : "/min"; }
