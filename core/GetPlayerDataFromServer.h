#pragma once

#include <string>

// Which kinds of user data were already loaded from the game server, whether the assets are bound
// to a server account and whether the guest account was made on this device. Every copy reads and
// writes the same protected-store keys, so copies share their values through the store.
class GetPlayerDataFromServer {
 public:
    const std::string GetUserAssetsFromServer = "Get_User_Assets_From_Server";
    const std::string GetUserEducationFormServer = "Get_User_Education_Form_Server";
    const std::string GetUserMasterClassFormServer = "Get_User_Master_Class_Form_Server";
    const std::string GetUserSKillDataFormServer = "Get_User_Skill_Data_Form_Server";
    const std::string FirstEntryUser = "First_Entry_User";
    const std::string GetLiveStyleData = "LiveStyleData";
    const std::string GetAchievementsUser = "AchievementsUser";
    const std::string GetProgressAchievements = "ProgressSAchievements";
    const std::string GetCountAchievements = "CountAchievements";
    // Deliberately the count-stages key: the two flags are one stored value, so the boot preload
    // starts neither loader once either has succeeded, and stores written so far read alike.
    const std::string GetPropery = "CountAchievements";

    bool AssetsData() const;
    void AssetsData(bool value) const;
    bool EducationData() const;
    void EducationData(bool value) const;
    bool MasterClassData() const;
    void MasterClassData(bool value) const;
    bool SkillData() const;
    void SkillData(bool value) const;
    bool RepeatedEntryUser() const;
    void RepeatedEntryUser(bool value) const;
    bool AchievementsUser() const;
    void AchievementsUser(bool value) const;
    bool ProgressAchievementsUser() const;
    void ProgressAchievementsUser(bool value) const;
    bool ACountCategoryAchievementsUser() const;
    void ACountCategoryAchievementsUser(bool value) const;
    bool PropertyUser() const;
    void PropertyUser(bool value) const;

    // Forgets the assets, education, first-entry, lifestyle and master-class marks; the others stay.
    void DelAllUserData() const;

 private:
    static bool ConvertIntInBool(const std::string& key);
    static void Store(const std::string& key, bool value);
    static std::string ConvertBoolInString(bool value);
};
