#include "player/JobDictionary.h"

#include "platform/services/Log.h"
#include "platform/services/LogMask.h"

void JobDictionary::ChangesUserHRRecordsData(const std::optional<UserHRRecordsModel::Data>& record,
                                             int /*index*/) {
    if (UserHRRecordsData.empty()) UserHRRecordsData.resize(1);
    UserHRRecordsData[0] = record;
    lp::Log::Info("SAVE_SaveCalculate() ChangesUserHRRecordsData: " +
                  (record ? lp::MaskedRecordText(*record) : std::string("null")));
}
