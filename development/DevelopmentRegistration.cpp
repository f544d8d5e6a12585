#include "development/DevelopmentRegistration.h"

#include "core/FeatureLinks.h"
#include "core/HomePanelRegistry.h"
#include "development/GetPropertyIcon.h"
#include "development/HelpMclass.h"
#include "development/HelpSkill.h"
#include "development/IQTestPanel.h"
#include "development/LoadUserProperty.h"
#include "development/MClassLoad.h"
#include "development/MClassOpenPanel.h"
#include "development/OpenSkillPanel.h"
#include "development/PropertyPanel.h"
#include "development/SavingIQTest.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoadUser.h"
#include "development/SkillSaveSystemLocal.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerLinks.h"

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
        const auto* icons = lp::FindObjectOfType<GetPropertyIcon>();
        return icons ? icons->GetNeedId(propertyTypeId).value_or("") : std::string();
    };
    links.OpenSkillPanels = [](int categoryId) {
        if (auto* panel = lp::FindObjectOfType<OpenSkillPanel>())
            panel->OpenSkillPanels(categoryId);
        else
            lp::Log::Info("SkillPanel is not in this build");
    };
    links.OpenMasterClass = [](int mclassLevelId, bool isLearn) {
        if (auto* panel = lp::FindObjectOfType<MClassOpenPanel>())
            panel->OpenMasterClass(mclassLevelId, isLearn);
        else
            lp::Log::Info("MasterClassPanel is not in this build");
    };
    links.ChangesFindSkill = [](int lifestyleId, const std::string& step) {
        if (auto* help = lp::FindObjectOfType<HelpSkill>()) help->ChangesFindSkill(lifestyleId, step);
    };
    links.ChangesFindMClass = [](int mclassLevelId) {
        if (auto* help = lp::FindObjectOfType<HelpMclass>()) help->ChangesFindMClass(mclassLevelId);
    };
}

}  // namespace

void RegisterDevelopment() {
    LinkLevelUp();
    PlayerLinks& links = PlayerLinks::Get();
    links.LoadLocalSkillTrainings = [] { SkillLoadUser().LoadLocalUserData(); };
    links.LoadLocalProperty = [] { LoadUserProperty().LoadLocalUserData(); };
    links.IsLoadingSkillData = [] { return SkillLoadUser::IsLoadingData; };
    links.GetMaxCategoryMClass = [](int lifestyleId) {
        return MClassOpenPanel::GetMaxCategoryMClass(lifestyleId);
    };
    links.UpNewLevel = [] {
        if (MClassLoad::Instance == nullptr) return false;
        MClassLoad::Instance->UpNewLevel();
        return true;
    };
    links.SaveSkillTrainings = [] { SkillSaveSystemLocal::SaveData(); };

    FeatureLinks::Get().IsIQTestSaved = [] { return SavingIQTest::Load().has_value(); };
    HomePanelRegistry::Register(HomePanelNames::IQTestPanel, BuildIQTestPanel);
    HomePanelRegistry::Register(HomePanelNames::PropertyPanel, BuildPropertyPanel);
}
