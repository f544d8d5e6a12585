#pragma once
// The skill panel: the bottom sheet that shows one card per skill of a lifestyle category that
// the player's character can study, with its effects, level and training state.

#include <functional>
#include <string>
#include <vector>

#include "core/models/SkillModel.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class SliderPanel;
class SkillModelUI;
class HelpSkill;
class GetPropertyIcon;
class ControllerHelpRedCircle;
class IFooterActivityBlock;
class PPPlayerEvents;

class OpenSkillPanel : public lp::Component {
 public:
    static inline const std::string SKILL_NAME = "Skill_";
    static inline const std::string kTable = "SkillPanel";
    static inline const std::string StartRedTag = "<color=#e5484d>";
    static inline const std::string EndRedTag = "</color>";
    static inline const std::string GreenRect = "HomeScene/EducationPanel/GreenRect";
    static inline const std::string RedRect = "HomeScene/EducationPanel/RedRect";
    static inline const std::string kLifestyleIcons = "HomeScene/LifestyleIcons/";
    static constexpr lp::Color GrayColor{0.67f, 0.68f, 0.71f, 1.0f};
    static constexpr lp::Color White{1, 1, 1, 1};

    // Makes an empty card under the container, named as given.
    std::function<SkillModelUI*(lp::GameObject* parent, const std::string& name)> _skillTemplate;
    lp::Ref<lp::GameObject> _contentSkill;
    lp::Ref<HelpSkill> _openHelpSkill;
    lp::Ref<SliderPanel> _openSkillPanel;
    lp::Ref<lp::GameObject> _panel;
    lp::Ref<lp::Text> TitleT;
    lp::Ref<lp::Text> _totalMoney, _totalTime, _totalLife;
    // The profile sheet whose lifestyle totals the header shows; unset: the home scene's.
    std::function<const PPPlayerEvents*()> _profile;
    lp::Ref<GetPropertyIcon> _getPropertyIcon;
    lp::Ref<ControllerHelpRedCircle> _controllerHelpRedCircle;
    lp::Ref<IFooterActivityBlock> _footer;
    lp::Color _greenColor = lp::Color::FromRgb(0x5FC27E);
    lp::Color _redColor = lp::Color::FromRgb(0xE5484D);
    std::string _greenSpriteIcon = GreenRect;
    std::string _redSpriteIcon = RedRect;
    std::string SelectedBgTemplate = "HomeScene/SkillPanel/SelectedBg";
    std::vector<lp::Ref<SkillModelUI>> oldSkill;
    int _oldCategoryId = 1;

    // The home scene's panel (not the tutorial's copy); none when the open scene has none.
    static OpenSkillPanel* Instance() { return _instance.get(); }
    static void Register(OpenSkillPanel* panel) { _instance = panel; }
    // Re-renders the home scene's panel (after a load); nothing while it is hidden.
    static void UpdateAll();

    void OpenSkillPanels(int categoryId);
    void UpdateDataInCategory();
    // Shows the profile's lifestyle totals in the header.
    void UpdateCurrentActivePlayer();
    // The current character's skill rows of the category, in map order (empty without a table).
    static std::vector<SkillModel::Data> GetSkillCurrentCategory(int categoryId);
    static bool OpenLevel(const SkillModel::Data& row);
    // The picture of a lifestyle's icon name; "" for a name that is no plain file name.
    static std::string LifestyleIcon(const std::string& iconName);
    bool IsShown() const;

 private:
    static inline lp::Ref<OpenSkillPanel> _instance;
    void RenderCard(const SkillModel::Data& row);
    void MarkActive();
};
