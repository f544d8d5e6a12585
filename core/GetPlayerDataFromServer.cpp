/*
 * Keeps yes/no marks in the protected store as the texts "True" and "False". Each getter reads its
 * key anew and each setter writes at once, so nothing is cached in the object and separate copies
 * agree. Reading and writing go through one pair of helpers, which keeps the two spellings in
 * step.
 */
#include "core/GetPlayerDataFromServer.h"

#include "core/PlayerPrefsSafe.h"

// Just the exact text "True" reads as true; "true", "1" or an empty text reads as false.
bool GetPlayerDataFromServer::ConvertIntInBool(const std::string& key) {
    return PlayerPrefsSafe::GetString(key) == "True";
}

// The spelling must match the comparison in ConvertIntInBool, or marks already stored would read
// as false.
std::string GetPlayerDataFromServer::ConvertBoolInString(bool value) { return value ? "True" : "False"; }

void GetPlayerDataFromServer::Store(const std::string& key, bool value) {
    PlayerPrefsSafe::SetString(key, ConvertBoolInString(value));
}

bool GetPlayerDataFromServer::AssetsData() const { return ConvertIntInBool(GetUserAssetsFromServer); }
void GetPlayerDataFromServer::AssetsData(bool value) const { Store(GetUserAssetsFromServer, value); }

bool GetPlayerDataFromServer::EducationData() const { return ConvertIntInBool(GetUserEducationFormServer); }
void GetPlayerDataFromServer::EducationData(bool value) const { Store(GetUserEducationFormServer, value); }

bool GetPlayerDataFromServer::MasterClassData() const {
    return ConvertIntInBool(GetUserMasterClassFormServer);
}
void GetPlayerDataFromServer::MasterClassData(bool value) const {
    Store(GetUserMasterClassFormServer, value);
}

bool GetPlayerDataFromServer::SkillData() const { return ConvertIntInBool(GetUserSKillDataFormServer); }
void GetPlayerDataFromServer::SkillData(bool value) const { Store(GetUserSKillDataFormServer, value); }

// The value is stored as given, not inverted, despite the key's name: after
// RepeatedEntryUser(true) the entry FirstEntryUser holds "True".
bool GetPlayerDataFromServer::RepeatedEntryUser() const { return ConvertIntInBool(FirstEntryUser); }
void GetPlayerDataFromServer::RepeatedEntryUser(bool value) const { Store(FirstEntryUser, value); }

bool GetPlayerDataFromServer::AchievementsUser() const { return ConvertIntInBool(GetAchievementsUser); }
void GetPlayerDataFromServer::AchievementsUser(bool value) const { Store(GetAchievementsUser, value); }

bool GetPlayerDataFromServer::ProgressAchievementsUser() const {
    return ConvertIntInBool(GetProgressAchievements);
}
void GetPlayerDataFromServer::ProgressAchievementsUser(bool value) const {
    Store(GetProgressAchievements, value);
}

bool GetPlayerDataFromServer::ACountCategoryAchievementsUser() const {
    return ConvertIntInBool(GetCountAchievements);
}
void GetPlayerDataFromServer::ACountCategoryAchievementsUser(bool value) const {
    Store(GetCountAchievements, value);
}

bool GetPlayerDataFromServer::PropertyUser() const { return ConvertIntInBool(GetPropery); }
// Writes the entry that ACountCategoryAchievementsUser reads too: PropertyUser(false) turns both
// getters false.
void GetPlayerDataFromServer::PropertyUser(bool value) const { Store(GetPropery, value); }

// Deletes the entries instead of writing "False". The skill mark and the three achievement marks
// are not in the list, and neither is the property mark, which shares the count key.
void GetPlayerDataFromServer::DelAllUserData() const {
    for (const std::string* key : {&GetUserAssetsFromServer, &GetUserEducationFormServer, &FirstEntryUser,
                                   &GetLiveStyleData, &GetUserMasterClassFormServer})
        PlayerPrefsSafe::DeleteKey(*key);
}
