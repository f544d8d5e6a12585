#pragma once
// The self-development progress panel of the home screen: a popup that the home frame, the
// shared modals and the tutorial close before they open something else. Its blocks belong to
// the self-development feature; what they reach of the education and master-class features goes
// through Links.

#include <functional>
#include <string>

#include "core/OpenPopupAnimation.h"
#include "core/models/ResponseEductionModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class ProgressPanel : public lp::Component {
 public:
    static constexpr float kCloseFade = 0.5f;
    static constexpr double kHideDelay = 0.1;

    // The education and master-class operations the blocks use. Each does nothing (or answers
    // none or 0) until its feature fills it.
    struct Links {
        // EducationUtil::OpenNotLearningEducation.
        std::function<const ResponseEductionModel::Data*()> OpenNotLearningEducation;
        // GoToEducationInWorkPanel::SelectedOpenElement on the education screen.
        std::function<void(const std::string& professionIconName, bool isOpenFaculty)> SelectedOpenElement;
        // CancelButtonEducation::OpenConfirmCancelLearn for a program.
        std::function<void(int eprogramId)> OpenConfirmCancelLearn;
        // MClassOpenPanel::OpenMasterClass, MasterClassLogicBtn's price and fast learning, and
        // HelpMclass::ChangesFindMClass.
        std::function<void(int mclassLevelId, bool isLearn)> OpenMasterClass;
        std::function<int(int mclassLevelId)> MasterClassPrice;
        std::function<void(int mclassLevelId)> MasterClassFastLearned;
        std::function<void(int mclassLevelId)> ChangesFindMClass;

        static Links& Get();
    };

    lp::Ref<OpenPopupAnimation> _popup;

    // The self-development button: toggles the popup open with the default animation, shows it
    // and reports the one-off visit.
    void OpenPanel();
    // Starts the popup's fade-out and, a moment later, hides the panel outright, on the shared
    // routine host (so it finishes even when the caller goes away); the same whether or not the
    // panel is open.
    void ClosePanel();
};
