/*
 * Draws the qualification ladder and keeps it in step with the player's experience, education and
 * level. FixedUpdate drives it: it draws once the qualifications and the employment record are
 * there, then acts only while the sheet is open. A change of experience with the sheet closed just
 * sets _isStale, and the next open tick redraws. RenderQualifications works out the values shared
 * by the rows, clears the old rows and hands each rung to RenderRow, which relies on those values
 * being set first.
 */
#include "career/JobRenderQualifications.h"

#include <string>

#include "career/EducationLogic.h"
#include "career/JobPanelButtons.h"
#include "career/JobPanelKit.h"
#include "career/QualificationModel.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GetLocalization.h"
#include "core/LocalizationConst.h"
#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/JobQualificationManager.h"
#include "player/PlayerAssetManagement.h"
#include "player/VacanciesDictionary.h"

namespace {

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    // An object already in the wanted state is left alone, which spares a needless activation
    // change on each redraw.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

std::string Red(const std::string& text, bool red) {
    return red ? EducationLogic::StartRedTag + text + EducationLogic::EndRedTag : text;
}

}  // namespace

void JobRenderQualifications::Awake() { _calculateWork = std::make_unique<CalculateWork>(); }

void JobRenderQualifications::OnEnable() {
    // _isFirstOpen stays true until FixedUpdate has handled the first opening, so enabling the
    // panel before that asks for no refresh.
    if (!_isFirstOpen && _jobExpManager) _jobExpManager->UpdateExpInVacancy(false);
}

void JobRenderQualifications::FixedUpdate() {
    const auto& jobs = JobDictionary::Instance();
    if (!_isRender && !jobs.FactoryQualificationsData.Empty() && jobs.CurrentRecord() != nullptr) {
        lp::Log::Warning("JobRenderQualifications: drawing the ladder, qualifications " +
                         std::to_string(jobs.FactoryQualificationsData.Count()));
        _isRender = true;
        RenderQualifications();
    }
    const bool open = _jobPanelSwiperWrapper && _jobPanelSwiperWrapper->IsOpen();
    // A missing sheet reference counts as closed, so without one none of the steps below run.
    if (!open || !_isRender) return;
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    if (_isFirstOpenRefresh) {
        lp::Log::Warning("JobRenderQualifications: first opening of the job sheet");
        _isFirstOpenRefresh = false;
        // Storing the level here keeps the level check below from asking for another refresh on
        // the next tick.
        _playerLevel = level;
        if (_jobExpManager) {
            _jobExpManager->UpdateExpInVacancy(false);
            _jobExpManager->UpdateExpInVacancy(true);
        }
        _isFirstOpen = false;
        return;
    }
    // Several changes made while the sheet was closed end in this one redraw.
    if (_isStale) {
        _isStale = false;
        RenderQualifications();
    }
    if (level != _playerLevel) {
        _playerLevel = level;
        if (_jobExpManager) _jobExpManager->UpdateExpInVacancy(false);
    }
}

void JobRenderQualifications::ChangesExpProfession() {
    // Each minute of work changes the experience; a closed sheet is drawn anew when it opens.
    if (_isRender && !(_jobPanelSwiperWrapper && _jobPanelSwiperWrapper->IsOpen())) {
        _isStale = true;
        return;
    }
    RenderQualifications();
}

void JobRenderQualifications::RenderQualifications() {
    const auto& vacancies = VacanciesDictionary::Instance().VacanciesData;
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (vacancies.Empty() || record == nullptr || !_calculateWork) return;
    const auto* vacancy = vacancies.Find(record->vacancy_id);
    if (vacancy == nullptr) {
        lp::Log::Error("JobRenderQualifications: the job's vacancy " + std::to_string(record->vacancy_id) +
                       " is not in the table");
        return;
    }
    const auto ladder = _calculateWork->GetDataPrototypeQualification(record->vacancy_id);
    // Leaving here, before any row is removed, keeps the ladder already on screen.
    if (!ladder) return;
    // RenderRow takes the pay basis from here, so it must be filled before the loop over the
    // rungs.
    _vacanciesAccess =
        VacanciesAccess{jobkit::PayBasis(*vacancy), static_cast<float>(vacancy->free_time), vacancy->health};
    _professionIconName = vacancy->profession_icon_name;

    // Only this ladder's rows go: the tutorial's copies and other panels keep theirs.
    if (_rowsParent) {
        // Rows come from the template tagged TEST_WORK_TAG and RenderRow retags the "Worker" rung,
        // so both tags are needed to clear the whole ladder.
        for (lp::GameObject* row : _rowsParent->children())
            if (row->tag() == WORKER_TAG || row->tag() == TEST_WORK_TAG) lp::Destroy(row);
    }
    const auto& programs = EducationDirectory::Instance().UserEducationData;
    // With no programs the stage is 0, which meets only rungs whose etype_id is 0 or less. The
    // calculator's -1 is a special case that RenderRow takes as enough for any rung.
    const int reached = (!programs || programs->Empty())
                            ? 0
                            : _calculateWork->CheckToAllMaxEducationUserLevel(vacancy->efaculty_id, programs);
    for (const auto& rung : *ladder) RenderRow(rung, reached);
}

void JobRenderQualifications::RenderRow(const FactoryQualificationsExperienceModel::Data& rung,
                                        int reachedStage) {
    if (!_rowsParent || !_rowTemplate) return;
    // A row of the same acronym is replaced, so two rungs sharing one would leave only the later.
    if (lp::GameObject* old = _rowsParent->Find(rung.fqualification_acronym)) lp::Destroy(old);
    QualificationModel* row = _rowTemplate(_rowsParent.get(), rung.fqualification_acronym);
    if (row == nullptr) return;
    lp::GameObject* object = row->gameObject();
    object->SetActive(true);
    object->SetName(rung.fqualification_acronym);
    if (rung.fqualification_acronym == WORKER_TAG) object->SetTag(WORKER_TAG);

    if (auto* position = object->Find("PositionName"))
        if (auto* localized = position->GetComponent<LocalizeStringEvent>())
            localized->SetEntry(jobkit::kTable, rung.fqualification_acronym);
    if (auto* money = object->Find("AssetsActive/Money/Value"))
        if (auto* text = money->GetComponent<lp::Text>()) {
            // The rung's rate scales the pay basis, and the cast below drops the fraction: a rate
            // of 1.5 on 333 is 499.5 and shows as 499.
            const float pay = rung.salary_rate * static_cast<float>(_vacanciesAccess.min_salary);
            text->SetText(std::to_string(static_cast<int>(pay)) + LocalizationConst::LocMinTime());
        }

    const double experience = _calculateWork->GetExpVacancy();
    const bool experienceDone = experience >= rung.experience;
    Show(row->FullExpProgressImage, experienceDone);
    if (row->GoToGetExpPanelButton) row->GoToGetExpPanelButton->gameObject()->SetActive(!experienceDone);
    // For a rung with etype_id 3, a reached stage of 2 fails while 3 and -1 pass. The go-to button
    // is shown exactly when this fails, as with the experience above.
    const bool educationDone = reachedStage == -1 || reachedStage >= rung.etype_id;
    Show(row->FullEProgressImage, educationDone);
    if (row->GoToEductionPanelButton) row->GoToEductionPanelButton->gameObject()->SetActive(!educationDone);
    row->IsFullExpStruct = experienceDone && educationDone;
    // Drawing only ever hides this block; a rung that meets both needs keeps the block as it is.
    if (!row->IsFullExpStruct) Show(row->NotInternetExpBlock, false);

    if (row->IsFullExpStruct && _jobQualificationManager)
        _jobQualificationManager->ChangesSelectedElement(object, rung);
    row->AddEventSelectedQualification(object, rung, _jobQualificationManager.get());
    if (_jobButtonEventGoTo) {
        _jobButtonEventGoTo->AddedGoToEducationButton(*row, _professionIconName);
        _jobButtonEventGoTo->AddedGoToExpProfession(*row);
    }
    // This stage is the rung's own and picks the one selected as the ladder is drawn; it is a
    // different value from a reachedStage of -1.
    if (rung.stage == -1 && _jobQualificationManager)
        _jobQualificationManager->SelectedQualification(object, rung);

    if (row->ExpProgress) {
        using Currency = ExtensionChangesCurrencyInLocalizationText;
        // Only the player's amount can turn red; the needed amount after the slash stays plain.
        row->ExpProgress->SetText(Red(Currency::LocAddAcronym(experience), !experienceDone) + " / " +
                                  Currency::LocAddAcronym(rung.experience));
    }
    RenderEducation(*row, reachedStage, rung.etype_id);
}

void JobRenderQualifications::RenderEducation(QualificationModel& row, int reachedStage, int neededStage) {
    if (!row.EducationProgress) return;
    // Stages 0 and -1 are not looked up, so both read as "No" in the line.
    const auto* reached = reachedStage > 0 ? EducationLogic::GetDataEducation(reachedStage) : nullptr;
    const auto* needed = EducationLogic::GetDataEducation(neededStage);
    // Both entries must be found before their etype_id values are compared, as either pointer may
    // be null.
    const bool red = reached != nullptr && needed != nullptr && reached->etype_id < needed->etype_id;
    auto line = [&](const std::string& reachedName, const std::string& noneReached,
                    const std::string& neededName, const std::string& noneNeeded) {
        return Red(reached ? reachedName : noneReached, red) + " / " + (needed ? neededName : noneNeeded);
    };
    // Arguments are evaluated before line runs, so each name needs its own null check here.
    const std::string en = line(reached ? reached->etype_name_en : "", "No",
                                needed ? needed->etype_name_en : "", "Not required");
    const std::string ru = line(reached ? reached->etype_name_ru : "", "Нет",
                                needed ? needed->etype_name_ru : "", "Не требуется");
    const std::string pt = line(reached ? reached->etype_name_pt : "", "Não",
                                needed ? needed->etype_name_pt : "", "Não é necessário");
    GetLocalization::AddFacultyLocalization(*row.EducationProgress, en, en, ru, pt, "EducationPanel");
}
