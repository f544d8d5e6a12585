#pragma once
// The small controls of the profile sheet: the nickname editor, the three tabs and the help
// popups of the six lifestyle categories (closed together 2 s after the last one opened).

#include <array>
#include <string>

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// Renames the player through "updateNickname"; the stored and shown names change only when the
// server accepts.
class EditProfileName : public lp::Component {
 public:
    static constexpr const char* kTable = "ProfilePanel";
    static constexpr const char* kQuest = "quest_change_character_name";

    lp::Ref<lp::GameObject> _inputProfileBlock;
    lp::Ref<lp::InputField> _inputText;
    lp::Ref<lp::Text> _profileName;
    // The rename guidance's arrow at the nickname.
    lp::Ref<lp::GameObject> _indexArrowProfile;
    lp::Ref<lp::GameObject> _snackbarObject;
    std::string _nickName;

    void Start() override;
    void OnDisable() override { HideArrow(); }

    void OpenEdit();
    void SetName(const std::string& text) { _nickName = text; }
    lp::Task<void> SaveProfileName();
    void CompletedQuestChangesName();
    bool IsSaving() const { return _isSaving; }

 private:
    void HideArrow();
    void FromStore();
    bool _isSaving = false;
};

class ProfileTabsEvent : public lp::Component {
 public:
    static constexpr lp::Color kActiveTitle{1.0f, 0.9215686f, 0.0156863f, 1.0f};

    std::string _tabDefaultBg;
    std::string _tabActiveBg;
    // Each with an image and a child text "Title".
    lp::Ref<lp::GameObject> _tab1, _tab2, _tab3;
    lp::Ref<lp::GameObject> _content1, _content2, _content3;

    void OnEnable() override { OpenTab("tab1"); }
    // "tab1", "tab2" or "tab3"; any other name changes nothing.
    void OpenTab(const std::string& tab);
};

// Closes the six help popups, each a child named by its category block, together.
class ControllerOpenHelpBlock : public lp::Component {
 public:
    std::array<std::string, 6> _lifestyleNames = {
        "Nutrition", "Transportations_Mode", "Sleep_Schedule", "Physical_Activity", "Fun", "Housing"};
    int TimeClose = 2;
    bool _isClose = false;
    float _currentTime = 0.0f;

    void CloseBlock(float duration);
    void FixedUpdate() override;
};

// One category's help popup.
class PPLifestyleBlockEvents : public lp::Component {
 public:
    lp::Ref<OpenPopupAnimation> _lifestyleHelpComponent;
    lp::Ref<ControllerOpenHelpBlock> _controllerOpenHelpBlock;

    void OpenHelpBlock();
    void CloseHelpBlock();
};
