#include "goals/GoalsRegistration.h"

#include "core/HomePanelRegistry.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsPanelBuilder.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/MarkerQuests.h"
#include "goals/OpenQuests.h"
#include "goals/RatingPanel.h"
#include "goals/TaskPanel.h"
#include "player/PlayerLinks.h"

void RegisterGoals() {
    PlayerLinks& links = PlayerLinks::Get();
    links.CheckEndActiveSkillNewTime = [] {
        CheckingEndTargetsPlayer::Instance().CheckEndActiveSkillNewTime();
    };
    links.CheckingForLevelCompletion = [] {
        CheckingEndTargetsPlayer::Instance().CheckingForLevelCompletion();
    };
    links.AddActivateSkill = [](int lifestyleId) {
        CheckingEndTargetsPlayer::Instance().AddActivateSkill(lifestyleId);
    };
    links.EndQuestSystemTarget = [](const std::string& acronym) {
        CheckingEndTargetsPlayer::Instance().EndQuestSystemTarget(acronym);
    };
    links.UpdateSystemMoney = [] { CalculateProgressAchievements::Instance().UpdateSystemMoney(); };
    links.SpentDiamonds = [](double diamonds) {
        CalculateProgressAchievements::Instance().SpentDiamonds(diamonds);
    };
    links.InvokeChangesCalculateOneMinute = [] {
        CalculateProgressAchievements::Instance().InvokeChangesCalculateOneMinute();
    };
    links.CalculateHealer = [](float healed) {
        CalculateProgressAchievements::Instance().CalculateHealer(healed);
    };
    links.UpdateEductionSystem = [] { CalculateProgressAchievements::Instance().UpdateEductionSystem(); };
    links.UpdateQuestsRender = [] {
        if (OpenQuests::Instance == nullptr) return false;
        OpenQuests::Instance->UpdateRender();
        return true;
    };
    links.ExitAccountDelData = [] { CheckingEndTargetsPlayer::Instance().ExitAccountDelData(); };
    links.ExitQuestMarker = [] { MarkerQuests::ExitInAccount(); };
    links.ExitAchievements = [] { AchievementsDirectory::Instance().ExitInAccount(); };
    HomePanelRegistry::Register(HomePanelNames::MainAchievementsPanel, BuildAchievementsPanel);
    HomePanelRegistry::Register(HomePanelNames::TaskPanel, BuildTaskPanel);
    HomePanelRegistry::Register(HomePanelNames::RatingPanel, BuildRatingAndRandomEvents);
}
