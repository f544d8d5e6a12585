// The process-wide job directory: the player's employment slot, the qualification tables and
// the profession experience (gains the server has not confirmed yet, and confirmed totals).
#pragma once

#include <optional>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/FactoryQualificationsExperienceModel.h"
#include "core/models/FactoryQualificationsModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "player/SaveExp.h"

// The job feature's stored keys and marks.
struct JobConst {
    static constexpr const char* USER_HR_RECORDS = "UserHRRecords";
    static constexpr const char* SAVE_EXP_IN_SERVER = "save_exp_in_server";
    static constexpr const char* GO_TO_WORK_IN_SERVER = "Go_to_Work_In_Server";
    static constexpr int USER_DEFAULT_ID_VACANCY = 0;
    static constexpr int USER_NOT_FACULTY_VACANCY = -1;
    static constexpr int DEFAULT_COUNT_WORK = 0;
};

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
    // Gains the server has not confirmed, in the order they were made.
    std::vector<SaveExp> UserExpInClient;
    // Confirmed totals by profession id, in the order the professions were added.
    OrderedDictionary<int, ExpServerModel> ExpInServer;

    // The current job record, or none; also none when the slot table is empty.
    const UserHRRecordsModel::Data* CurrentRecord() const {
        if (UserHRRecordsData.empty() || !UserHRRecordsData[0]) return nullptr;
        return &*UserHRRecordsData[0];
    }

    // Stores the record as the current employment in slot 0, whatever the index; none means
    // unemployed.
    void ChangesUserHRRecordsData(const std::optional<UserHRRecordsModel::Data>& record, int index);
    // Replaces the pending gains (logged).
    void SetUserExpInClient(std::vector<SaveExp> gains);
    // Adds to a profession's confirmed total, making it when the profession has none.
    void AddExpInServer(int professionId, int amount);
    // Sets a profession's confirmed total, making it when the profession has none.
    void SetExpInServer(int professionId, int total);

    // Forgets the employment (stored record, profession and work state) and both experience
    // lists; the qualification tables stay.
    void DeleteJobData();
};
