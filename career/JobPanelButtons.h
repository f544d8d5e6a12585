// The job panel's buttons: the header's tasks and leave-job buttons (JobHeaderButtonsEvent) and
// their states (JobButtonChangesState), and the ladder rows' go-to buttons (JobButtonEventGoTo).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class IFooterActivityBlock;
class OpenPopupAnimation;
class GoToEducationInWorkPanel;
class QualificationModel;
namespace lp {
class Button;
class Text;
}  // namespace lp

class JobHeaderButtonsEvent : public lp::Component {
 public:
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    lp::Ref<OpenPopupAnimation> _dismissalEmployeeConfirmModal;

    void OpenTaskPanel();
    // Opens the leave-job popup, whose confirm button leaves the job.
    void DismissalEmployee();
};

class JobButtonEventGoTo : public lp::Component {
 public:
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    lp::Ref<GoToEducationInWorkPanel> _goToEducationInWorkPanel;
    // Where the education screen's opener is found when it was built after this panel.
    lp::Ref<lp::GameObject> _educationPanelList;

    // The row's go-to-tasks button opens the tasks panel.
    void AddedGoToExpProfession(QualificationModel& row);
    // The row's go-to-education button opens the education screen on the vacancy's profession.
    void AddedGoToEducationButton(QualificationModel& row, const std::string& professionIconName);
};

class JobButtonChangesState : public lp::Component {
 public:
    lp::Ref<lp::Button> _taskButton;
    lp::Ref<lp::GameObject> _taskButtonBlock;
    lp::Ref<lp::Button> _dismissalButton;
    lp::Ref<lp::GameObject> _dismissalButtonBlock;
    lp::Ref<lp::GameObject> _taskMarker;
    lp::Ref<lp::Text> _taskMarkerCount;

    void FixedUpdate() override;
    void ChangesState();

 private:
    double _time = 0;
    double _nextCheck = 0;
    bool _isFirst = true;
};
