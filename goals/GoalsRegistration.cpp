#include "goals/GoalsRegistration.h"

#include "core/HomePanelRegistry.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsPanelBuilder.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/MarkerQuests.h"
#include "goals/MenuGuidance.h"
#include "goals/OpenQuests.h"
#include "goals/QuestsPanelBuilder.h"
#include "goals/RatingPanel.h"
#include "goals/TaskPanel.h"
#include "platform/time/Spawn.h"
#include "player/PlayerLinks.h"

void RegisterGoals() {
    PlayerLinks& links = PlayerLinks::Get();
    links.CheckEndActiveSkillNewTime = [] {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckEndActiveSkillNewTime());
    };
    links.CheckingForLevelCompletion = [] {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckingForLevelCompletion());
    };
    links.AddActivateSkill = [](int lifestyleId) {
        CheckingEndTargetsPlayer::Instance().AddActivateSkill(lifestyleId);
    };
    links.EndQuestSystemTarget = [](const std::string& acronym) {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().EndQuestSystemTarget(acronym));
    };
    links.CheckJobTarget = [](int professionId) {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckJobTarget(professionId));
    };
    links.CheckEndStudySkill = [](int lifestyleId) {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckEndStudySkill(lifestyleId));
    };
    links.CheckTakeMasterClass = [](int mclassLevelId) {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckTakeMasterClass(mclassLevelId));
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
    HomePanelRegistry::Register(HomePanelNames::QuestsPanel, BuildQuestsPanel);
    // The menu's builder, with the system quests' guidance on its sheets.
    HomePanelRegistry::Register(HomePanelNames::Menu, BuildMenuWithQuestGuidance);
    links.GoToSystemQuest = GoToSystemQuest;
}
