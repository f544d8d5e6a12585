/*
 * Changes the shared job state in place. The changing methods touch memory only, while
 * DeleteJobData also removes the stored keys, so that memory and storage forget the job together.
 */
#include "player/JobDictionary.h"

#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "platform/services/LogMask.h"
#include "player/PlayerConst.h"
#include "player/SaveWorkStruct.h"

void JobDictionary::ChangesUserHRRecordsData(const std::optional<UserHRRecordsModel::Data>& record,
                                             int /*index*/) {
    // CurrentRecord reads slot 0, so an emptied table gets its slot back before the write.
    if (UserHRRecordsData.empty()) UserHRRecordsData.resize(1);
    UserHRRecordsData[0] = record;
    lp::Log::Info("SAVE_SaveCalculate() ChangesUserHRRecordsData: " +
                  (record ? lp::MaskedRecordText(*record) : std::string("null")));
}

void JobDictionary::SetUserExpInClient(std::vector<SaveExp> gains) {
    UserExpInClient = std::move(gains);
    lp::Log::Info("UserExpInClient: " + JsonHelper::ToJson(UserExpInClient));
}

void JobDictionary::AddExpInServer(int professionId, int amount) {
    // Find points into the table, so the total changes in place: 30 confirmed plus 5 leaves 35. A
    // profession not yet listed starts at the amount itself.
    if (ExpServerModel* total = ExpInServer.Find(professionId)) {
        total->ExpInServer += amount;
        return;
    }
    ExpInServer.Set(professionId, ExpServerModel{professionId, amount});
}

// Replaces where AddExpInServer adds: with 30 held, a total of 35 leaves 35, not 65.
void JobDictionary::SetExpInServer(int professionId, int total) {
    if (ExpServerModel* found = ExpInServer.Find(professionId)) {
        found->ExpInServer = total;
        return;
    }
    ExpInServer.Set(professionId, ExpServerModel{professionId, total});
}

void JobDictionary::DeleteJobData() {
    SaveWorkStruct::DelData();
    PlayerPrefsSafe::DeleteKey(PlayerConst::PLAYER_PROFESSION_NAME);
    PlayerPrefsSafe::DeleteKey(PlayerConst::PLAYER_TYPE_WORKING);
    // The slot is emptied, not removed, so CurrentRecord returns null and the table keeps its
    // length.
    if (!UserHRRecordsData.empty()) UserHRRecordsData[0].reset();
    UserExpInClient.clear();
    ExpInServer.Clear();
}
