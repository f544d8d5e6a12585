/*
 * Fills the callback slots of PPPlayerEvents::Links and PlayerLinks with small lambdas and puts
 * the panel builders into HomePanelRegistry, so other layers reach the goals through links alone.
 * The lambdas capture nothing and look up their singleton or the current sheet when called, so
 * registering neither creates the target checker nor starts the replay of its retry list. Calls
 * that return a task go through lp::Spawn, and the link's caller gets no result back. The profile
 * links depend on an order: AddGuidance puts components on the sheet that two other links look
 * for.
 */
#include "goals/GoalsRegistration.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/HomePanelRegistry.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsPanelBuilder.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/MarkerQuests.h"
#include "goals/MenuGuidance.h"
#include "goals/OpenProfileChangesCharacterName.h"
#include "goals/OpenQuests.h"
#include "goals/QuestGuidance.h"
#include "goals/QuestsPanelBuilder.h"
#include "goals/RatingPanel.h"
#include "goals/TaskPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerLinks.h"

namespace {

// The profile sheet's achievements and quest guidance.
void LinkProfile() {
    PPPlayerEvents::Links& profile = PPPlayerEvents::Links::Get();
    // Joins the held achievements with the catalogue, in the order of UserAchievements, and
    // returns copies of the catalogue rows. A held id without a catalogue row throws, and no
    // partial list comes back: with 3 and 9 held and only 3 in the catalogue, the caller gets the
    // exception, not row 3.
    profile.HeldAchievements = [] {
        const AchievementsDirectory& directory = AchievementsDirectory::Instance();
        std::vector<AchievementsModel::Data> rows;
        for (const auto& [id, held] : directory.UserAchievements) {
            const AchievementsModel::Data* row = directory.AllAchievements.Find(id);
            if (row == nullptr)
                throw std::out_of_range("no catalogue row of achievement " + std::to_string(id));
            rows.push_back(*row);
        }
        return rows;
    };
    // Both components go on the sheet's own game object, because FindCategory and
    // OpenProfileChangesCharacterName look for them there with GetComponent. Until this has run
    // for the current sheet, those two links only write a log line.
    profile.AddGuidance = [](PPPlayerEvents& sheet, lp::GameObject* lifestyleBlock,
                             lp::GameObject* nicknameArrow) {
        lp::GameObject* panel = sheet.gameObject();
        panel->AddComponent<HelpProfile>()->_profilePlayerPanelLifestyleBlock = lifestyleBlock;
        auto* rename = panel->AddComponent<OpenProfileChangesCharacterName>();
        rename->_indexArrow = nicknameArrow;
        rename->_playerProfile = &sheet;
    };
    profile.FindCategory = [](int categoryId) {
        PPPlayerEvents* sheet = PPPlayerEvents::Instance();
        HelpProfile* help = sheet ? sheet->gameObject()->GetComponent<HelpProfile>() : nullptr;
        if (help == nullptr) {
            lp::Log::Info("HelpProfile is not in this scene");
            return;
        }
        // The category is handed over first, since FindCategory itself takes no argument.
        help->ChangesFindSkill(categoryId);
        help->FindCategory();
    };
    PlayerLinks::Get().OpenProfileChangesCharacterName = [] {
        PPPlayerEvents* sheet = PPPlayerEvents::Instance();
        // No current sheet and a sheet without the component both give null here, so either case
        // ends in the log line.
        auto* rename = sheet ? sheet->gameObject()->GetComponent<OpenProfileChangesCharacterName>() : nullptr;
        if (rename != nullptr)
            rename->StartMove();
        else
            lp::Log::Info("ProfilePlayerPanel is not in this build");
    };
}

}  // namespace

void RegisterGoals() {
    LinkProfile();
    PlayerLinks& links = PlayerLinks::Get();
    links.CheckEndActiveSkillNewTime = [] {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckEndActiveSkillNewTime());
    };
    links.CheckingForLevelCompletion = [] {
        lp::Spawn(CheckingEndTargetsPlayer::Instance().CheckingForLevelCompletion());
    };
    // A direct call, as the method returns no task to spawn. The lifestyle listed here is reported
    // later, through CheckEndActiveSkillNewTime.
    links.AddActivateSkill = [](int lifestyleId) {
        CheckingEndTargetsPlayer::Instance().AddActivateSkill(lifestyleId);
    };
    // The link receives a reference, but EndQuestSystemTarget takes its string by value, so the
    // spawned task holds its own copy and does not depend on the caller's string staying alive.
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
    // The result tells the caller whether there was a quests panel to re-render; false means
    // OpenQuests::Instance was null and nothing was done.
    links.UpdateQuestsRender = [] {
        if (OpenQuests::Instance == nullptr) return false;
        OpenQuests::Instance->UpdateRender();
        return true;
    };
    // Covers the target checker's lists only; markers and achievements have their own exit links
    // below, so an account exit has to call those too.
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
