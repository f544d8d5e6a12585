/*
 * Turns a tap on a category button into opening the skill panel. Awake derives the category from
 * the object's name and adds the click listener, Click picks the target, and the arrow is hidden
 * after each tap and on disable.
 */
#include "development/EventClickToSkillCategory.h"

#include "core/LearnGameLinks.h"
#include "development/OpenSkillPanel.h"
#include "platform/services/Log.h"
#include "player/LifestyleCategories.h"

int EventClickToSkillCategory::CategoryOfName(const std::string& name) {
    // Categories count from 1, so the loop includes the size itself as the last category.
    for (int category = 1; category <= static_cast<int>(kLifestyleCategoryBlocks.size()); ++category)
        if (LifestyleCategoryBlock(category) == name) return category;
    return 1;
}

void EventClickToSkillCategory::Awake() {
    _categoryId = CategoryOfName(gameObject()->name());
    if (!_clickCategory) return;
    lp::Ref<EventClickToSkillCategory> self(this);
    // Remembers the button that was actually hooked, so OnDestroy removes the listener from it
    // even if _clickCategory is set to another button later.
    _hooked = _clickCategory;
    _listener = _clickCategory->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void EventClickToSkillCategory::OnDestroy() {
    if (_hooked) _hooked->onClick.RemoveListener(_listener);
}

void EventClickToSkillCategory::Click() {
    if (_isLearn) {
        if (auto& close = LearnGameLinks::Get().CloseProfileOpenSkill) close(_categoryId);
    } else if (OpenSkillPanel* panel = _openSkillPanel ? _openSkillPanel.get() : OpenSkillPanel::Instance()) {
        panel->OpenSkillPanels(_categoryId);
    } else {
        lp::Log::Info("SkillPanel is not in this build");
    }
    // Runs on every path, including when no panel was found.
    HideArrow();
}

void EventClickToSkillCategory::OpenButtonIndexArrow() {
    if (_buttonIndexArrow) _buttonIndexArrow->SetActive(true);
}

void EventClickToSkillCategory::HideArrow() {
    if (_buttonIndexArrow) _buttonIndexArrow->SetActive(false);
}
