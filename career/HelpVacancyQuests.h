// The vacancies sheet's guidance to a job quest's profession: selects the profession's tile,
// scrolls to the company row of its first vacancy and points at it, and points at the buttons of
// the take-job and not-educated popups until one of their buttons is pressed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace lp {
class Button;
}
class MoveContentPoint;

class HelpVacancyQuests : public lp::Component {
 public:
    static constexpr double kFirstWait = 0.5;
    static constexpr double kSelectWait = 0.3;
    static constexpr double kScrollWait = 0.7;

    int _findProfessionId = 0;
    lp::Ref<lp::GameObject> _contentProfession;  // the profession tiles
    lp::Ref<lp::GameObject> _contentVacancy;     // the company rows
    lp::Ref<MoveContentPoint> _moveContentPoint;
    lp::Ref<lp::GameObject> _confirmGoToWorkBtnIndexArrow;
    lp::Ref<lp::GameObject> _confirmEducationBtnIndexArrow;
    // Buttons whose press hides the two popup arrows (hooked by SubscribeButtons).
    std::vector<lp::Ref<lp::Button>> allSubsriotionB;
    // Where the education feature's not-educated popup is found (it is built after this sheet).
    lp::Ref<lp::GameObject> _homePanels;

    static inline const std::string kArrowName = "IndexArrowImageBlock";
    // A hidden guidance arrow above a button (the button's child kArrowName).
    static lp::GameObject* PlaceArrow(lp::GameObject* button);

    void ChangesFindVacancyId(int professionId) { _findProfessionId = professionId; }
    // Starts the guidance on the routine host; it runs to its end even if the sheet closes.
    void EntryStage();
    void ShowIndexArrowInConfirmP(bool on);
    // Hooks the buttons of allSubsriotionB (once per button); the hooks go with the component.
    void SubscribeButtons();

    void OnDisable() override { _findProfessionId = 0; }
    void OnDestroy() override;

 private:
    lp::Routine StartOneStage(int professionId);
    // The not-educated popup's arrow and buttons, once that popup exists.
    void FindEducationPopup();

    std::vector<std::pair<lp::Ref<lp::Button>, lp::Event<>::Id>> _hooks;
};

// A job quest's start button, before the work button opens its sheet: the vacancy guidance for a
// player without a job, the job sheet's way out of the current job otherwise.
void GuideToQuestVacancy(int professionId);
