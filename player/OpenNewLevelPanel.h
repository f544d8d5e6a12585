// The level-up sheet of the home screen: congratulates with confetti, shows the new level and
// lists what it opens (home-screen features from the access table, the character's skills and
// master classes), each as a button that jumps there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/IFooterActivityBlock.h"
#include "core/IHSButtonEvents.h"
#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "core/models/ButtonsStatusesModel.h"
#include "core/models/MClassCharModel.h"
#include "core/models/SkillModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ParticleSystem.h"
#include "player/NewLevelBtnUI.h"
#include "player/PPPlayerEvents.h"

class OpenNewLevelPanel : public lp::Component {
 public:
    // What the sheet reads and where its items lead that lives in self-development, above the
    // player layer; that feature points the entries at its own code when the game starts. The
    // stand-ins list nothing and go nowhere (with one log line).
    struct Links {
        // The character's skills; none when the character has no table.
        std::function<std::optional<std::vector<SkillModel::Data>>(int characterId)> Skills;
        // The picture of a property type; "" for a type without one.
        std::function<std::string(int propertyTypeId)> PropertyIcon;
        // The skill panel on a category, the master-class panel, and the guidance toward a skill
        // or a master class.
        std::function<void(int categoryId)> OpenSkillPanels;
        std::function<void(int mclassLevelId, bool isTutorial)> OpenMasterClass;
        std::function<void(int lifestyleId, const std::string& step)> ChangesFindSkill;
        std::function<void(int mclassLevelId)> ChangesFindMClass;

        static Links& Get();
    };

    // The live panel: a new one replaces (and destroys) the one registered before it; empty once
    // the registered panel is gone.
    static inline lp::Ref<OpenNewLevelPanel> Instance;
    static constexpr const char* kVisit = "scene_hero_level_up";
    static constexpr const char* kSkillStep = "learn_skill";
    static constexpr const char* kBigIconName = "BigHomeBtnIcon";

    lp::Ref<LocalizeStringEvent> _titleLevel;
    lp::Ref<lp::GameObject> _descriptionNewElementText;
    lp::Ref<lp::GameObject> _allIconsBlockParentBigIcon;
    lp::Ref<NewLevelBtnUI> _bigIconOne;
    lp::Ref<lp::GameObject> _contentBigIconAndAllIconPlayerLevel;
    lp::Ref<lp::GameObject> _contentAllIconPlayerLevel;
    lp::Ref<lp::GameObject> _parentContentALLSkillAndMclassIconNotBtnIcon;
    lp::Ref<lp::GameObject> _contentALLSkillAndMclassIconNotBtnIcon;
    lp::Ref<lp::GameObject> _parentContentALLSkillAndMclassIcon2;
    lp::Ref<lp::GameObject> _contentALLSkillAndMclassIcon2;
    lp::Ref<NewLevelBtnUI> _templateSkillAndMclassIcon;
    lp::Ref<NewLevelBtnUI> _templateHomeSceneBtn;
    lp::Ref<SliderPanel> _taskDisable;
    lp::Ref<SliderPanel> _profilePlayer;
    // The skill and master-class panels, hidden while the sheet fills.
    lp::Ref<lp::GameObject> _skillPanel;
    lp::Ref<lp::GameObject> _masterClassPanel;
    std::vector<lp::Ref<lp::ParticleSystem>> _allConfetti;
    // The home screen's opener of this sheet (it shows the home panels and the sheet and has it
    // filled) and the footer, which closes the progress panel first.
    lp::Ref<IHSButtonEvents> _openNewLevelPanel;
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    // The profile panel's opener; the scene's when none is set.
    lp::Ref<PPPlayerEvents> _playerProfile;

    std::vector<lp::Ref<NewLevelBtnUI>> _oldCreateElement;
    // The strip's skills and master classes of the last fill with their lifestyle categories.
    std::vector<std::pair<lp::Ref<NewLevelBtnUI>, int>> _skillItems, _masterClassItems;
    lp::Ref<NewLevelBtnUI> oldIcon;

    // Makes the panel the registered one (destroying an older one). Awake does it, and the builder
    // at once, since the sheet's object starts hidden and wakes only when first shown.
    static void Register(OpenNewLevelPanel* panel);

    void Awake() override { Register(this); }
    void OnDestroy() override;

    // Virtual so that tests may count the openings of the level-up step.
    virtual void OpenPanel();
    virtual void LoadingDataPanel();
    void ClosePanel();
    void DeletedOldElement();
    // The strip's item of the last fill that stands for a lifestyle category: its first skill of
    // the category, else its first master class on a lifestyle of it; none when the level opens
    // neither (the tutorial's last arrow sits on it).
    NewLevelBtnUI* ItemOfLifestyleCategory(int categoryId) const;

 private:
    void RenderData(std::vector<ButtonsStatusesModel::Data> features,
                    const std::vector<SkillModel::Data>& skills,
                    const std::vector<MClassCharModel::Data>& masterClasses);
    // Places the features; the big one (if any) leaves the list.
    void RenderOpenBtn(std::vector<ButtonsStatusesModel::Data>& features);
    void RenderSkillAndMClass(bool noFeatures, const std::vector<SkillModel::Data>& skills,
                              const std::vector<MClassCharModel::Data>& masterClasses);
    void CheckZeroOpenLevelElement(const std::vector<ButtonsStatusesModel::Data>& features,
                                   const std::vector<SkillModel::Data>& skills,
                                   const std::vector<MClassCharModel::Data>& masterClasses);
    NewLevelBtnUI* CopyItem(const lp::Ref<NewLevelBtnUI>& item, lp::GameObject* parent);
    void DressFeature(NewLevelBtnUI& item, const ButtonsStatusesModel::Data& feature);
    void FeatureJump(NewLevelBtnUI& item, const std::string& acronym);
    void SkillJump(const SkillModel::Data& skill);
    void MasterClassJump(const MClassCharModel::Data& masterClass);
    std::string GetSkillIcon(const SkillModel::Data& skill) const;
    void OpenProfilePlayerPanel();
};
