// The loaders of the player's achievement data. Each server load runs only with a uid; a good
// answer (status 1 with rows) is merged with what the device holds, saved and marks its kind as
// loaded; anything else falls back to the store and leaves the mark, so the next start asks again.

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "goals/AchievementTables.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsLoadUserCountStage.h"
#include "goals/AchievementsLoadUserData.h"
#include "goals/AchievementsLoadUserProgress.h"
#include "goals/AchievementsUserSystem.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/LoadLocalUserProgressAchievements.h"
#include "goals/UserACountStage.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"

namespace {

// The uid is trimmed first, so one made of blanks counts as no uid.
bool HasUid() { return !lp::Trim(PlayerPrefsSafe::GetString(Global::PLAYER_UID)).empty(); }

// The device's table to merge into: the stored one, else the directory's.
template <class Row>
OrderedDictionary<int, Row> DeviceTable(const std::string& key, int Row::*id,
                                        const OrderedDictionary<int, Row>& directoryTable) {
    // The result is a table of its own, moved out of the store's copy or copied from the
    // directory, so replacing the directory's table later doesn't disturb the merge.
    auto stored = AchievementTables::Read<Row>(key, id);
    return stored ? std::move(*stored) : directoryTable;
}

// The server's rows first, in their order, then the device's rows the server lacks; `merge`
// settles a row both hold.
template <class Row, class Merge>
OrderedDictionary<int, Row> Merged(const std::vector<Row>& rows, int Row::*id, const char* what,
                                   const OrderedDictionary<int, Row>& device, Merge merge) {
    // Raises on a repeated server id before the caller has assigned anything, which keeps the
    // directory and the store as they were.
    OrderedDictionary<int, Row> table = AchievementTables::ToTable(rows, id, what);
    for (const auto& [key, local] : device) {
        // A row both sides hold is changed in place and keeps the server's position; the others go
        // to the end. Server ids 3, 1 and device ids 1, 2 give 3, 1, 2.
        if (Row* server = table.Find(key))
            merge(*server, local);
        else
            table.Set(key, local);
    }
    return table;
}

// A collect the server has not confirmed yet stays collected and is reported again.
template <class Row>
void KeepCollected(Row& server, const Row& local) {
    // Works in one direction: device 1 and server 0 gives 1 with the saved mark cleared, while
    // device 0 and server 1 leaves the server's row untouched. A collected reward therefore can't
    // become collectable again through a merge.
    if (local.reward_is_received == 1 && server.reward_is_received != 1) {
        server.reward_is_received = 1;
        server.IsSaveServer = false;
    }
}

}  // namespace

// ---- Earned achievements ----

void AchievementsLoadUserData::LoadAchievementsServerData() {
    if (!HasUid()) return;
    // LoadServer is static and uses nothing of this object, so the loader may be gone before the
    // answer arrives.
    lp::Spawn(LoadServer());
}

lp::Task<void> AchievementsLoadUserData::LoadServer() {
    try {
        AchievementsUserModel answer =
            co_await HttpClient().GetUserAchievements(PlayerPrefsSafe::GetString(Global::PLAYER_UID));
        // An answer without rows is treated like a failed one, so an empty list from the server
        // doesn't wipe what the device holds.
        if (answer.status != 1 || answer.data.empty()) {
            LoadLocalUserData();
            co_return;
        }
        lp::Log::Info("getUserAchievements: " + std::to_string(answer.data.size()));
        // Merging comes before the loaded mark: if a repeated id raises here, the mark isn't set
        // and the handler falls back to the store.
        ApplyServerRows(answer.data);
        GetPlayerDataFromServer().AchievementsUser(true);
        // Runs last so that the check works on the merged records and not on those from before the
        // answer.
        CalculateProgressAchievements::Instance().CheckCompletedAchievements();
    } catch (const std::exception& error) {
        // LoadLocalUserData handles its own standard exceptions, so a broken store can't raise a
        // second one out of this handler.
        LoadLocalUserData();
        lp::Log::Error(std::string("AchievementsLoadUserData: ") + error.what());
    }
}

void AchievementsLoadUserData::ApplyServerRows(const std::vector<AchievementsUserModel::Data>& rows) {
    auto& directory = AchievementsDirectory::Instance();
    // The device's rows are taken before the directory's table is overwritten below, since that
    // table may be their source.
    const auto device = DeviceTable(AchievementsUserSystem::Key, &AchievementsUserModel::Data::achievement_id,
                                    directory.UserAchievements);
    directory.UserAchievements = Merged(rows, &AchievementsUserModel::Data::achievement_id, "achievement_id",
                                        device, KeepCollected<AchievementsUserModel::Data>);
    // SaveData is given no table, so the merged one has to be in the directory before this call.
    AchievementsUserSystem::SaveData();
}

void AchievementsLoadUserData::LoadLocalUserData() {
    try {
        // A blank store returns early and leaves the directory's table as it is, instead of
        // replacing it with an empty one.
        if (lp::Trim(PlayerPrefsSafe::GetString(AchievementsUserSystem::Key)).empty()) {
            lp::Log::Info("AchievementsLoadUserData: no earned achievements stored");
            return;
        }
        // A read that yields no table also leaves the directory unchanged.
        if (auto table = AchievementsUserSystem::GetData(AchievementsUserSystem::Key))
            AchievementsDirectory::Instance().UserAchievements = std::move(*table);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("AchievementsLoadUserData: ") + error.what());
    }
}

// ---- Category progress ----

void AchievementsLoadUserProgress::LoadAcategoryServerData() {
    if (!HasUid()) return;
    lp::Spawn(LoadServer());
}

lp::Task<void> AchievementsLoadUserProgress::LoadServer() {
    try {
        ACategoryProgress answer =
            co_await HttpClient().GetUserACategoryProgress(PlayerPrefsSafe::GetString(Global::PLAYER_UID));
        // The same test as for the earned achievements: status 1 and at least one row, else the
        // stored progress is used.
        if (answer.status != 1 || answer.data.empty()) {
            LoadLocalUserData();
            co_return;
        }
        lp::Log::Info("getUserACategoryProgress: " + std::to_string(answer.data.size()));
        ApplyServerRows(answer.data);
        GetPlayerDataFromServer().ProgressAchievementsUser(true);
    } catch (const std::exception& error) {
        LoadLocalUserData();
        lp::Log::Error(std::string("AchievementsLoadUserProgress: ") + error.what());
    }
}

void AchievementsLoadUserProgress::ApplyServerRows(const std::vector<ACategoryProgress::Data>& rows) {
    auto& directory = AchievementsDirectory::Instance();
    const auto device = DeviceTable(AchievementsConst::USER_ACHIEVEMENTS_PROGRESS,
                                    &ACategoryProgress::Data::acategory_id, directory.UserACategoryProgress);
    auto table = Merged(rows, &ACategoryProgress::Data::acategory_id, "acategory_id", device,
                        [](ACategoryProgress::Data& server, const ACategoryProgress::Data& local) {
                            // With 120 on the server and 150 on the device the row becomes 150;
                            // with the numbers swapped it stays 150. Other fields keep the
                            // server's values.
                            server.value = std::max(server.value, local.value);
                        });
    // Clears the saved mark on the whole merged table, rows that came from the server included,
    // because the merge doesn't record which side won. It must happen before SaveProgress, so that
    // the stored copy carries the cleared marks too.
    for (auto& [id, row] : table) row.IsSaveServer = false;
    directory.UserACategoryProgress = std::move(table);
    LoadLocalUserProgressAchievements::SaveProgress();
}

void AchievementsLoadUserProgress::LoadLocalUserData() {
    try {
        if (lp::Trim(PlayerPrefsSafe::GetString(AchievementsConst::USER_ACHIEVEMENTS_PROGRESS)).empty()) {
            lp::Log::Info("AchievementsLoadUserProgress: no category progress stored");
            return;
        }
        // The table is moved into the directory only when the read gave one; otherwise the
        // progress already in memory stays.
        if (auto table = AchievementTables::Read<ACategoryProgress::Data>(
                AchievementsConst::USER_ACHIEVEMENTS_PROGRESS, &ACategoryProgress::Data::acategory_id))
            AchievementsDirectory::Instance().UserACategoryProgress = std::move(*table);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("AchievementsLoadUserProgress: ") + error.what());
    }
}

// ---- Count stages ----

void AchievementsLoadUserCountStage::LoadACountStageServerData() {
    if (!HasUid()) return;
    lp::Spawn(LoadServer());
}

lp::Task<void> AchievementsLoadUserCountStage::LoadServer() {
    try {
        // Unlike the other two requests, this one is passed no uid here and may give no answer
        // object at all.
        std::optional<ACountStagesModel> answer = co_await HttpClient().GetUserACountStages();
        // The test for a missing answer must stay first, as the two after it dereference the
        // optional.
        if (!answer || answer->status != 1 || answer->data.empty()) {
            LoadLocalUserData();
            co_return;
        }
        lp::Log::Info("getUserACountStages: " + std::to_string(answer->data.size()));
        ApplyServerRows(answer->data);
        GetPlayerDataFromServer().ACountCategoryAchievementsUser(true);
        // The stage check follows the merge, so stages already reached or collected on either side
        // are in the directory when it runs.
        CalculateProgressAchievements::Instance().CheckCompletedACountStageAchievements();
    } catch (const std::exception& error) {
        LoadLocalUserData();
        lp::Log::Error(std::string("AchievementsLoadUserCountStage: ") + error.what());
    }
}

void AchievementsLoadUserCountStage::ApplyServerRows(const std::vector<ACountStagesModel::Data>& rows) {
    auto& directory = AchievementsDirectory::Instance();
    const auto device = DeviceTable(UserACountStage::KeyUserACountStage,
                                    &ACountStagesModel::Data::acount_stage_id, directory.UserACountStages);
    // Stages use the same collect rule as earned achievements: a reward collected on the device
    // stays collected when the server's row says otherwise.
    directory.UserACountStages = Merged(rows, &ACountStagesModel::Data::acount_stage_id, "acount_stage_id",
                                        device, KeepCollected<ACountStagesModel::Data>);
    UserACountStage::SaveData();
}

void AchievementsLoadUserCountStage::LoadLocalUserData() {
    try {
        // The assignment happens after the read has returned, so an exception leaves the
        // directory's stages untouched.
        AchievementsDirectory::Instance().UserACountStages = UserACountStage::GetAllUserACountStage();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("AchievementsLoadUserCountStage: ") + error.what());
    }
}
