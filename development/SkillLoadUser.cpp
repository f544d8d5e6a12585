/*
 * Fills the shared training table from the server's answer, or from the local save when the answer
 * is missing, rejected or empty. LoadSkillServerData starts LoadFromServer in the background, and
 * that passes the result to Apply, which merges it and informs the panel and the economy.
 * IsLoadingData drops when a server load starts and rises again in Apply or LoadLocalUserData, so
 * it is down while an answer is awaited.
 */
#include "development/SkillLoadUser.h"

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "development/OpenSkillPanel.h"
#include "development/SkillSaveServerUser.h"
#include "development/SkillSaveSystemLocal.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerConst.h"

void SkillLoadUser::LoadLocalUserData() {
    lp::Log::Info("Skill: LoadLocalUserData");
    auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    const std::string text = PlayerPrefsSafe::GetString(SkillSaveSystemLocal::ACRONYM_SAVE_SKILL);
    if (lp::Trim(text).empty()) {
        lp::Log::Info("No local save user Skill ");
    } else if (auto stored = JsonHelper::TryFromJson<SkillTraningModel::Data>(text, true)) {
        // Cleared after a successful parse, so blank or unreadable text leaves the trainings in
        // memory as they were.
        trainings.Clear();
        for (const auto& training : *stored) trainings.Set(training.lifestyle_id, training);
    } else {
        lp::Log::Error("Error Parse Skill");
    }
    IsLoadingData = true;
}

void SkillLoadUser::LoadSkillServerData() {
    lp::Log::Info("Skill: LoadSkillServerData");
    IsLoadingData = false;
    if (lp::Trim(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID)).empty()) return;
    // The wrapper drops LoadFromServer's answer to give Spawn a Task<void>; the lambda captures
    // nothing, so the coroutine can outlive it.
    lp::Spawn([]() -> lp::Task<void> { co_await LoadFromServer(); }());
}

lp::Task<std::optional<SkillTraningModel>> SkillLoadUser::LoadFromServer() {
    IsLoadingData = false;
    if (lp::Trim(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID)).empty()) co_return std::nullopt;
    std::optional<SkillTraningModel> answer;
    try {
        answer = co_await HttpClient().GetUserSkills();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Skill: LoadSkillServerData: ") + error.what());
    }
    // Also runs after an exception, then with no answer, which leads to the local copy.
    Apply(answer);
    co_return answer;
}

void SkillLoadUser::Apply(const std::optional<SkillTraningModel>& answer) {
    if (!answer) {
        lp::Log::Error("Skill: getUserSkills gave no answer");
        SkillLoadUser().LoadLocalUserData();
        return;
    }
    if (answer->status != 1) {
        SkillLoadUser().LoadLocalUserData();
        return;
    }
    // An empty list with status 1 loads the local copy but still goes on to the notifications at
    // the end, unlike the two early returns above.
    if (answer->data.empty()) {
        SkillLoadUser().LoadLocalUserData();
    } else {
        // Repeats are looked for before the table is touched, so a refused answer leaves nothing
        // half merged.
        std::set<int> ids;
        for (const auto& row : answer->data)
            if (!ids.insert(row.lifestyle_id).second) {
                lp::Log::Error("Skill: lifestyle_id " + std::to_string(row.lifestyle_id) +
                               " repeats in getUserSkills");
                SkillLoadUser().LoadLocalUserData();
                return;
            }
        lp::Log::Info("Try Log Skill " + std::to_string(answer->data.size()));
        auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
        // A study started here whose start the server has not confirmed is not in the answer yet:
        // keep it (with the diamonds a fast learning took for it).
        std::vector<SkillTraningModel::Data> kept;
        // Copied out before Clear, which would drop them. With 4, 7 and 9 in memory, an answer
        // holding 4 and an unsent start for 7, the result is the server's 4 plus the kept 7; 9
        // goes.
        for (const auto& [id, training] : trainings)
            if (!ids.contains(id) &&
                SkillSaveServerUser::Instance().IsUnsent(SkillSaveServerUser::KEY_SET_START_USER, id))
                kept.push_back(training);
        trainings.Clear();
        for (const auto& row : answer->data) trainings.Set(row.lifestyle_id, row);
        for (const auto& training : kept) trainings.Set(training.lifestyle_id, training);
        OpenSkillPanel::UpdateAll();
        SkillSaveSystemLocal::SaveData();
    }
    IsLoadingData = true;
    GetPlayerDataFromServer().SkillData(true);
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}
