/*
 * Checks what one computed minute does to the player's assets. SetTotalCalculationActive turns a
 * PlayerActive into the displayed totals and caches it in the store, while RemoveActive applies it
 * to money, health, free time and experience. The tests build the minute by hand, so no source
 * tables are needed, except where GetCalculate has to choose between the cached minute and a fresh
 * sum.
 */
#include <gtest/gtest.h>

#include <climits>

#include "EconomyTestData.h"
#include "career/JobExpManager.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "player/AssetArithmetic.h"
#include "player/CalculateUserAssets.h"
#include "player/PlayerConst.h"

using namespace economy_test;

namespace {

class EconomyMinute : public Fixture {
 protected:
    void SetUp() override {
        Fixture::SetUp();
        AddLevel(1, 0);
        AddLevel(2, 100);
    }
};

// Leaves isSaveData at its default; the cache test relies on that to store a minute that does not
// count as totals.
PlayerActive Minute(double money, float health, double freeTime, double experience) {
    PlayerActive a;
    a.Money = money;
    a.Health = health;
    a.FreeTime = freeTime;
    a.AddExpVacancy = experience;
    return a;
}

// Stands in for the scene's service and records each profession id with the whole-number gain it
// was given.
struct RecordingExpManager : JobExpManager {
    std::vector<std::pair<int, int>> gains;
    void AddExpProfession(int professionId, int addExp) override { gains.emplace_back(professionId, addExp); }
};

}  // namespace

TEST_F(EconomyMinute, MoneyIsCutTowardZeroAndFreeTimeIsTwentyFourLessTheSumsSize) {
    struct Row {
        double money, freeTime;
        int totalMoney;
        float freeHours;
    };
    // Free hours are 24 minus the absolute value of the sum: both -9.5 and 2 reduce them, and -30
    // goes below zero to -6. Money outside the int range stops at the nearest limit instead of
    // overflowing in the cast.
    const Row rows[] = {
        {75.5, -9.5, 75, 14.5f}, {-0.9, 2, 0, 22},       {-1.5, -30, -1, -6},
        {0, 0, 0, 24},           {3e10, 0, INT_MAX, 24}, {-3e10, 0, INT_MIN, 24},
    };
    CalculateUserAssets calculate;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.money);
        calculate.SetTotalCalculationActive(Minute(row.money, -0.25f, row.freeTime, 0));
        EXPECT_EQ(assets.TotalMoneyValue, row.totalMoney);
        EXPECT_FLOAT_EQ(assets.TotalLiveValue, -0.25f);
        EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), row.freeHours);
        const auto cached = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerActive>(
            PlayerConst::PLAYER_ASSET_CALCULATION);
        ASSERT_TRUE(cached.has_value());
        EXPECT_TRUE(cached->isSaveData);
        // The cache keeps the uncut money, so -0.9 is still there although the total shows 0.
        EXPECT_DOUBLE_EQ(cached->Money, row.money);
    }
}

TEST_F(EconomyMinute, AMinuteAppliesMoneyHealthFreeTimeAndExperienceWithTheirClamps) {
    struct Row {
        const char* name;
        int money;
        double health;
        PlayerActive minute;
        int moneyAfter;
        double healthAfter;
        float freeAfter;
    };
    // The fraction is dropped in each minute and not carried over: 75.5 adds 75, and -0.9 charges
    // nothing. Health stays within 0 to 100 and money does not fall below 0. Free time is set anew
    // from the minute, not accumulated, so a minute without hours gives 24.
    const Row rows[] = {
        {"income", 100, 50, Minute(75.5, 1.5f, -9.5, 0), 175, 51.5, 14.5f},
        {"a cost below one coin is never charged", 100, 50, Minute(-0.9, 0, 0, 0), 100, 50, 24},
        {"money 0 + 0 stays 0", 0, 50, Minute(0, 0, 0, 0), 0, 50, 24},
        {"bankrupt", 20, 50, Minute(-50, 0, 0, 0), 0, 50, 24},
        {"health over 100", 10, 99, Minute(0, 5, 0, 0), 10, 100, 24},
        {"death", 10, 1, Minute(0, -2, 0, 0), 10, 0, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        assets.PlayerMoney = row.money;
        assets.PlayerHealth = row.health;
        CalculateUserAssets().RemoveActive(row.minute);
        EXPECT_EQ(assets.PlayerMoney, row.moneyAfter);
        EXPECT_DOUBLE_EQ(assets.PlayerHealth, row.healthAfter);
        EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), row.freeAfter);
        EXPECT_EQ(assets.TestGetAssetsSaveInFile()._money, row.moneyAfter);
    }
}

TEST_F(EconomyMinute, JobExperienceGoesToTheCharacterAndItsCutToTheProfession) {
    RecordingExpManager manager;
    Employ(7, 3, 0, -8);
    CalculateUserAssets calculate;

    calculate.RemoveActive(Minute(0, 0, 0, 2.75));  // no service in the scene: skipped
    JobExpManager::Instanse = &manager;
    calculate.RemoveActive(Minute(0, 0, 0, 0.5));
    // The character also received the 2.75 of the minute without a service: 2.75 + 0.5. The
    // profession got just the second minute, cut to 0, and the earlier gain is not delivered
    // later.
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, 3.25);
    ASSERT_EQ(manager.gains.size(), 1u);
    EXPECT_EQ(manager.gains[0], std::make_pair(3, 0));

    // Without a job no profession gets anything.
    JobDictionary::Instance().UserHRRecordsData[0].reset();
    calculate.RemoveActive(Minute(0, 0, 0, 0));
    EXPECT_EQ(manager.gains.size(), 1u);
    // The manager lives on this test's stack, so the static pointer must be cleared before it goes
    // out of scope.
    JobExpManager::Instanse = nullptr;
}

TEST_F(EconomyMinute, EarlyTotalsTakeTheCacheWhenItWasStoredAsTotals) {
    CalculateUserAssets calculate;
    AddTraining(Training(1, -40, 0, -6, true, 1));
    // SaveCalculate marks the minute as totals, so GetCalculate shows its -12.5 as -12 and 24 - 3
    // hours, although the training alone would give -40.
    calculate.SaveCalculate(Minute(-12.5, -1, -3, 0));
    calculate.GetCalculate();
    EXPECT_EQ(assets.TotalMoneyValue, -12);
    EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), 21);

    PlayerActive notTotals = Minute(-99, 0, 0, 0);
    // Stored directly, without the mark, the cached -99 is passed over and the totals come from
    // the training: -40 and 24 - 6 hours.
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSET_CALCULATION, notTotals);
    calculate.GetCalculate();
    EXPECT_EQ(assets.TotalMoneyValue, -40);
    EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), 18);
}
