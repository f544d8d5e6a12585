/*
 * Leads the player out of the current job with two arrows, then hands over to the vacancy
 * guidance. EntryStage arms the guidance and hooks both buttons; the first press moves the arrow
 * on, and the confirming press starts HelpVacancyQuests if still armed.
 */
#include "career/HelpJobQuests.h"

#include "career/HelpVacancyQuests.h"
#include "platform/ui/Button.h"

// Looked up on first need and then kept; null while the vacancies sheet or its component is
// absent.
HelpVacancyQuests* HelpJobQuests::VacancyGuidance() {
    if (!_helpVacancyQuests && _vacanciesPanel)
        _helpVacancyQuests = _vacanciesPanel->GetComponent<HelpVacancyQuests>();
    return _helpVacancyQuests.get();
}

void HelpJobQuests::EntryStage() {
    _isOpenVacancy = true;
    if (_dismissalJobIndexArrow) _dismissalJobIndexArrow->SetActive(true);
    lp::Ref<HelpJobQuests> self = this;
    // The flag is set only when the button exists, so repeated calls add no second listener and a
    // button assigned later still gets hooked.
    if (!_isSubscriptionOne && _dismissalJob) {
        _isSubscriptionOne = true;
        _dismissalHook = _dismissalJob->onClick.AddListener([self] {
            if (!self) return;
            if (self->_dismissalJobIndexArrow) self->_dismissalJobIndexArrow->SetActive(false);
            if (self->_confirmDismissalJobIndexArrow) self->_confirmDismissalJobIndexArrow->SetActive(true);
        });
    }
    if (!_isSubscriptionTwo && _confirmDismissalJob) {
        _isSubscriptionTwo = true;
        _confirmHook = _confirmDismissalJob->onClick.AddListener([self] {
            if (!self) return;
            if (self->_isOpenVacancy) {
                // The guidance leads on once; the hooks stay, disarmed until the next quest.
                self->ZeroingOutFindId();
                if (HelpVacancyQuests* vacancies = self->VacancyGuidance()) vacancies->EntryStage();
            }
            if (self->_confirmDismissalJobIndexArrow) self->_confirmDismissalJobIndexArrow->SetActive(false);
        });
    }
}

void HelpJobQuests::OnDestroy() {
    // The flags tell whether a hook id was really issued, as the ids start at 0.
    if (_isSubscriptionOne && _dismissalJob) _dismissalJob->onClick.RemoveListener(_dismissalHook);
    if (_isSubscriptionTwo && _confirmDismissalJob)
        _confirmDismissalJob->onClick.RemoveListener(_confirmHook);
}
