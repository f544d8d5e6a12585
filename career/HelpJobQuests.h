// The job sheet's guidance for a job quest of a player who has a job: points at the leave-job
// button, then at the leave confirmation's button, whose press starts the vacancy guidance.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace lp {
class Button;
}
class HelpVacancyQuests;

class HelpJobQuests : public lp::Component {
 public:
    lp::Ref<lp::Button> _dismissalJob;
    lp::Ref<lp::Button> _confirmDismissalJob;
    lp::Ref<lp::GameObject> _dismissalJobIndexArrow;
    lp::Ref<lp::GameObject> _confirmDismissalJobIndexArrow;
    lp::Ref<HelpVacancyQuests> _helpVacancyQuests;
    // Where the vacancies sheet's guidance is found when that sheet is built after this one.
    lp::Ref<lp::GameObject> _vacanciesPanel;
    bool _isSubscriptionOne = false;
    bool _isSubscriptionTwo = false;
    bool _isOpenVacancy = false;

    void EntryStage();
    void ZeroingOutFindId() { _isOpenVacancy = false; }
    HelpVacancyQuests* VacancyGuidance();

    void OnDestroy() override;

 private:
    lp::Event<>::Id _dismissalHook = 0;
    lp::Event<>::Id _confirmHook = 0;
};
