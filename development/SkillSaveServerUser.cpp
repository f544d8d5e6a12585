/*
 * Remembers, per kind of action, which skills the server has confirmed. Each key holds a stored
 * JSON list of trainings in which the id and the is_save_server_element mark matter; SaveProgram
 * writes the mark and IsUnsent reads it back, both through GetAllSkillFromMemoryJsonF.
 * SkillLoadUser relies on this to keep a study whose start is still unconfirmed.
 */
#include "development/SkillSaveServerUser.h"

#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "development/CheckEndStudySkill.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"

std::optional<std::vector<SkillTraningModel::Data>> GetAllSkillFromMemoryJsonF::GetAllSkill(
    const std::string& key) const {
    const std::string text = PlayerPrefsSafe::GetString(key);
    // Blank text gives an empty list, while text that does not parse gives none, so callers can
    // tell nothing stored from unreadable.
    if (lp::Trim(text).empty()) return std::vector<SkillTraningModel::Data>{};
    auto list = JsonHelper::TryFromJson<SkillTraningModel::Data>(text, true);
    if (!list) lp::Log::Error("GetAllSkillFromMemoryJsonF: " + key + " does not read as a list");
    return list;
}

void GetAllSkillFromMemoryJsonF::SetAllSkill(
    const std::string& key, const std::optional<std::vector<SkillTraningModel::Data>>& list) const {
    // No list means no write, which leaves the stored text as it is.
    if (!list) return;
    PlayerPrefsSafe::SetString(key, JsonHelper::ToJson(*list));
}

void SkillSaveServerUser::ChangesSaveEndSkill(int lifestyle_id, bool sent) const {
    SaveProgram(KEY_SET_END_USER, lifestyle_id, sent);
    // Runs for a confirmed end, after the mark has been written.
    if (sent) CheckEndStudySkill::Run(lifestyle_id);
}

void SkillSaveServerUser::SaveProgram(const std::string& key, int lifestyle_id, bool sent) const {
    // An unreadable list is treated as empty here, so the write below replaces it with a list of
    // this one entry.
    auto list = _memory.GetAllSkill(key).value_or(std::vector<SkillTraningModel::Data>{});
    bool matched = false;
    for (auto& entry : list) {
        if (entry.lifestyle_id != lifestyle_id) continue;
        entry.is_save_server_element = sent;
        matched = true;
    }
    if (!matched) {
        SkillTraningModel::Data entry;
        entry.lifestyle_id = lifestyle_id;
        entry.is_save_server_element = sent;
        list.push_back(entry);
    }
    _memory.SetAllSkill(key, list);
}

bool SkillSaveServerUser::IsUnsent(const std::string& key, int lifestyle_id) const {
    const auto list = _memory.GetAllSkill(key);
    if (!list) return false;
    // A skill without an entry is not unsent: false covers both confirmed and unrecorded, and true
    // needs an entry marked false.
    for (const auto& entry : *list)
        if (entry.lifestyle_id == lifestyle_id && !entry.is_save_server_element) return true;
    return false;
}

void SkillSaveServerUser::ClearSaveLogic() const {
    for (const char* key : {KEY_SET_START_USER, KEY_SET_END_USER, KEY_SET_ACTIVE_USER})
        PlayerPrefsSafe::SetString(key, "");
}
