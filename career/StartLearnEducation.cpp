/*
 * Starts a program locally first and tells the server second. StartBtn runs the check, then
 * SetEduction adds the record, stores the table, refreshes the economy and spawns Report. A report
 * that fails leaves an unsent mark in the start queue, which SaveServerEducationData sends again;
 * the local start is not undone.
 */
#include "career/StartLearnEducation.h"

#include <exception>

#include "career/CheckStartLearnEducation.h"
#include "career/SaveServerUserProgram.h"
#include "career/SaveSystemEducationLocal.h"
#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/EducationDirectory.h"

void StartLearnEducation::SetEduction(EducationDirectory& directory, int eductionId) {
    // Must come before SaveData, which writes the directory's table as it stands.
    CreateLearnStruct(directory, eductionId);
    // Stored now, so a start is not lost when the game ends within its first second.
    SaveSystemEducationLocal::SaveData();
    lp::Log::Info("START_EDUCTION: " + std::to_string(eductionId));
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
    // The coroutine can outlive this object, which StartBtn makes as a temporary, so Report has to
    // work from its parameter and not from members.
    lp::Spawn(Report(eductionId));
}

lp::Task<void> StartLearnEducation::Report(int eductionId) {
    std::string failure;
    try {
        auto answer = co_await HttpClient().StartUserTraining(eductionId);
        // Any status but 1 is queued, also -2 for a program already learned; the sync settles that
        // one when it resends.
        if (answer && answer->status == 1) co_return;
        failure = answer ? std::to_string(answer->status) : "no answer";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lp::Log::Error("Ошибка при запуске образования на сервере! " + failure);
    SaveServerUserProgram::Instance().ChangesSaveStartEProgram(eductionId, false);
}

void StartLearnEducation::CreateLearnStruct(EducationDirectory& directory, int eductionId) {
    const auto& row = directory.EducationData.At(eductionId);
    UserEProgramsModel::Data record;
    record.eprogram_id = row.eprogram_id;
    record.efaculty_id = row.efaculty_id;
    record.etype_id = row.etype_id;
    record.study_time = row.study_time;
    // Minutes become the seconds left: a study_time of 90 starts at 5400.
    record.training_seconds = row.study_time * 60;
    record.profession_name_ru = row.profession_name_ru;
    record.profession_name_en = row.profession_name_en;
    record.profession_name_pt = row.profession_name_pt;
    // The table is optional, and it must exist before the arrow access below.
    if (!directory.UserEducationData) directory.UserEducationData.emplace();
    directory.UserEducationData->Set(eductionId, record);
}

bool StartLearnBtnEvent::StartBtn(int eProgramId) {
    if (!CheckStartLearnEducation().CheckStartLearn(eProgramId)) {
        lp::Log::Info("Error Start Learn");
        return false;
    }
    StartLearnEducation().SetEduction(EducationDirectory::Instance(), eProgramId);
    return true;
}
