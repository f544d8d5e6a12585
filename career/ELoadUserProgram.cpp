/*
 * Brings the player's program records into EducationDirectory, from the server or from the local
 * save. LoadServer turns the answer into a table, works out the seconds left, publishes it, has
 * the economy recompute and saves it. A refused, empty or failed answer falls back to
 * LoadLocalUserData. Both routes build the table with ToTable and finish by raising
 * IsLoadingUserProgramData.
 */
#include "career/ELoadUserProgram.h"

#include <exception>
#include <stdexcept>

#include "career/SaveSystemEducationLocal.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/EducationDirectory.h"

namespace {

void Recompute() {
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}

}  // namespace

void ELoadUserProgram::LoadEducationsServerData() {
    // A uid made of blanks counts as missing, because it is trimmed before the test.
    if (lp::Trim(PlayerPrefsSafe::GetString(Global::PLAYER_UID)).empty()) return;
    IsLoadingUserProgramData = false;
    lp::Spawn(LoadServer());
}

lp::Task<void> ELoadUserProgram::LoadServer() {
    try {
        UserEProgramsModel answer =
            co_await HttpClient().GetUserEProgramsAsync(PlayerPrefsSafe::GetString(Global::PLAYER_UID));
        // Leaves early after the local load, so the EducationData(true) call below is made only
        // for an answer with status 1.
        if (answer.status != 1) {
            LoadLocalUserData();
            co_return;
        }
        if (!answer.data.empty()) {
            lp::Log::Info("Try Log Education: " + std::to_string(answer.data.size()));
            // A new table replaces the old one only when every row went in.
            auto table = ToTable(answer.data);
            // Must come before the table is published and saved, so that readers and the local
            // save both get the recomputed seconds.
            ChangesTimeServerStructInLocalStruct(table);
            EducationDirectory::Instance().UserEducationData = std::move(table);
            Recompute();
            SaveSystemEducationLocal::SaveData();
        } else {
            LoadLocalUserData();
        }
        IsLoadingUserProgramData = true;
        GetPlayerDataFromServer().EducationData(true);
        // Repeated for two reasons: the mark is up only now, and the branch that loaded the local
        // save has not recomputed at all.
        Recompute();
    } catch (const std::exception& error) {
        LoadLocalUserData();
        lp::Log::Error(std::string("ELoadUserProgram: ") + error.what());
    }
}

// A missing or unreadable save leaves the current table as it was. The mark is raised even then,
// so whoever waits for it is not held up by a bad save.
void ELoadUserProgram::LoadLocalUserData() {
    const std::string text = PlayerPrefsSafe::GetString(SaveSystemEducationLocal::ACRONYM_SAVE_EDUCATION);
    if (!GetDataJsonFormatInPlayerPrefs::ConvertData(text)) {
        lp::Log::Info("No local save user education program");
    } else {
        try {
            auto rows = JsonHelper::TryFromJson<UserEProgramsModel::Data>(text, true);
            if (!rows) throw std::runtime_error("no Items array");
            EducationDirectory::Instance().UserEducationData = ToTable(*rows);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Error Parse UserEProgram: ") + error.what());
        }
    }
    IsLoadingUserProgramData = true;
}

void ELoadUserProgram::ChangesTimeServerStructInLocalStruct(
    OrderedDictionary<int, UserEProgramsModel::Data>& table) {
    for (auto& [id, row] : table) {
        if (row.is_training_end()) continue;
        // With a study_time of 10 minutes and 250 seconds passed, 600 - 250 leaves 350. With 700
        // passed the result is -100, and zero or less is read as finished elsewhere. Ended rows
        // were skipped above and keep their stored value.
        row.training_seconds = row.study_time * 60 - row.seconds_passed;
    }
}

// Throwing on a repeated id abandons the whole table, so callers keep the one they have.
OrderedDictionary<int, UserEProgramsModel::Data> ELoadUserProgram::ToTable(
    const std::vector<UserEProgramsModel::Data>& rows) {
    OrderedDictionary<int, UserEProgramsModel::Data> table;
    for (const auto& row : rows) {
        if (table.Contains(row.eprogram_id))
            throw std::runtime_error("eprogram_id " + std::to_string(row.eprogram_id) + " twice");
        table.Set(row.eprogram_id, row);
    }
    return table;
}
