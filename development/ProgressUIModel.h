// One block of the self-development progress panel, in one of its states: running, available,
// closed, or (master classes) waiting for its skill.
#pragma once

#include <functional>
#include <string>

#include "core/LocalizeStringEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Keeps the widgets of one card and the calls that move it between states. The groups _closeBlock,
// _closeBlockMClass, _startBlock and _progressInfoBlock share one area, so no more than one should
// be on, which AllCloseElements before each change ensures. The fields are public because the
// builder fills them from outside.
class ProgressUIModel : public lp::Component {
 public:
    static inline const std::string kTable = "MessagePanels";

    bool _isEducation = false;
    // The lock is separate from the closed group, as the waiting state uses it as well.
    lp::Ref<lp::GameObject> _closeImageBlock, _closeBlock;
    lp::Ref<lp::Text> _professionName;
    lp::Ref<LocalizeStringEvent> _openLevel;
    lp::Ref<lp::GameObject> _closeBlockMClass;
    lp::Ref<lp::Button> _goToCloseButton;
    lp::Ref<lp::Text> _skillName, _MclassName;
    lp::Ref<lp::GameObject> _startBlock;
    lp::Ref<lp::Button> _goToPreviewButton;
    lp::Ref<lp::Text> _startValueText;
    lp::Ref<lp::GameObject> _progressInfoBlock;
    lp::Ref<lp::Image> _progressBlock;
    lp::Ref<lp::Text> _trainingTime;
    // _speedUpButton cancels the course when _isEducation is set, and has no price text then.
    lp::Ref<lp::Button> _GoToButton, _speedUpButton;
    lp::Ref<lp::Text> _progressProfessionName;

    void AllCloseElements();
    void ProgressInfoBlockState();
    void ChangesProgressStruct(float fill, const std::string& time, const std::string& name, int price);
    void ChangesGoToButton(std::function<void()> go, std::function<void()> speedUp);
    void StartState();
    void ChangesGoToPreviewButton(std::function<void()> go, const std::string& name);
    void ChangesBlockState(const std::string& name, int level);
    void ChangesBlockStateMasterClass(std::function<void()> go, const std::string& masterClassName,
                                      const std::string& skillName);
};
