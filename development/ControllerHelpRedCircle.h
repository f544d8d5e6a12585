// The profile's hint circles over the six lifestyle categories: yellow where a skill or a master
// class is being learnt now, red where the player can start one (a skill open at his level and
// never taken, or after a learnt skill a master class open at his level and not finished).
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class OpenSkillPanel;
class MClassOpenPanel;

// One category's pair of circles.
class HelpProfileCircle : public lp::Component {
 public:
    int CategorySkill = 1;
    lp::Ref<lp::GameObject> _redCircle;
    lp::Ref<lp::GameObject> _yellowCircle;
};

class ControllerHelpRedCircle : public lp::Component {
 public:
    std::vector<lp::Ref<HelpProfileCircle>> _helpRedCircles;
    lp::Ref<OpenSkillPanel> _openSkillPanel;
    lp::Ref<MClassOpenPanel> _mClassOpenPanel;

    // The home profile's circles; none while the open scene has none.
    static ControllerHelpRedCircle* Instance() { return _instance.get(); }
    static void Register(ControllerHelpRedCircle* circles) { _instance = circles; }
    // Recomputes the home profile's circles, when there are any.
    static void RefreshHome();

    // The skill and master-class panels re-render (each only while shown) and call back.
    void Awake() override;
    void OnEnable() override { OpenProfileCategory(); }
    void OpenProfileCategory();

    // The category of the first skill training begun and not ended; -1 when none.
    static int LearningSkillCategory();
    // The lifestyle category of the running master class; -1 when none runs or the catalogue
    // lacks its lifestyle.
    static int LearningMClassCategory();
    // A skill of the character in the category, open at the player's level and never taken.
    static bool HasOpenUntakenSkill(int category);
    // After a learnt skill of the category, a master class open at the player's level and not
    // finished.
    static bool HasOpenMasterClass(int category);

 private:
    static inline lp::Ref<ControllerHelpRedCircle> _instance;
};
