/*
 * Fills the job header from the current employment record. FixedUpdate waits for the record and
 * draws once; after that OnEnable redraws each time the header is enabled again, and
 * ChangesExpProfession renews the experience text alone. The widgets are optional: an unset one is
 * skipped.
 */
#include "career/JobRenderHeaderQualifications.h"

#include "career/JobPanelKit.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/LocalizationConst.h"
#include "core/LocalizeStringEvent.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/JobDictionary.h"
#include "player/Player.h"

void JobRenderHeaderQualifications::Awake() { _calculateWork = std::make_unique<CalculateWork>(); }

void JobRenderHeaderQualifications::OnEnable() {
    // Before the first draw the record may be absent, so that draw is left to FixedUpdate.
    if (!_isFirstRender) RenderVacancyData();
}

void JobRenderHeaderQualifications::FixedUpdate() {
    if (_isRender) return;
    if (JobDictionary::Instance().CurrentRecord() == nullptr) {
        // Said once while waiting, not every tick.
        if (!_isWaitLogged) lp::Log::Warning("RenderVacancyData False: no employment record yet");
        _isWaitLogged = true;
        return;
    }
    _isRender = true;
    _isFirstRender = false;
    RenderVacancyData();
}

void JobRenderHeaderQualifications::RenderVacancyData() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return;
    // Drawing also writes shared state: each redraw puts the job's own vacancy back into
    // TMPVacancyId.
    Player::Instance().TMPVacancyId = record->vacancy_id;
    jobkit::ShowPicture(_professionImage, jobkit::ProfessionIcon(record->profession_icon_name));
    jobkit::ShowPicture(_blineImage, jobkit::CompanyIcon(record->bline_icon_name));
    if (_professionName) _professionName->SetEntry(jobkit::kTable, record->profession_acronym);
    if (_companyName)
        _companyName->SetText(
            jobkit::CompanyName(record->company_name_ru, record->company_name_en, record->company_name_pt));
    if (_freeTimeText) _freeTimeText->SetText(jobkit::Number(record->free_time));
    // Zero health hides the cell, so its text is left as it was; a negative value is still shown.
    if (_healthCell) _healthCell->SetActive(record->health != 0);
    if (record->health != 0 && _healthText)
        _healthText->SetText(jobkit::Number(record->health) + LocalizationConst::LocMinTime());
    ChangesExpProfession();
}

void JobRenderHeaderQualifications::ChangesExpProfession() {
    // _calculateWork is null until Awake has run, so an earlier call does nothing.
    if (JobDictionary::Instance().CurrentRecord() == nullptr || !ExpProfession || !_calculateWork) return;
    ExpProfession->SetText(
        ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(_calculateWork->GetExpVacancy()));
}
