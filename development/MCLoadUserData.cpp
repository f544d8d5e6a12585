/*
 * Fills the player's master-class directory with training records, from the server when it answers
 * with rows and from the locally saved copy otherwise. A server answer is built into a separate
 * table, takes over the local records whose start or end is still unsent, and only then replaces
 * the directory and is saved. Both sources end by raising the loaded flags, and an exception on
 * the server path falls back to the local copy.
 */
#include "development/MCLoadUserData.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "development/MasterClassSaveServerUser.h"
#include "development/MasterClassSaveSystemLocal.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/MClassCharacterIdDirectory.h"

namespace {

// What this device knows better than the server's answer: a level whose start the server has not
// accepted yet (the answer cannot hold it; a fast learning paid diamonds for it), and a level that
// ended here while its end is still unsent (its experience was granted; it must not run again).
bool KeepsLocalRecord(const MCTrainingModel::Data& local, const MCTrainingModel::Data* fromServer) {
    // Say level 7 ended here and the server still lists it as running: the local record wins while
    // that end is queued, and the server's wins once it is not. A local record the server does not
    // list survives only while its start is unsent.
    const auto& queues = MasterClassSaveServerUser::Instance();
    if (fromServer == nullptr) return queues.Starts().IsUnsent(local.mclass_level_id);
    return local.is_training_end() && !fromServer->is_training_end() &&
           queues.Ends().IsUnsent(local.mclass_level_id);
}

}  // namespace

void MCLoadUserData::StartServerLoad() {
    // The temporary loader lives in the coroutine until the awaited load finishes, and the lambda
    // captures nothing, so the task needs nothing from the object that started it.
    lp::Spawn([]() -> lp::Task<void> { co_await MCLoadUserData().LoadMClassServerData(); }());
}

lp::Task<std::optional<MCTrainingModel>> MCLoadUserData::LoadMClassServerData() {
    lp::Log::Info("MCLoadUserData: LoadMClassServerData: Invoke");
    IsLoadingData = false;
    if (lp::Trim(PlayerPrefsSafe::GetString(Global::PLAYER_UID)).empty()) co_return std::nullopt;
    std::optional<MCTrainingModel> answer;
    try {
        answer = co_await HttpClient().getUserMasterClasses();
        if (!answer || answer->status != 1) {
            LoadLocalUserData();
            co_return answer;
        }
        lp::Log::Info("MCLoadUserData: LoadMClassServerData: " + std::to_string(answer->data.size()));
        // An accepted answer without rows does not empty the directory: the local copy is read
        // instead.
        if (answer->data.empty()) {
            LoadLocalUserData();
        } else {
            // A repeated id throws here, before the directory is touched, and the catch below
            // turns to the local copy.
            auto table = ToTable(answer->data);
            auto& directory = MClassCharacterIdDirectory::Instance();
            for (const auto& [id, record] : directory.UserMasterClass)
                if (KeepsLocalRecord(record, table.Find(id))) table.Set(id, record);
            // Moved in only now, because the loop above still reads the old table.
            directory.UserMasterClass = std::move(table);
            MasterClassSaveSystemLocal::SaveData();
        }
        IsSaveData = true;
        IsLoadingData = true;
        GetPlayerDataFromServer().MasterClassData(true);
        if (AssetCalculation* economy = AssetCalculation::Instance())
            economy->UpdateActiveTotalCalculateRes();
    } catch (const std::exception& error) {
        LoadLocalUserData();
        lp::Log::Info(std::string("MCLoadUserData: ") + error.what());
    }
    co_return answer;
}

// The flags go up even when there is no copy or it cannot be parsed; the directory then keeps what
// it held, because the assignment comes only after ToTable has succeeded.
void MCLoadUserData::LoadLocalUserData() {
    lp::Log::Info("MCLoadUserData: LoadLocalUserData");
    const std::string text =
        PlayerPrefsSafe::GetString(MasterClassSaveSystemLocal::ACRONYM_SAVE_MASTER_CLASS);
    if (!GetDataJsonFormatInPlayerPrefs::ConvertData(text)) {
        lp::Log::Info("No local save user master class program");
    } else {
        try {
            auto rows = JsonHelper::TryFromJson<MCTrainingModel::Data>(text, true);
            if (!rows) throw std::runtime_error("no Items array");
            MClassCharacterIdDirectory::Instance().UserMasterClass = ToTable(*rows);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Error Parse Ms class: ") + error.what());
        }
    }
    IsSaveData = true;
    IsLoadingData = true;
}

OrderedDictionary<int, MCTrainingModel::Data> MCLoadUserData::ToTable(
    const std::vector<MCTrainingModel::Data>& rows) {
    OrderedDictionary<int, MCTrainingModel::Data> table;
    for (const auto& row : rows) {
        if (table.Contains(row.mclass_level_id))
            throw std::runtime_error("mclass_level_id " + std::to_string(row.mclass_level_id) + " twice");
        table.Set(row.mclass_level_id, row);
    }
    return table;
}
