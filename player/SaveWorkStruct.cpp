/*
 * Stores employment records as text and, on reading them back, also fills the employment state in
 * memory. GetRenderData is therefore more than a getter: a successful call replaces the
 * dictionary's slot and the player's vacancy id. SaveData and DelData touch only the stored entry,
 * so that state stays as it was after them.
 */
#include "player/SaveWorkStruct.h"

#include <exception>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "player/JobDictionary.h"
#include "player/Player.h"

void SaveWorkStruct::SaveData(const std::vector<UserHRRecordsModel::Data>& records) {
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(USER_HR_RECORDS, records);
}

std::optional<std::vector<UserHRRecordsModel::Data>> SaveWorkStruct::GetRenderData() {
    try {
        const std::string text = PlayerPrefsSafe::GetString(USER_HR_RECORDS);
        // The stored record carries the player's uid and nickname: only its size is logged.
        lp::Log::Info("Получение_user_hr: " + std::to_string(text.size()) + " bytes");
        // Text that ConvertData rejects returns here, before the parse and before the slot is
        // touched.
        if (!GetDataJsonFormatInPlayerPrefs::ConvertData(text)) return std::nullopt;
        auto records = JsonHelper::TryFromJson<UserHRRecordsModel::Data>(text, true);
        if (!records || records->empty()) {
            lp::Log::Error(
                "Ошибка: при конверт/данных из jsonFile SaveWorkStruct.GetData() : no employment record in "
                "the "
                "stored text");
            return std::nullopt;
        }
        // The emptiness check above makes front() valid. Only the first record feeds the state,
        // though the whole list is returned.
        JobDictionary::Instance().ChangesUserHRRecordsData(records->front(), 0);
        Player::Instance().TMPVacancyId = records->front().vacancy_id;
        return records;
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Error load user vacancy: ") + error.what());
        return std::nullopt;
    }
}

void SaveWorkStruct::DelData() { PlayerPrefsSafe::DeleteKey(USER_HR_RECORDS); }
