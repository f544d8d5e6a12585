// The achievements panel's list: one card per category, first the rewards waiting to be
// collected, then the next thresholds to reach (the nearest first), then the first achievement
// of every other category.
#pragma once

#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/ACategoryProgress.h"
#include "core/models/AchievementsModel.h"
#include "core/models/AchievementsUserModel.h"

// A catalogue achievement with its category's progress and value / threshold.
struct ProgressAchievementsUser {
    AchievementsModel::Data Data;
    ACategoryProgress::Data Progress;
    float CountProgress = 0;
};

class LogicSortAchievementsPanel {
 public:
    // One card's content.
    struct Card {
        AchievementsModel::Data achievement;
        ACategoryProgress::Data progress;
    };

    // The first uncollected earned record of each category, by acategory_id in first-seen order.
    OrderedDictionary<int, AchievementsUserModel::Data> GetPlayerAchievementsNotReceivedReward() const;
    // For each category with progress and no waiting reward, the first catalogue achievement above
    // its value, in progress-table order.
    std::vector<ProgressAchievementsUser> GetListProgressAchievements(
        const OrderedDictionary<int, AchievementsUserModel::Data>& notReceived) const;
    // The first achievement of every category without an entry in the two lists above.
    std::vector<AchievementsModel::Data> GetOthersAchievements(
        const OrderedDictionary<int, AchievementsUserModel::Data>& notReceived,
        const std::vector<ProgressAchievementsUser>& progress) const;
    // Largest fraction first; equal fractions keep their order.
    static void SortingList(std::vector<ProgressAchievementsUser>& list);

    // The cards in panel order. A waiting reward whose achievement the catalogue lacks gets no
    // card (logged); one whose category has no progress row shows its threshold as reached.
    std::vector<Card> Create() const;
};
