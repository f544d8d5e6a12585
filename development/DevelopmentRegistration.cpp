#include "development/DevelopmentRegistration.h"

#include <string>

#include "core/FeatureLinks.h"
#include "core/HomePanelRegistry.h"
#include "development/CheckEndStudySkill.h"
#include "development/GetPropertyIcon.h"
#include "development/HelpMclass.h"
#include "development/HelpSkill.h"
#include "development/IQPanelAddPlayerReward.h"
#include "development/IQTestPanel.h"
#include "development/LoadUserProperty.h"
#include "development/MClassLoad.h"
#include "development/MClassOpenPanel.h"
#include "development/MasterClassLogicBtn.h"
#include "development/MasterClassPanelBuilder.h"
#include "development/OpenSkillPanel.h"
#include "development/ProfilePanelBuilder.h"
#include "development/ProgressPanelBuilder.h"
#include "development/PropertyPanel.h"
#include "development/SavingIQTest.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoadUser.h"
#include "development/SkillPanelBuilder.h"
#include "development/SkillSaveSystemLocal.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/LifeStylesDictionary.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerLinks.h"
#include "player/ProgressPanel.h"

namespace {

// The level-up sheet's skills of a character, and its ways to the skill and master-class panels
// and their guidance (through the scene's components of those panels).
void LinkLevelUp() {
    OpenNewLevelPanel::Links& links = OpenNewLevelPanel::Links::Get();
    links.Skills = [](int characterId) -> std::optional<std::vector<SkillModel::Data>> {
        const auto& tables = SkillDirectory::Instance().SkillData;
        const auto table = tables.find(characterId);
        if (table == tables.end()) return std::nullopt;
        std::vector<SkillModel::Data> rows;
        for (const auto& [id, row] : table->second) rows.push_back(row);
        return rows;
    };
    links.PropertyIcon = [](int propertyTypeId) {
        const OpenSkillPanel* panel = OpenSkillPanel::Instance();
        const GetPropertyIcon* icons = panel ? panel->_getPropertyIcon.get() : nullptr;
        return icons ? icons->GetNeedId(propertyTypeId).value_or("") : std::string();
    };
    links.OpenSkillPanels = [](int categoryId) {
        if (auto* panel = OpenSkillPanel::Instance())
            panel->OpenSkillPanels(categoryId);
        else
            lp::Log::Info("SkillPanel is not in this build");
    };
    links.OpenMasterClass = [](int mclassLevelId, bool isLearn) {
        if (MClassOpenPanel* panel = MClassOpenPanel::Instance.get())
            panel->OpenMasterClass(mclassLevelId, isLearn);
        else
            lp::Log::Info("MasterClassPanel is not in this scene");
    };
    // The skill cards' improve button and the progress popup open the master-class panel the
    // same way; the popup also shows a running level's price and finishes it at once.
    ProgressPanel::Links& progress = ProgressPanel::Links::Get();
    progress.OpenMasterClass = links.OpenMasterClass;
    progress.MasterClassPrice = [](int mclassLevelId) {
        return MasterClassLogicBtn::GetPriceDiamondsFastLearned(mclassLevelId);
    };
    progress.MasterClassFastLearned = [](int mclassLevelId) {
        MasterClassLogicBtn(MClassOpenPanel::Instance, nullptr).FastLearned(mclassLevelId);
    };
    links.ChangesFindSkill = [](int lifestyleId, const std::string& step) {
        OpenSkillPanel* panel = OpenSkillPanel::Instance();
        if (HelpSkill* help = panel ? panel->_openHelpSkill.get() : nullptr)
            help->ChangesFindSkill(lifestyleId, step);
    };
    links.ChangesFindMClass = [](int mclassLevelId) {
        if (MClassOpenPanel* panel = MClassOpenPanel::Instance.get())
            if (HelpMclass* help = panel->_helpMclass.get()) help->ChangesFindMClass(mclassLevelId);
    };
    progress.ChangesFindMClass = links.ChangesFindMClass;
    // A master-class level started or ended changes what the skill cards show.
    MClassOpenPanel::UpdateSkillPanelCategory = [] { OpenSkillPanel::UpdateAll(); };
}

}  // namespace

void RegisterDevelopment() {
    LinkLevelUp();
    HomePanelRegistry::Register(HomePanelNames::SkillPanel, BuildSkillPanel);
    HomePanelRegistry::Register(HomePanelNames::ProfilePlayerPanel, BuildProfilePanel);
    HomePanelRegistry::Register(HomePanelNames::ProgressPanel, BuildProgressPanelContent);
    PlayerLinks& links = PlayerLinks::Get();
    links.LoadLocalSkillTrainings = [] { SkillLoadUser().LoadLocalUserData(); };
    links.LoadLocalProperty = [] { LoadUserProperty().LoadLocalUserData(); };
    links.IsLoadingSkillData = [] { return SkillLoadUser::IsLoadingData; };
    links.GetMaxCategoryMClass = [](int lifestyleId) {
        return MClassOpenPanel::GetMaxCategoryMClass(lifestyleId);
    };
    links.UpNewLevel = [] {
        if (!MClassLoad::Instance) return false;
        MClassLoad::Instance->UpNewLevel();
        return true;
    };
    links.SaveSkillTrainings = [] { SkillSaveSystemLocal::SaveData(); };
    // A reward still waiting for its animation belongs to the account that earned it.
    links.ExitIQTest = [] {
        SavingIQTest::DelData();
        IQPanelAddPlayerReward::Instance().Clear();
    };
    HomePanelRegistry::Register(HomePanelNames::MasterClassPanel, BuildMasterClassPanel);

    // The quest cards' start buttons lead to the quest's skill or master class and point at it.
    links.GoToQuestSkill = [](int lifestyleId, const std::string& kind) {
        const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(lifestyleId);
        if (lifestyle == nullptr) {
            lp::Log::Error("GoToQuestSkill: no lifestyle " + std::to_string(lifestyleId));
            return;
        }
        auto& levelUp = OpenNewLevelPanel::Links::Get();
        PPPlayerEvents* profile = PPPlayerEvents::Instance();
        if (profile == nullptr) {
            // Without the profile sheet the skill panel opens at once.
            levelUp.ChangesFindSkill(lifestyleId, kind);
            levelUp.OpenSkillPanels(lifestyle->lifestyle_category_id);
            return;
        }
        // Through the profile: its category button, pointed at, opens the skill panel, which then
        // points at the skill.
        profile->OpenProfilePlayerPanel();
        levelUp.ChangesFindSkill(lifestyleId, kind);
        if (auto& find = PPPlayerEvents::Links::Get().FindCategory) find(lifestyle->lifestyle_category_id);
    };
    links.GoToQuestMasterClass = [](int mclassLevelId) {
        auto& levelUp = OpenNewLevelPanel::Links::Get();
        levelUp.ChangesFindMClass(mclassLevelId);
        levelUp.OpenMasterClass(mclassLevelId, false);
    };
    // A skill training's completion report sent: the learn-skill quests check it.
    CheckEndStudySkill::Check = [](int lifestyleId) { PlayerLinks::Get().CheckEndStudySkill(lifestyleId); };

    FeatureLinks::Get().IsIQTestSaved = [] { return SavingIQTest::Load().has_value(); };
    HomePanelRegistry::Register(HomePanelNames::IQTestPanel, BuildIQTestPanel);
    HomePanelRegistry::Register(HomePanelNames::PropertyPanel, BuildPropertyPanel);
}
