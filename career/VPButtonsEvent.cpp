/*
 * Turns a click on a vacancy row into the matching popup. The id is read from the row object's
 * name and published as Player::TMPVacancyId, from which RenderWorkData and RenderEducationData
 * fill themselves, so the read has to come before Open.
 */
#include "career/VPButtonsEvent.h"

#include <string>

#include <exception>
#include "career/GoToWorkBtnsEvent.h"
#include "career/JobPanelKit.h"
#include "career/VPSelectProfession.h"
#include "core/OpenPopupAnimation.h"
#include "platform/services/Log.h"
#include "player/Player.h"
#include "player/VacanciesDictionary.h"

int VPButtonsEvent::ReadVacancyId() {
    const std::string& name = gameObject()->name();
    int id = 0;
    if (name.rfind(VPSelectProfession::VACANCY_PREFIX, 0) == 0) {
        const std::string digits = name.substr(VPSelectProfession::VACANCY_PREFIX.size());
        try {
            std::size_t used = 0;
            id = std::stoi(digits, &used);
            // stoi stops at the first character that is not a digit: "12a" gives 12 with 2 of 3
            // characters used, and the id goes back to 0. Empty or too large numbers throw
            // instead.
            if (used != digits.size()) id = 0;
        } catch (const std::exception&) {
            id = 0;
        }
    }
    // Stored even when it is 0, so the id of an earlier row does not linger.
    Player::Instance().TMPVacancyId = id;
    return id;
}

void VPButtonsEvent::OpenGoToWorkConfirmModal() {
    const int vacancyId = ReadVacancyId();
    const auto* vacancy = VacanciesDictionary::Instance().VacanciesData.Find(vacancyId);
    if (vacancy == nullptr) {
        lp::Log::Error("OpenGoToWorkConfirmModal: no vacancy " + std::to_string(vacancyId));
        return;
    }
    if (!jobkit::IsVacancyOpen(*vacancy)) {
        OpenGoToWorkNotEducationModal();
        return;
    }
    // The hire component keeps its own id: a click on another row changes TMPVacancyId but not the
    // vacancy an open popup hires for.
    if (_goToWorkConfirmModal) {
        // An open popup keeps the vacancy it shows.
        if (!_goToWorkConfirmModal->IsOpenInfo())
            if (auto* hire = _goToWorkConfirmModal->gameObject()->GetComponent<GoToWorkBtnsEvent>())
                hire->_openedVacancyId = vacancyId;
        _goToWorkConfirmModal->Open(0.5f);
    }
    if (IndexArrowImage) IndexArrowImage->SetActive(false);
    lp::Log::Info("OpenGoToWorkConfirmModal: vacancyId: " + std::to_string(vacancyId));
}

void VPButtonsEvent::OpenGoToWorkNotEducationModal() {
    // Read again because this method can also be called directly; after OpenGoToWorkConfirmModal
    // it gives the same id.
    const int vacancyId = ReadVacancyId();
    if (_goToWorkNotEducationModal) _goToWorkNotEducationModal->Open(0.5f);
    if (IndexArrowImage) IndexArrowImage->SetActive(false);
    lp::Log::Info("OpenNotEducationProfessionModal: vacancyId: " + std::to_string(vacancyId));
}
