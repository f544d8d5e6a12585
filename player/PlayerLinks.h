#pragma once
// The calls that the player layer (the economy, the level-up, the account exit) and the life
// story (the character choice) make into career, development and goals. Every entry does nothing
// (or answers no, none or 0) until the composition root (app/) has the owning feature fill it at
// start. Tests may replace an entry and must put the old one back.

#include <functional>
#include <string>

#include "player/PlayerActive.h"

struct PlayerLinks {
    // The economy's start: SkillLoadUser::LoadLocalUserData and LoadUserProperty::LoadLocalUserData.
    std::function<void()> LoadLocalSkillTrainings;
    std::function<void()> LoadLocalProperty;
    // The load marks the economy waits for before its first totals: ELoadUserProgram's,
    // SkillLoadUser's, EFacultyLoadEducationProgram's and JPLoadUserHRRecords'.
    std::function<bool()> IsLoadingUserProgramData;
    std::function<bool()> IsLoadingSkillData;
    std::function<bool()> isLoadFacultyEProgram;
    std::function<bool()> isLoadUserHRRecords;

    // CheckMoveSceneGameOver::IsDead: a life is ending, so the economy stands still.
    std::function<bool()> IsDead;
    // JobExpManager::Instanse->AddExpProfession; false when the open scene has no such service.
    std::function<bool(int professionId, int addExp)> AddExpProfession;
    // JobExpManager::Instanse->AddExpNotServer: profession experience the server already booked
    // (a task reward); false when the open scene has no such service.
    std::function<bool(int professionId, int addExp)> AddExpNotServer;
    // MClassOpenPanel::GetMaxCategoryMClass: the finished master classes' sums of a lifestyle.
    std::function<PlayerActive(int lifestyleId)> GetMaxCategoryMClass;
    // Level-up: MClassLoad::Instance->UpNewLevel and OpenQuests::Instance->UpdateRender; false
    // when the open scene has no such loader or panel.
    std::function<bool()> UpNewLevel;
    std::function<bool()> UpdateQuestsRender;

    // CheckingEndTargetsPlayer: once per economy tick, 2 s after a level-up, and for each
    // lifestyle the character choice makes active.
    std::function<void()> CheckEndActiveSkillNewTime;
    std::function<void()> CheckingForLevelCompletion;
    std::function<void(int lifestyleId)> AddActivateSkill;
    // CheckingEndTargetsPlayer::EndQuestSystemTarget: a system quest done (linking an e-mail,
    // reviewing the game, visiting the group page).
    std::function<void(const std::string& acronym)> EndQuestSystemTarget;
    // CheckingEndTargetsPlayer's event checks: a hire the server accepted (the new job's
    // profession), a skill training's and a master class's completion reports sent.
    std::function<void(int professionId)> CheckJobTarget;
    std::function<void(int lifestyleId)> CheckEndStudySkill;
    std::function<void(int mclassLevelId)> CheckTakeMasterClass;
    // The quest cards' start buttons, empty until the feature that owns the target fills them (a
    // card hides its start button while its entry is empty): guidance to a vacancy of the
    // profession (after the work sheet opens), to a skill (lifestyle id and the quest's kind), to a
    // master class, and to the place of a system quest (by acronym).
    std::function<void(int professionId)> GoToQuestVacancy;
    std::function<void(int lifestyleId, const std::string& kind)> GoToQuestSkill;
    std::function<void(int mclassLevelId)> GoToQuestMasterClass;
    std::function<void(const std::string& acronym)> GoToSystemQuest;
    // OpenProfileChangesCharacterName::StartMove: the profile opened with the arrow at the nickname
    // (the rename quest's guidance).
    std::function<void()> OpenProfileChangesCharacterName;
    // CalculateProgressAchievements: money changes, diamonds spent, each minute of play.
    std::function<void()> UpdateSystemMoney;
    std::function<void(double addedSoldDiamonds)> SpentDiamonds;
    std::function<void()> InvokeChangesCalculateOneMinute;
    // CalculateProgressAchievements::CalculateHealer: the health a bought package really healed.
    std::function<void(float healed)> CalculateHealer;
    // CalculateProgressAchievements::UpdateEductionSystem: recount the ended programs per stage.
    std::function<void()> UpdateEductionSystem;

    // SkillSaveSystemLocal::SaveData: the local copy of the skill trainings.
    std::function<void()> SaveSkillTrainings;

    // The account exit's clears of the features' own data: EducationLogic::ClearUserData,
    // CheckingEndTargetsPlayer::ExitAccountDelData, MarkerQuests::ExitInAccount,
    // AchievementsDirectory::ExitInAccount, and the IQ test's saved run and unpaid rewards.
    std::function<void()> ClearEducationUserData;
    std::function<void()> ExitAccountDelData;
    std::function<void()> ExitQuestMarker;
    std::function<void()> ExitAchievements;
    std::function<void()> ExitIQTest;

    static PlayerLinks& Get();
};
