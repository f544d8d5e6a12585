/*
 * Keeps a list of program ids as JSON under one preferences key, with no copy in memory: each add
 * or remove loads the list, edits it and writes it back whole. Text that cannot be read loads as
 * an empty list, so the next add replaces it.
 */
#include "career/SaveCancelEduc.h"

#include <algorithm>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"

std::vector<::SaveEducationProgram> SaveCancelEduc::LoadData() {
    return LoadSaveEducationPrograms(PlayerPrefsSafe::GetString(SAVE_CANCEL_Education))
        .value_or(std::vector<::SaveEducationProgram>{});
}

void SaveCancelEduc::AddEducation(int idProgram) {
    auto list = LoadData();
    // Adding 7 to a list that holds 7 returns without a write, which is why RemoveEducation can
    // stop at the first match.
    if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.IdProgram == idProgram; }))
        return;
    list.push_back({idProgram});
    SaveEducationProgram(list);
}

void SaveCancelEduc::RemoveEducation(int idProgram) {
    auto list = LoadData();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.IdProgram == idProgram; });
    if (it == list.end()) return;
    list.erase(it);
    SaveEducationProgram(list);
}

void SaveCancelEduc::SaveEducationProgram(const std::vector<::SaveEducationProgram>& list) {
    PlayerPrefsSafe::SetString(SAVE_CANCEL_Education, JsonHelper::ToJson(list));
}

void SaveCancelEduc::ExitInAccount() { PlayerPrefsSafe::DeleteKey(SAVE_CANCEL_Education); }

std::optional<std::vector<::SaveEducationProgram>> SaveCancelEduc::LoadSaveEducationPrograms(
    std::string_view text) {
    if (!GetDataJsonFormatInPlayerPrefs::ConvertData(text)) return std::nullopt;
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test turns into nullopt.
    const lp::Json json = lp::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("Items")) return std::nullopt;
    return JsonHelper::ItemsOf<::SaveEducationProgram>(json);
}
