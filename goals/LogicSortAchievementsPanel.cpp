/*
 * Builds the achievement panel's card list from the directory's held achievements, category
 * progress and catalogue. Create sorts categories into three groups, in this order: an unclaimed
 * reward, progress towards a next achievement, and the rest. Each later step receives the earlier
 * groups and skips their categories, so a category gets at most one card.
 */
#include "goals/LogicSortAchievementsPanel.h"

#include <algorithm>
#include <set>
#include <string>

#include "goals/AchievementsDirectory.h"
#include "platform/services/Log.h"

OrderedDictionary<int, AchievementsUserModel::Data>
LogicSortAchievementsPanel::GetPlayerAchievementsNotReceivedReward() const {
    OrderedDictionary<int, AchievementsUserModel::Data> waiting;
    for (const auto& [id, record] : AchievementsDirectory::Instance().UserAchievements) {
        // The result is keyed by category, not achievement id, so the first unclaimed record in
        // table order stands for its category and later ones are passed over.
        if (record.reward_is_received == 1 || waiting.Contains(record.acategory_id)) continue;
        waiting.Set(record.acategory_id, record);
    }
    return waiting;
}

std::vector<ProgressAchievementsUser> LogicSortAchievementsPanel::GetListProgressAchievements(
    const OrderedDictionary<int, AchievementsUserModel::Data>& notReceived) const {
    const auto& directory = AchievementsDirectory::Instance();
    std::vector<ProgressAchievementsUser> list;
    std::set<int> listed;
    for (const auto& [category, row] : directory.UserACategoryProgress) {
        if (notReceived.Contains(row.acategory_id) || listed.count(row.acategory_id) != 0) continue;
        for (const auto& [id, achievement] : directory.AllAchievements) {
            // Takes the first catalogue row still above the player's value, so catalogue order
            // decides which one is next. With targets 10, 50, 100 and a value of 50, the first two
            // are skipped and 100 is listed at 0.5. When no target is higher, the category gets no
            // entry here.
            if (achievement.acategory_id != row.acategory_id || achievement.achievement_value <= row.value)
                continue;
            list.push_back(
                {achievement, row,
                 static_cast<float>(row.value) / static_cast<float>(achievement.achievement_value)});
            listed.insert(row.acategory_id);
            break;
        }
    }
    return list;
}

std::vector<AchievementsModel::Data> LogicSortAchievementsPanel::GetOthersAchievements(
    const OrderedDictionary<int, AchievementsUserModel::Data>& notReceived,
    const std::vector<ProgressAchievementsUser>& progress) const {
    std::set<int> taken;
    for (const auto& [category, record] : notReceived) taken.insert(category);
    for (const auto& entry : progress) taken.insert(entry.Data.acategory_id);
    std::vector<AchievementsModel::Data> others;
    for (const auto& [id, achievement] : AchievementsDirectory::Instance().AllAchievements) {
        // insert both tests and marks the category, so only its first catalogue achievement is
        // taken.
        if (!taken.insert(achievement.acategory_id).second) continue;
        others.push_back(achievement);
    }
    return others;
}

void LogicSortAchievementsPanel::SortingList(std::vector<ProgressAchievementsUser>& list) {
    // Highest ratio first; the stable sort keeps equal ratios in the order of the progress table.
    std::stable_sort(list.begin(), list.end(),
                     [](const ProgressAchievementsUser& a, const ProgressAchievementsUser& b) {
                         return a.CountProgress > b.CountProgress;
                     });
}

std::vector<LogicSortAchievementsPanel::Card> LogicSortAchievementsPanel::Create() const {
    const auto& directory = AchievementsDirectory::Instance();
    const auto waiting = GetPlayerAchievementsNotReceivedReward();
    auto progress = GetListProgressAchievements(waiting);
    const auto others = GetOthersAchievements(waiting, progress);
    SortingList(progress);

    std::vector<Card> cards;
    cards.reserve(waiting.Count() + progress.size() + others.size());
    for (const auto& [category, record] : waiting) {
        const auto* achievement = directory.AllAchievements.Find(record.achievement_id);
        // The category stays in waiting, which the other two groups already left out, so a skipped
        // record leaves it without a card.
        if (achievement == nullptr) {
            lp::Log::Error("AchievementsPanel: earned achievement " + std::to_string(record.achievement_id) +
                           " is not in the catalogue");
            continue;
        }
        Card card{*achievement, {}};
        if (const auto* row = directory.UserACategoryProgress.Find(category)) {
            card.progress = *row;
        } else {
            // Without a progress row the card gets the achievement's own target as its value, for
            // example 50 of 50, since the achievement is already earned.
            card.progress.acategory_id = category;
            card.progress.value = achievement->achievement_value;
        }
        cards.push_back(std::move(card));
    }
    for (const auto& entry : progress) cards.push_back({entry.Data, entry.Progress});
    for (const auto& achievement : others) {
        Card card{achievement, {}};
        card.progress.acategory_id = achievement.acategory_id;
        cards.push_back(std::move(card));
    }
    return cards;
}
