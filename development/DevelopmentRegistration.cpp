#include "development/DevelopmentRegistration.h"

#include "core/FeatureLinks.h"
#include "development/LoadUserProperty.h"
#include "development/MClassLoad.h"
#include "development/MClassOpenPanel.h"
#include "development/SavingIQTest.h"
#include "development/SkillLoadUser.h"
#include "development/SkillSaveSystemLocal.h"
#include "player/PlayerLinks.h"

void RegisterDevelopment() {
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
}
