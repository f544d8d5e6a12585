/*
 * Redraws one program card from the player's level, the education catalogue and the player's own
 * program records. UpdateTemplate draws the level line, has ChangesFullnesEducation draw the
 * education line, and passes the joint verdict to ChangesButtonState. That method picks one of
 * four layouts: not started, finished, running with the speed-ups used up, or running. Both
 * running layouts hand over to the card's EButtonStartLearnEvent, which keeps the countdown. The
 * catalogue and the records are read from EducationDirectory on each call, while the card's own
 * row is fixed at construction.
 */
#include "career/DynamicUpdateTemplate.h"

#include "career/EButtonStartLearnEvent.h"
#include "career/EducationCards.h"
#include "career/EducationLogic.h"
#include "core/ConvertTime.h"
#include "core/GameSettings.h"
#include "core/GetLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"

namespace {

// A card may lack some of its parts, so an empty reference is skipped rather than treated as an
// error.
void Show(const lp::Ref<lp::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// For a component the whole game object is switched, so a label or button disappears together with
// its children.
template <class T>
void Show(const lp::Ref<T>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

const std::string& Red() { return EducationLogic::StartRedTag; }
const std::string& RedEnd() { return EducationLogic::EndRedTag; }

}  // namespace

void DynamicUpdateTemplate::UpdateTemplate(EductionTemplate& card) {
    if (!_newUi) return;
    EducationTemplateModel& lines = *_newUi;
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    const int required = _data.opens_character_level_id;
    // A required level of 1 counts as reached whatever the player's level is. At level 3 with 5
    // required the line reads "3 / 5", with the 3 wrapped in the red tags.
    const bool levelOk = LevelReached(level, required);
    Show(lines.FullLevelProgressImage, levelOk);
    Show(lines.RedCircle, !levelOk);
    if (lines.LevelProgress)
        lines.LevelProgress->SetText(levelOk ? std::to_string(level) + " / " + std::to_string(required)
                                             : Red() + std::to_string(level) + RedEnd() + " / " +
                                                   std::to_string(required));
    // Kept as a separate statement because the call also draws the education line. Folded into the
    // condition below, it would be skipped whenever the level is too low, leaving that line stale.
    const bool educationOk = ChangesFullnesEducation(_data, lines);
    // CheckLearnEducation() must also return -1 before the start button opens. It is asked last,
    // and not at all when the level or the education already fails.
    ChangesButtonState(card, levelOk && educationOk && EducationLogic::CheckLearnEducation() == -1);
}

// Compares the highest stage finished in the row's faculty with the stage just below the row's.
// For a row of stage 3 the needed stage is 2: a player at 2 passes by equality, one at 3 passes by
// the second test, and one at 1 fails both and sees the current stage in red.
bool DynamicUpdateTemplate::ChangesFullnesEducation(const ResponseEductionModel::Data& row,
                                                    EducationTemplateModel& lines) {
    const auto* current = GetFacultyIdCurrentE(row.efaculty_id);
    // Searched by stage number across all faculties; only the stage's names and number are used
    // from the result. When no row has that stage, the line says nothing is required.
    const auto* needed = GetEFacultyType(row.etype_id - 1);
    std::string curEn = current ? current->etype_name_en : "No",
                curRu = current ? current->etype_name_ru : "Нет",
                curPt = current ? current->etype_name_pt : "Não";
    std::string needEn = needed ? needed->etype_name_en : "Not required",
                needRu = needed ? needed->etype_name_ru : "Не требуется",
                needPt = needed ? needed->etype_name_pt : "Não é necessário";
    // -1 stands for "no stage" on both sides, so a first-stage program with nothing finished and
    // nothing needed compares -1 with -1 and passes.
    const int currentStage = current ? current->etype_id : -1;
    const int neededStage = needed ? needed->etype_id : -1;
    const bool ok = currentStage == neededStage || (current && current->etype_id >= row.etype_id);
    Show(lines.FullEProgressImage, ok);
    Show(lines.NotStudyNextToEducation, !ok);
    if (!ok) {
        curEn = Red() + curEn + RedEnd();
        curRu = Red() + curRu + RedEnd();
        curPt = Red() + curPt + RedEnd();
    }
    const std::string en = curEn + " / " + needEn;
    if (lines.EducationProgress)
        GetLocalization::AddFacultyLocalization(*lines.EducationProgress, en, en, curRu + " / " + needRu,
                                                curPt + " / " + needPt, GetLocalization::PATH_LOC_E_TABLE);
    return ok;
}

// The order of the branches matters: a finished program is recognised before the speed-up limit is
// looked at, otherwise one that used all its speed-ups would still be shown as in training.
void DynamicUpdateTemplate::ChangesButtonState(EductionTemplate& card, bool isOpenStartButton) {
    if (card.LearnButtonLabel && EducationLogic::Instance())
        card.LearnButtonLabel->SetColor(isOpenStartButton ? lp::Color::white()
                                                          : EducationLogic::Instance()->GrayColor);
    if (card.LearnButton) card.LearnButton->SetInteractable(isOpenStartButton);
    const auto& table = EducationDirectory::Instance().UserEducationData;
    // No record in the player's table means the program was not started, and a table that is not
    // loaded yet is treated the same way.
    const UserEProgramsModel::Data* record = table ? table->Find(_data.eprogram_id) : nullptr;
    if (record == nullptr) {
        Show(card.CanselLearnButton, false);
        Show(card.LearnedBlock, false);
        Show(card.SpeedUpButton, false);
        Show(card.InTrainingButton, false);
        Show(card.LearnButton, true);
        Show(card.TimerImage, true);
        Show(card.TimerText, true);
        // study_time is in minutes and Convert is given seconds here: 90 becomes 5400.
        if (card.TimerText) card.TimerText->SetText(ConvertTime::Convert(_data.study_time * 60));
        return;
    }
    // Either sign is enough, the end mark or a count that has run down to zero.
    if (record->is_training_end() || record->training_seconds <= 0) {
        Show(card.CanselLearnButton, false);
        Show(card.LearnButton, false);
        Show(card.SpeedUpButton, false);
        Show(card.InTrainingButton, false);
        if (card.TimerText) card.TimerText->SetText("");
        Show(card.TimerText, false);
        Show(card.TimerImage, false);
        Show(card.LearnedBlock, true);
        return;
    }
    const int limit = GameSettings::Instance()->GetValues().training_acceleration_limit;
    // With a limit of 3, counts 0 to 2 go on to the layout with the speed-up button, and 3 or more
    // stop here. Only StartTimer is called, because StartLearnInEducation would show the speed-up
    // button again and hide the in-training one.
    if (record->acceleration_count >= limit) {
        Show(card.CanselLearnButton, true);
        Show(card.InTrainingButton, true);
        Show(card.TimerText, true);
        Show(card.TimerImage, true);
        Show(card.LearnedBlock, false);
        Show(card.LearnButton, false);
        Show(card.SpeedUpButton, false);
        if (card.EButtonStartLearn) card.EButtonStartLearn->StartTimer();
        return;
    }
    lp::Log::Info("dATA_EDUC: " + std::to_string(record->training_seconds));
    if (card.EButtonStartLearn) card.EButtonStartLearn->StartLearnInEducation();
}

// Works in two passes: the first finds the highest etype_id among the faculty's records with no
// seconds left, the second finds the catalogue row for it. With stages 1 and 2 finished, the row
// of stage 2 is returned; with none, best stays 0 and the result is null unless the catalogue
// holds a stage 0. The pointer leads into the catalogue, so it must not be kept across a reload.
const ResponseEductionModel::Data* DynamicUpdateTemplate::GetFacultyIdCurrentE(int efacultyId) {
    const auto& directory = EducationDirectory::Instance();
    int best = 0;
    if (directory.UserEducationData)
        for (const auto& [id, record] : *directory.UserEducationData)
            if (record.efaculty_id == efacultyId && record.training_seconds <= 0 && record.etype_id > best)
                best = record.etype_id;
    for (const auto& [id, row] : directory.EducationData)
        if (row.efaculty_id == efacultyId && row.etype_id == best) return &row;
    return nullptr;
}

const ResponseEductionModel::Data* DynamicUpdateTemplate::GetEFacultyType(int eFacultyType) {
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (row.etype_id == eFacultyType) return &row;
    return nullptr;
}
