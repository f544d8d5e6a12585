// The buttons of one skill card: study, select, improve and fast learning, with the card's live
// timer and price once a second while its skill runs.
#pragma once

#include "development/OncePerSecond.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MClassOpenPanel;
class OpenSkillPanel;
class SkillModelUI;
namespace lp {
class GameObject;
}

class SkillBtn : public lp::Component {
 public:
    static constexpr lp::Color kTimerColor = lp::Color::FromRgb(0xFFEB04);

    lp::Ref<SkillModelUI> _card;
    lp::Ref<OpenSkillPanel> _openSkillPanel;
    int _skillId = 0;
    // The tutorial's copy: the improve button opens the tutorial's master-class copy (found in the
    // tutorial's panels) along with the real panel, and hands on to the tutorial.
    bool _isLearn = false;
    lp::Ref<lp::GameObject> _learnHomePanels;

    void Start() override;
    void FixedUpdate() override;

    void Study();
    void SelectSkill();
    void ImproveSkill();
    // Opens the diamond confirmation with the price; OK runs the fast learning.
    void FastLearnedClick();
    // The once-a-second refresh.
    void UpdateLive();

 private:
    OncePerSecond _second;
};
