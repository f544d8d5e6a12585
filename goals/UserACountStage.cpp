/*
 * Keeps the count stages the player has reached, both in AchievementsDirectory and in a stored
 * table, and reports claimed rewards to the server. A stage is added as unclaimed and unsent, is
 * reported once it is claimed, and is marked as sent when the server answers with status 1.
 */
#include "goals/UserACountStage.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/models/ResponseStatusModel.h"
#include "goals/AchievementTables.h"
#include "goals/AchievementsDirectory.h"
#include "platform/services/Log.h"

OrderedDictionary<int, ACountStagesModel::Data> UserACountStage::GetAllUserACountStage() {
    auto table = AchievementTables::Read<ACountStagesModel::Data>(KeyUserACountStage,
                                                                  &ACountStagesModel::Data::acount_stage_id);
    // A missing table becomes an empty one, so callers can search and loop without a test.
    return table ? std::move(*table) : OrderedDictionary<int, ACountStagesModel::Data>{};
}

void UserACountStage::SaveData() {
    AchievementTables::Write(KeyUserACountStage, AchievementsDirectory::Instance().UserACountStages);
}

void UserACountStage::SaveData(int acount_stage_id) {
    auto* stage = AchievementsDirectory::Instance().UserACountStages.Find(acount_stage_id);
    if (stage == nullptr) return;
    stage->IsSaveServer = true;
    SaveData();
}

void UserACountStage::AddCountStage(int acount_stage_id) {
    auto& directory = AchievementsDirectory::Instance();
    // A stage known in either place is left alone; adding it again would reset its claimed and
    // sent marks.
    if (GetAllUserACountStage().Contains(acount_stage_id) ||
        directory.UserACountStages.Contains(acount_stage_id))
        return;
    const auto* stage = directory.AllACountStages.Find(acount_stage_id);
    if (stage == nullptr) {
        lp::Log::Error("UserACountStage: no count stage " + std::to_string(acount_stage_id));
        return;
    }
    // A copy, so the entry in the full list keeps its own values.
    ACountStagesModel::Data reached = *stage;
    reached.reward_is_received = 0;
    reached.IsSaveServer = false;
    reached.user_achievement_count = static_cast<int>(directory.UserAchievements.Count());
    directory.UserACountStages.Set(acount_stage_id, reached);
    SaveData();
}

lp::Task<void> UserACountStage::UpdateServerRequest() {
    // The ids are gathered first because SaveData rewrites the table between requests.
    std::vector<int> reports;
    for (const auto& [id, stage] : GetAllUserACountStage())
        if (!stage.IsSaveServer && stage.reward_is_received == 1) reports.push_back(stage.acount_stage_id);
    for (int id : reports) {
        std::optional<ResponseStatusModel> answer;
        try {
            answer = co_await _httpClient.SetUserACountStageRewardIsReceived(id);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("setUserACountStageRewardIsReceived: ") + error.what());
        }
        // No answer ends the pass. Unsent stages keep IsSaveServer false, so the next call picks
        // them up again; a refused one is skipped and the loop goes on.
        if (!answer) co_return;
        if (answer->status == 1) SaveData(id);
    }
}
