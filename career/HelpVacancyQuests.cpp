/*
 * Guides the player from a quest's profession to a concrete company row, then to the buttons of
 * the popups that follow. GuideToQuestVacancy sets the target and picks the entry point;
 * EntryStage then runs StartOneStage on the routine host, which selects the tile, scrolls and
 * lights the arrows in timed steps. Tiles and rows are matched by object name, so these names must
 * stay in step with the code that builds them. Pressing a hooked button hides both popup arrows
 * again.
 */
#include "career/HelpVacancyQuests.h"

#include <string>

#include "career/HelpJobQuests.h"
#include "career/JobPanelKit.h"
#include "career/VPButtonsEvent.h"
#include "career/VPSelectProfession.h"
#include "core/HomePanels.h"
#include "core/MoveContentPoint.h"
#include "core/PlayerPrefsSafe.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/JobDictionary.h"
#include "player/PlayerConst.h"
#include "player/VacanciesDictionary.h"

// Reuses an arrow already under the button, so repeated calls do not stack several; null in gives
// null out.
lp::GameObject* HelpVacancyQuests::PlaceArrow(lp::GameObject* button) {
    if (button == nullptr) return nullptr;
    if (lp::GameObject* arrow = button->Find(kArrowName)) return arrow;
    return uikit::GuidanceArrow(kArrowName, button, {0.5f, 1.0f}, {70, 70}, {0, 45})->gameObject();
}

// Does nothing more once the education arrow is known, and simply tries again at the next
// EntryStage while the popup is absent. If buttons are listed twice, SubscribeButtons still hooks
// them once.
void HelpVacancyQuests::FindEducationPopup() {
    if (_confirmEducationBtnIndexArrow || !_homePanels) return;
    lp::GameObject* popup = _homePanels->Find("NoEducationConfirmModal");
    if (popup == nullptr) return;
    _confirmEducationBtnIndexArrow = PlaceArrow(popup->Find("GoToEducationButton"));
    for (const char* name : {"GoToEducationButton", "CloseButton"})
        if (lp::GameObject* button = popup->Find(name))
            if (auto* control = button->GetComponent<lp::Button>()) allSubsriotionB.emplace_back(control);
    SubscribeButtons();
}

void HelpVacancyQuests::EntryStage() {
    FindEducationPopup();
    // The id is passed by value because OnDisable resets the field to 0, and the routine may
    // outlast the sheet's closing.
    StartCoroutinesConst::StartOnHost(*this, StartOneStage(_findProfessionId));
}

lp::Routine HelpVacancyQuests::StartOneStage(int professionId) {
    lp::Ref<HelpVacancyQuests> self = this;
    // The target names a profession; its company rows are named by vacancy, so the row pointed
    // at is the one of the profession's first vacancy in the catalogue.
    const ResponseVacanciesDataModel::Data* found = nullptr;
    for (const auto& [id, vacancy] : VacanciesDictionary::Instance().VacanciesData)
        if (vacancy.profession_id == professionId) {
            found = &vacancy;
            break;
        }
    const bool hasVacancy = found != nullptr;
    // The id and the name are copied out before the first wait, since found points into a
    // catalogue that can be reloaded meanwhile. If the profession's vacancies come as 31 then 40,
    // vacancyId is 31 and the row sought is VACANCY_PREFIX followed by 31.
    const int vacancyId = hasVacancy ? found->vacancy_id : 0;
    const std::string acronym = hasVacancy ? found->profession_acronym : "";
    co_await lp::WaitForSeconds(kFirstWait);
    if (!self || !hasVacancy) co_return;

    VPSelectProfession* tile = nullptr;
    if (self->_contentProfession)
        for (VPSelectProfession* card :
             self->_contentProfession->GetComponentsInChildren<VPSelectProfession>()) {
            lp::Log::Info("Quest_debug: FindVacancy: " + card->gameObject()->name());
            if (card->gameObject()->name() == acronym) {
                tile = card;
                break;
            }
        }
    VPButtonsEvent* row = nullptr;
    if (tile == nullptr) {
        lp::Log::Error("Quest_debug: Такая категория вакансии не была найдена!");
    } else {
        tile->SelectProfession();
        // The company rows are searched only after this pause, once the tile's selection has had
        // time to take effect.
        co_await lp::WaitForSeconds(kSelectWait);
        if (!self) co_return;
        const std::string rowName = VPSelectProfession::VACANCY_PREFIX + std::to_string(vacancyId);
        if (self->_contentVacancy)
            for (VPButtonsEvent* company : self->_contentVacancy->GetComponentsInChildren<VPButtonsEvent>())
                if (company->gameObject()->name() == rowName) {
                    row = company;
                    break;
                }
        if (row != nullptr) {
            // Held as a Ref because the row can be destroyed during the scroll wait, when a plain
            // pointer would dangle.
            lp::Ref<VPButtonsEvent> rowRef = row;
            if (self->_moveContentPoint) self->_moveContentPoint->MovePosYS<VPButtonsEvent>(rowName);
            co_await lp::WaitForSeconds(kScrollWait);
            if (!self) co_return;
            if (rowRef && rowRef->IndexArrowImage) rowRef->IndexArrowImage->SetActive(true);
        }
    }
    // Reached also when the tile or the row was not found, so the popup arrows still help a player
    // who opens a vacancy by hand.
    self->ShowIndexArrowInConfirmP(true);
}

void HelpVacancyQuests::ShowIndexArrowInConfirmP(bool on) {
    if (_confirmGoToWorkBtnIndexArrow) _confirmGoToWorkBtnIndexArrow->SetActive(on);
    if (_confirmEducationBtnIndexArrow) _confirmEducationBtnIndexArrow->SetActive(on);
}

void HelpVacancyQuests::SubscribeButtons() {
    lp::Ref<HelpVacancyQuests> self = this;
    for (const lp::Ref<lp::Button>& button : allSubsriotionB) {
        if (!button) continue;
        bool hooked = false;
        // Compares the button objects themselves, so one listed twice, or met again on a later
        // call, gets a single listener.
        for (const auto& [other, id] : _hooks) hooked = hooked || other.get() == button.get();
        if (hooked) continue;
        _hooks.emplace_back(button, button->onClick.AddListener([self] {
            if (self) self->ShowIndexArrowInConfirmP(false);
        }));
    }
}

void HelpVacancyQuests::OnDestroy() {
    // Buttons already destroyed are skipped; the live ones would otherwise keep a listener for a
    // component that is gone.
    for (auto& [button, id] : _hooks)
        if (button) button->onClick.RemoveListener(id);
    _hooks.clear();
}

// A job quest's start button: the guidance on the sheet the work button opens next (the vacancies
// for a player without a job, the job sheet's way out of the current job otherwise).
void GuideToQuestVacancy(int professionId) {
    lp::GameObject* panels = lp::FindObject("HomePanels");
    lp::GameObject* vacancies = panels ? panels->Find(HomePanelNames::VacanciesPanel) : nullptr;
    lp::GameObject* job = panels ? panels->Find(HomePanelNames::JobPanel) : nullptr;
    auto* help = vacancies ? vacancies->GetComponent<HelpVacancyQuests>() : nullptr;
    if (help == nullptr) {
        lp::Log::Info("GoToQuestVacancy: the vacancies sheet is not in this scene");
        return;
    }
    // Set on both paths: for an employed player the job sheet's guidance calls the vacancies'
    // EntryStage later, and the id is read only then.
    help->ChangesFindVacancyId(professionId);
    // The work button decides by the employment and stores it, so the guidance does the same.
    const bool employed = JobDictionary::Instance().CurrentRecord() != nullptr;
    const std::string type = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_TYPE_WORKING);
    // Only reports a disagreement; the employment slot decides. An empty type with a job gives
    // true != false and is logged, while an empty type without a job gives true != true and is
    // not.
    if ((type.empty() || type == PlayerConst::PLAYER_VACANCY_STATE) != !employed)
        lp::Log::Info("GoToQuestVacancy: the stored work state '" + type + "' is out of date");
    if (!employed) {
        help->EntryStage();
    } else if (auto* jobHelp = job ? job->GetComponent<HelpJobQuests>() : nullptr) {
        jobHelp->EntryStage();
    }
}
