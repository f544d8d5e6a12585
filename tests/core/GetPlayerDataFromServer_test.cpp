/*
 * Checks the stored load flags by writing through one side and reading through the other: the flag
 * methods on one hand, the raw preference text on the other. A table pairs each key with its
 * getter and setter, so one loop covers them all. Every test starts on an empty in-memory store
 * set by the fixture, and the flag object can be copied or made anew freely because the state
 * under test lives in that store.
 */
#include "core/GetPlayerDataFromServer.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class LoadFlagsTest : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override { lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>()); }
};

// Getter and setter share one name, so the types of these member pointers choose the overload: no
// argument reads, a bool writes.
struct Flag {
    const char* key;
    bool (GetPlayerDataFromServer::*get)() const;
    void (GetPlayerDataFromServer::*set)(bool) const;
};

// Keys are compared as spelled here. CountAchievements stands twice because two accessor pairs use
// it.
const Flag kFlags[] = {
    {"Get_User_Assets_From_Server", &GetPlayerDataFromServer::AssetsData,
     &GetPlayerDataFromServer::AssetsData},
    {"Get_User_Education_Form_Server", &GetPlayerDataFromServer::EducationData,
     &GetPlayerDataFromServer::EducationData},
    {"Get_User_Master_Class_Form_Server", &GetPlayerDataFromServer::MasterClassData,
     &GetPlayerDataFromServer::MasterClassData},
    {"Get_User_Skill_Data_Form_Server", &GetPlayerDataFromServer::SkillData,
     &GetPlayerDataFromServer::SkillData},
    {"First_Entry_User", &GetPlayerDataFromServer::RepeatedEntryUser,
     &GetPlayerDataFromServer::RepeatedEntryUser},
    {"AchievementsUser", &GetPlayerDataFromServer::AchievementsUser,
     &GetPlayerDataFromServer::AchievementsUser},
    {"ProgressSAchievements", &GetPlayerDataFromServer::ProgressAchievementsUser,
     &GetPlayerDataFromServer::ProgressAchievementsUser},
    {"CountAchievements", &GetPlayerDataFromServer::ACountCategoryAchievementsUser,
     &GetPlayerDataFromServer::ACountCategoryAchievementsUser},
    {"CountAchievements", &GetPlayerDataFromServer::PropertyUser, &GetPlayerDataFromServer::PropertyUser},
};

TEST_F(LoadFlagsTest, EachFlagIsTheExactTextTrueUnderItsKey) {
    const GetPlayerDataFromServer flags;
    for (const Flag& flag : kFlags) {
        // Clearing makes the first read meet an absent key, not the "False" left by the row
        // before.
        lp::Services::Prefs().DeleteAll();
        EXPECT_FALSE((flags.*flag.get)()) << flag.key;
        // Near misses in case, blanks or form: a parser that trimmed or ignored case would fail
        // here.
        for (const char* stored : {"true", "1", "TRUE", " True", "False"}) {
            PlayerPrefsSafe::SetString(flag.key, stored);
            EXPECT_FALSE((flags.*flag.get)()) << flag.key << " " << stored;
        }
        (flags.*flag.set)(true);
        EXPECT_EQ(PlayerPrefsSafe::GetString(flag.key), "True");
        // Another copy reads the same stored value.
        EXPECT_TRUE((GetPlayerDataFromServer().*flag.get)()) << flag.key;
        (flags.*flag.set)(false);
        EXPECT_EQ(PlayerPrefsSafe::GetString(flag.key), "False");
        EXPECT_FALSE((flags.*flag.get)());
    }
}

TEST_F(LoadFlagsTest, PropertyAndCountStagesShareOneStoredValue) {
    const GetPlayerDataFromServer flags;
    flags.ACountCategoryAchievementsUser(true);
    EXPECT_TRUE(flags.PropertyUser());
    flags.PropertyUser(false);
    EXPECT_FALSE(flags.ACountCategoryAchievementsUser());
}

TEST_F(LoadFlagsTest, DeletingUserDataKeepsSkillsAchievementsAndCounts) {
    const GetPlayerDataFromServer flags;
    // All flags go up first, so a false one afterwards can come only from the deletion.
    for (const Flag& flag : kFlags) (flags.*flag.set)(true);
    PlayerPrefsSafe::SetString("LiveStyleData", "x");
    flags.DelAllUserData();
    EXPECT_FALSE(flags.AssetsData());
    EXPECT_FALSE(flags.EducationData());
    EXPECT_FALSE(flags.RepeatedEntryUser());
    EXPECT_FALSE(flags.MasterClassData());
    EXPECT_EQ(PlayerPrefsSafe::GetString("LiveStyleData"), "");
    // These flags must outlive the deletion; PropertyUser is covered by the count flag, whose
    // value it shares.
    EXPECT_TRUE(flags.SkillData());
    EXPECT_TRUE(flags.AchievementsUser());
    EXPECT_TRUE(flags.ProgressAchievementsUser());
    EXPECT_TRUE(flags.ACountCategoryAchievementsUser());
}

}  // namespace
