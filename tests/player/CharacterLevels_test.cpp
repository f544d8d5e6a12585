/*
 * Checks how experience turns into character levels, against a table whose levels 1 to 3 have the
 * thresholds 0, 100 and 250. Experience enters through AddExperience or is set directly on the
 * shared assets; CalculateLevel without arguments then raises the level there and leaves the
 * remainder. The two-argument CalculateLevel works on the values passed to it and returns progress
 * data.
 */
#include <gtest/gtest.h>

#include "EconomyTestData.h"
#include "core/HttpClient.h"
#include "player/CalculatePLayerLevel.h"

using namespace economy_test;

namespace {

class CharacterLevels : public Fixture {
 protected:
    void SetUp() override {
        Fixture::SetUp();
        AddLevel(1, 0);
        AddLevel(2, 100);
        AddLevel(3, 250);
    }
};

}  // namespace

TEST_F(CharacterLevels, ExperienceRaisesOneLevelPerStepAndKeepsTheSurplus) {
    struct Row {
        const char* name;
        int levelBefore;
        double experienceBefore, gain;
        int levelAfter;
        double experienceAfter;
    };
    // The threshold spent is that of the level being entered: from level 1, 400 - 100 leaves 300
    // at level 2. Those 300 already exceed the 250 of level 3, yet one call takes one step.
    const Row rows[] = {
        {"exactly the threshold", 1, 0, 100, 2, 0},
        {"below the threshold", 1, 0, 99.5, 1, 99.5},
        {"two thresholds at once: one level", 1, 0, 400, 2, 300},
        {"the top level never rises", 3, 0, 1e6, 3, 1e6},
        {"a gain of 0 still completes a pending level-up", 2, 260, 0, 3, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        assets.PlayerLevel = row.levelBefore;
        assets.PlayerExperience = row.experienceBefore;
        assets.AddExperience(row.gain, false, true);
        EXPECT_EQ(assets.PlayerLevel, row.levelAfter);
        EXPECT_DOUBLE_EQ(assets.PlayerExperience, row.experienceAfter);
        EXPECT_TRUE(assets.IsChangesExpModel);
    }
    // The surplus of the double gain rises at the next reading of the level.
    assets.PlayerLevel = 2;
    assets.PlayerExperience = 300;
    EXPECT_EQ(CalculatePLayerLevel::CalculateLevel(), 3);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, 50);
}

TEST_F(CharacterLevels, TheStoredRecordCarriesTheNewLevelWithTheReducedExperience) {
    assets.PlayerLevel = 1;
    assets.PlayerExperience = 130;
    CalculatePLayerLevel::CalculateLevel();
    const auto& saved = assets.TestGetAssetsSaveInFile();
    EXPECT_EQ(saved._characterlevel, 2);
    EXPECT_DOUBLE_EQ(saved._experience, 30);
}

TEST_F(CharacterLevels, ALevelTheTableLacksKeepsTheExperienceAddedAndSaved) {
    LevelDirectory::Instance().CharacterLevelLevelData.Clear();
    assets.PlayerLevel = 1;
    assets.AddExperience(500, false, false);
    EXPECT_EQ(assets.PlayerLevel, 1);
    EXPECT_DOUBLE_EQ(assets.TestGetAssetsSaveInFile()._experience, 500);
}

TEST_F(CharacterLevels, ProgressIsTheShareOfTheNextThreshold) {
    auto data = CalculatePLayerLevel::CalculateLevel(2, 125.9);
    EXPECT_EQ(data.LevelPlayer, 2);
    // The share uses the uncut 125.9 and gives 0.5036, while the experience reported beside it is
    // cut to 125.
    EXPECT_FLOAT_EQ(data.FullingLevel, 125.9f / 250.0f);
    EXPECT_FLOAT_EQ(data.CurrentExpPlayer, 125);
    EXPECT_FLOAT_EQ(data.ExpInNewLevel, 250);

    data = CalculatePLayerLevel::CalculateLevel(3, 40);
    // Level 3 has no next row, so the share is full and the threshold reported is level 3's own
    // 250. A level without any row, such as 9, throws instead.
    EXPECT_FLOAT_EQ(data.FullingLevel, 1);
    EXPECT_FLOAT_EQ(data.ExpInNewLevel, 250);
    EXPECT_THROW(CalculatePLayerLevel::CalculateLevel(9, 0), std::out_of_range);
}
