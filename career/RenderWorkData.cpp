/*
 * Draws the pending vacancy's company into a popup on the first FixedUpdate that finds it open.
 * Closing the popup clears _isRender, which is what lets the next opening show another vacancy.
 */
#include "career/RenderWorkData.h"

#include <string>

#include "career/JobPanelKit.h"
#include "core/OpenPopupAnimation.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/VacanciesDictionary.h"

void RenderWorkData::FixedUpdate() {
    if (!_popup || !_popup->IsOpenInfo()) {
        _isRender = false;
        return;
    }
    if (_isRender) return;
    // Raised before the lookup, so a vacancy missing from the table logs one error per opening
    // instead of one per step.
    _isRender = true;
    Render();
}

bool RenderWorkData::Render() {
    const int vacancyId = Player::Instance().TMPVacancyId;
    lp::Log::Info("RenderWorkData: vacancyId: " + std::to_string(vacancyId));
    const auto* vacancy = VacanciesDictionary::Instance().VacanciesData.Find(vacancyId);
    if (vacancy == nullptr) {
        lp::Log::Error("RenderWorkData: no vacancy " + std::to_string(vacancyId));
        return false;
    }
    jobkit::ShowPicture(_companyImage, jobkit::CompanyIcon(vacancy->bline_icon_name));
    if (_companyName)
        _companyName->SetText(jobkit::CompanyName(vacancy->company_name_ru, vacancy->company_name_en,
                                                  vacancy->company_name_pt));
    return true;
}
