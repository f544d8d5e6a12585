/*
 * Ends an education program on the device first and tells the server afterwards. The confirm click
 * and the direct cancel share two steps: RemoveRunningEducation changes the local state and queues
 * the cancel, then ReportEducationCancel sends it. The queue entry goes only when the server's
 * answer settles it, so the removal must come before the report.
 */
#include "career/CancelButtonEducation.h"

#include <exception>

#include "career/EPSelectProfession.h"
#include "career/SaveCancelEduc.h"
#include "career/SaveServerUserProgram.h"
#include "career/SaveSystemEducationLocal.h"
#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/EducationDirectory.h"

// Returns false, with nothing changed, when there is no table or no record, or when requireRunning
// is set and the training has ended.
bool RemoveRunningEducation(int programId, bool requireRunning) {
    auto& table = EducationDirectory::Instance().UserEducationData;
    if (!table) return false;
    const UserEProgramsModel::Data* record = table->Find(programId);
    if (record == nullptr || (requireRunning && record->is_training_end())) return false;
    table->Remove(programId);
    SaveSystemEducationLocal::SaveData();
    SaveCancelEduc::AddEducation(programId);
    // A start still queued would make the server hold the program again after the cancel.
    SaveServerUserProgram::Instance().ChangesSaveStartEProgram(programId, true);
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
    return true;
}

lp::Task<void> ReportEducationCancel(int programId) {
    try {
        auto answer = co_await HttpClient().CancelUserTraining(programId);
        // Statuses 1 and -6 both settle the cancel. Any other status, a missing answer or an
        // exception leaves the entry queued.
        if (answer && (answer->status == 1 || answer->status == -6))
            SaveCancelEduc::RemoveEducation(programId);
        if (!answer) lp::Log::Error("cancelUserTraining: no answer");
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("cancelUserTraining: ") + error.what());
    }
}

void CancelButtonEducation::Awake() {
    if (_cancelLearnBtn)
        _cancelLearnBtn->onClick.AddListener([this] { lp::Spawn(ClickCancelButtonEducation()); });
}

void CancelButtonEducation::OpenConfirmCancelLearn(int programId, EPSelectProfession* updateBlock) {
    if (_cancelLearn) _cancelLearn->OpenPopup(1.0f, 0.5f);
    _cancelEducationProgramId = programId;
    _updateBlock = updateBlock;
}

lp::Task<void> CancelButtonEducation::ClickCancelButtonEducation() {
    // Both members are copied before the wait, because the popup can be opened for another program
    // while the request is under way.
    const int programId = _cancelEducationProgramId;
    lp::Ref<EPSelectProfession> updateBlock = _updateBlock;
    if (RemoveRunningEducation(programId, true)) co_await ReportEducationCancel(programId);
    // The redraw also happens when nothing was removed, and is skipped when the popup was opened
    // without a profession.
    if (updateBlock) updateBlock->SelectProfession(false);
}

lp::Task<void> CancelButtonEProgram::CancelButton(int programId) {
    // With false, the record of a finished program is removed as well.
    if (RemoveRunningEducation(programId, false)) co_await ReportEducationCancel(programId);
}
