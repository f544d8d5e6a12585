// The process-wide career directory: the player's employment slot, the qualification tables and
// the profession experience not yet confirmed by the server.
#pragma once

#include "core/PlayerPrefsSafe.h"

#include <optional>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/FactoryQualificationsExperienceModel.h"
#include "core/models/FactoryQualificationsModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "player/SaveExp.h"

class JobDictionary {
 public:
    static JobDictionary& Instance() {
        static JobDictionary instance;
        return instance;
    }

    // One slot: the player's job record, or nothing while the player has no job.
    std::vector<std::optional<UserHRRecordsModel::Data>> UserHRRecordsData =
        std::vector<std::optional<UserHRRecordsModel::Data>>(1);
    OrderedDictionary<int, FactoryQualificationsModel::Data> FactoryQualificationsData;
    OrderedDictionary<int, FactoryQualificationsExperienceModel::Data> FactoryQualificationsExperienceData;
    std::vector<SaveExp> _userExpInClient;

    // The current job record, or none; also none when the slot table is empty.
    const UserHRRecordsModel::Data* CurrentRecord() const {
        if (UserHRRecordsData.empty() || !UserHRRecordsData[0]) return nullptr;
        return &*UserHRRecordsData[0];
    }

    // Stores the record as the current employment in slot 0, whatever the index; none means
    // unemployed.
    void ChangesUserHRRecordsData(const std::optional<UserHRRecordsModel::Data>& record, int index);

    // Forgets the employment (stored record, profession and work state) and the unconfirmed
    // experience.
    void DeleteJobData() {
        PlayerPrefsSafe::DeleteKey("UserHRRecords");
        PlayerPrefsSafe::DeleteKey("ProfessionName");
        PlayerPrefsSafe::DeleteKey("PlayerTypeWorking");
        if (!UserHRRecordsData.empty()) UserHRRecordsData[0].reset();
        _userExpInClient.clear();
    }
};
