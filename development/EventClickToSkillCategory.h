// A lifestyle category's button on the profile: opens the skill panel on its category (the
// tutorial's copy hands the tap to the tutorial instead) and carries the guidance arrow that the
// quests' profile guidance shows.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class OpenSkillPanel;

class EventClickToSkillCategory : public lp::Component {
 public:
    lp::Ref<lp::Button> _clickCategory;
    lp::Ref<lp::GameObject> _buttonIndexArrow;
    // The home scene's skill panel when unset.
    lp::Ref<OpenSkillPanel> _openSkillPanel;
    bool _isLearn = false;

    // The category of a block name; 1 for any other name.
    static int CategoryOfName(const std::string& name);

    // Takes the category from the object's name and hooks the button.
    void Awake() override;
    void OnDisable() override { HideArrow(); }
    void OnDestroy() override;

    void OpenButtonIndexArrow();
    void Click();
    int CategoryId() const { return _categoryId; }

 private:
    void HideArrow();
    int _categoryId = 1;
    lp::Ref<lp::Button> _hooked;
    lp::Event<>::Id _listener{};
};
