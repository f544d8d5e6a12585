#pragma once
// The master-class panel: for one lifestyle, a card per master-class level the player has not
// finished, with study and fast learning; and the sum of the finished levels that the economy
// adds to a lifestyle's effects.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/IFooterActivityBlock.h"
#include "core/SliderPanel.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/MClassCharModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "player/PlayerActive.h"

class HelpMclass;
class MasterClassUI;

class MClassOpenPanel : public lp::Component {
 public:
    static inline const std::string NAME_PARENT = "MasterClass_";
    static inline const std::string kIconFolder = "HomeScene/MasterClass/";
    static inline const std::string kGreenRect = "HomeScene/EducationPanel/GreenRect";
    static inline const std::string kRedRect = "HomeScene/EducationPanel/RedRect";
    static inline const std::string kStartRedTag = "<color=#e5484d>";
    static inline const std::string kEndRedTag = "</color>";
    static inline const lp::Color kGrayColor{0.67f, 0.68f, 0.71f, 1.0f};
    // The skill panel's re-render of its open category; the skill panel sets it.
    static inline std::function<void()> UpdateSkillPanelCategory = [] {};
    // The home scene's panel (it stays hidden until opened, so a scene search would miss it).
    static inline lp::Ref<MClassOpenPanel> Instance;

    // Makes a card from the template inside the container.
    std::function<MasterClassUI*(lp::GameObject* parent, const std::string& name)> _templateMasterClass;
    lp::Ref<lp::GameObject> _contentMClass;
    lp::Ref<SliderPanel> _openMClass;
    lp::Ref<lp::Text> _titleMasterClass;
    lp::Ref<HelpMclass> _helpMclass;
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    std::vector<lp::Ref<MasterClassUI>> allOldUI;
    int _oldLifeStyleId = 0;
    bool _isLearn = false;

    void OpenMasterClass(int mclass_level_id, bool isLearn);
    void RenderMclassInOld();
    void RenderMasterClass(int lifestyle_id);
    // Sets the title; the current character's rows of the lifestyle not finished, in table order.
    std::vector<MClassCharModel::Data> GetAllCreateMClass(int lifestyle_id);
    static std::vector<MClassCharModel::Data> UnfinishedOfLifestyle(int lifestyle_id);
    // The running record (begun, not ended; the first in table order), or none.
    static const MCTrainingModel::Data* LearnAllMClass();
    static bool CheckCharacterLevel(int opens_character_level_id);
    // The row of the list one level below in the same master class, unless the player finished it.
    static std::optional<MClassCharModel::Data> GetNextToMasterClass(
        const std::vector<MClassCharModel::Data>& allCategory, const MClassCharModel::Data& currentMc);
    static bool CheckToEndLearnNext(const MClassCharModel::Data& data);
    static const std::string& GetSprite(double value);
    // The lifestyle's name in the current language; "" when no table knows it.
    static std::string LifestyleName(int lifestyle_id);

    // The summed money, health and free time of the player's finished master-class levels of a
    // lifestyle; all 0 when there are none.
    static PlayerActive GetMaxCategoryMClass(int lifestyle_id);

    void OnDestroy() override;

 private:
    void FillCard(MasterClassUI& card, const MClassCharModel::Data& row,
                  const std::vector<MClassCharModel::Data>& rows, const MCTrainingModel::Data* running);
    void DeleteCards();
};
