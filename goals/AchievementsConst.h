// The achievement categories and the local keys of the player's achievement data.
#pragma once

namespace AchievementsConst {

// Minutes of play (economy ticks).
inline constexpr int A_CATEGORY_STAY = 1;
// Money earned by the job, per profession (see CalculateProgressAchievements::ProfessionCategory).
inline constexpr int wealthy_janitor_ACATEGORY_ID = 2;
inline constexpr int wealthy_cleaner_ACATEGORY_ID = 3;
inline constexpr int wealthy_pastry_technologist_ACATEGORY_ID = 4;
inline constexpr int wealthy_electrician_ACATEGORY_ID = 5;
inline constexpr int wealthy_accountant_ACATEGORY_ID = 6;
inline constexpr int wealthy_turner_ACATEGORY_ID = 7;
inline constexpr int wealthy_lawyer_ACATEGORY_ID = 8;
inline constexpr int wealthy_economist_ACATEGORY_ID = 9;
inline constexpr int wealthy_programmer_ACATEGORY_ID = 10;
// Health points restored.
inline constexpr int healer_ACATEGORY_ID = 11;
// Finished education programs of stages 1, 2 and 3.
inline constexpr int A_CATEGORY_BACHELOR_1 = 12;
inline constexpr int A_CATEGORY_MASTER_2 = 13;
inline constexpr int A_CATEGORY_DOCTORAL_3 = 14;
inline constexpr int A_CATEGORY_SPEND_DIAMONDS = 17;
// The largest amount of money held.
inline constexpr int oligarch_ACATEGORY_ID = 18;
// The IQ record (the IQ test reports it) and the adverts watched (the advert wrapper reports
// them); only a server load sets them on the device.
inline constexpr int A_CATEGORY_IQ = 19;
inline constexpr int A_CATEGORY_ADS = 20;

inline constexpr const char* USER_ACHIEVEMENTS = "player_save_achievements";
inline constexpr const char* USER_ACHIEVEMENTS_PROGRESS = "user_achievements_progress";
inline constexpr const char* USER_ACOUNT_STAGES = "Achievements_user_Count_Stage";

}  // namespace AchievementsConst
