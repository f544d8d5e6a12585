/*
 * Sends the locally stored progress rows one at a time, awaiting each answer before the next
 * request.
 */
#include "goals/ProgressPlayerAchievementsSaveUpdateSystem.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/models/ResponseStatusModel.h"
#include "goals/LoadLocalUserProgressAchievements.h"
#include "platform/services/Log.h"

lp::Task<void> ProgressPlayerAchievementsSaveUpdateSystem::UpdateServerRequest() {
    std::vector<std::pair<int, int>> rows;
    // Copied out first: the loop below suspends at each request, and the table may change
    // meanwhile.
    for (const auto& [id, row] : LoadLocalUserProgressAchievements::GetProgressA())
        rows.emplace_back(row.acategory_id, row.value);
    for (const auto& [category, value] : rows) {
        // Inside the loop, so a failed category is logged and the rest are still sent.
        try {
            auto answer = co_await _httpClient.SetUserAchievementsCategoryProgress(category, value);
            if (!answer)
                lp::Log::Error("setUserACategoryProgress: no answer for category " +
                               std::to_string(category));
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("setUserACategoryProgress: ") + error.what());
        }
    }
}
