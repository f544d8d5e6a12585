/*
 * Moves the earned-achievement table between memory and the store and reports its unconfirmed rows
 * to the server. UpdateServerRequest reads the stored copy, picks the rows whose IsSaveServer is
 * false and passes them to ServerRequest one at a time. On status 1 that calls ServerRequestsData,
 * which flags the row in memory and writes the table back. A change to the directory therefore has
 * to be saved before a pass can see it.
 */
#include "goals/AchievementsUserSystem.h"

#include <exception>
#include <vector>

#include "core/models/ResponseStatusModel.h"
#include "goals/AchievementTables.h"
#include "goals/AchievementsDirectory.h"
#include "platform/services/Log.h"

void AchievementsUserSystem::SaveData() {
    AchievementTables::Write(Key, AchievementsDirectory::Instance().UserAchievements);
}

std::optional<OrderedDictionary<int, AchievementsUserModel::Data>> AchievementsUserSystem::GetData(
    const std::string& key) {
    return AchievementTables::Read<AchievementsUserModel::Data>(key,
                                                                &AchievementsUserModel::Data::achievement_id);
}

void AchievementsUserSystem::ServerRequestsData(int dataId, int reportedRewardIsReceived) {
    // Find gives a pointer into the directory's table, so the flag lands on the live row that
    // SaveData then writes.
    auto* record = AchievementsDirectory::Instance().UserAchievements.Find(dataId);
    if (record == nullptr || record->reward_is_received != reportedRewardIsReceived) return;
    record->IsSaveServer = true;
    SaveData();
}

lp::Task<void> AchievementsUserSystem::ServerRequest(int achievementsId, int reward_is_received) {
    try {
        std::optional<ResponseStatusModel> answer =
            co_await _httpClient.SetUserAchievement(achievementsId, reward_is_received);
        if (reward_is_received == 1)
            answer = co_await _httpClient.SetUserAchievementRewardIsReceived(achievementsId);
        // Without an answer the row keeps IsSaveServer false, so a later pass sends it again.
        if (!answer) {
            lp::Log::Error("setUserAchievement: no answer for achievementsId: " +
                           std::to_string(achievementsId));
            co_return;
        }
        if (answer->status == 1) {
            lp::Log::Info("Награда_за_достижение_была_собрана_на_сервере! achievementsId: " +
                          std::to_string(achievementsId));
            ServerRequestsData(achievementsId, reward_is_received);
        }
    } catch (const std::exception& error) {
        // The exception ends here, so one failed report does not stop UpdateServerRequest from
        // going on to the next row.
        lp::Log::Error(std::string("setUserAchievement: ") + error.what());
    }
}

lp::Task<void> AchievementsUserSystem::UpdateServerRequest() {
    auto stored = GetData(Key);
    if (!stored || stored->Empty()) co_return;
    // The ids and states to send, taken before the first wait: the table may change meanwhile.
    std::vector<std::pair<int, int>> reports;
    for (const auto& [id, record] : *stored)
        if (!record.IsSaveServer) reports.emplace_back(record.achievement_id, record.reward_is_received);
    for (const auto& [id, received] : reports) co_await ServerRequest(id, received);
}
