#include "tests/support/ProcessState.h"

#include <functional>

#include "app/GameComposition.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EPSelectProfession.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobExpManager.h"
#include "career/JobSystemSaveServer.h"
#include "core/AppodealInitialization.h"
#include "core/ClientSettings.h"
#include "core/FeatureLinks.h"
#include "core/GameSettings.h"
#include "core/GoToWorkServerMethod.h"
#include "core/HomePanelRegistry.h"
#include "core/HttpClient.h"
#include "core/LearnGameLinks.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/ResourcePopupLinks.h"
#include "core/Server.h"
#include "development/CheckEndStudySkill.h"
#include "development/ControllerToRegServerSkill.h"
#include "development/EntryUpdateSkill.h"
#include "development/IQPanelAddPlayerReward.h"
#include "development/IQTestDirectory.h"
#include "development/LoadProperty.h"
#include "development/LoadUserProperty.h"
#include "development/MCLoadUserData.h"
#include "development/MClassOpenPanel.h"
#include "development/SavingIQTest.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoadUser.h"
#include "goals/AchievementsDirectory.h"
#include "goals/QuestsDirectory.h"
#include "goals/UpdatePanelAchievements.h"
#include "platform/services/Assets.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/EducationDirectory.h"
#include "player/ExitFromAccountUser.h"
#include "player/JobDictionary.h"
#include "player/LevelDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerLinks.h"
#include "player/ProgressPanel.h"
#include "player/PropertyDirectory.h"
#include "player/VacanciesDictionary.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/StepsLearnGame.h"

namespace lp::testing {

namespace {

// The links between the features as the program has them before the game composes itself,
// copied while the test program starts, before any test could replace an entry.
struct StartLinks {
    FeatureLinks feature = FeatureLinks::Get();
    PlayerLinks player = PlayerLinks::Get();
    ResourcePopupLinks popups = ResourcePopupLinks::Get();
    LearnGameLinks learnGame = LearnGameLinks::Get();
    GoToWorkServerMethod::Links goToWork = GoToWorkServerMethod::GetLinks();
    ProgressPanel::Links progress = ProgressPanel::Links::Get();
    OpenNewLevelPanel::Links newLevel = OpenNewLevelPanel::Links::Get();
    PPPlayerEvents::Links profile = PPPlayerEvents::Links::Get();
    std::function<void()> updateSkillPanelCategory = MClassOpenPanel::UpdateSkillPanelCategory;
    std::function<void()> renderMasterClasses = EntryUpdateSkill::RenderMasterClasses;
    std::function<void(int)> checkEndStudySkill = CheckEndStudySkill::Check;

    void Restore() const {
        FeatureLinks::Get() = feature;
        PlayerLinks::Get() = player;
        ResourcePopupLinks::Get() = popups;
        LearnGameLinks::Get() = learnGame;
        GoToWorkServerMethod::GetLinks() = goToWork;
        ProgressPanel::Links::Get() = progress;
        OpenNewLevelPanel::Links::Get() = newLevel;
        PPPlayerEvents::Links::Get() = profile;
        MClassOpenPanel::UpdateSkillPanelCategory = updateSkillPanelCategory;
        EntryUpdateSkill::RenderMasterClasses = renderMasterClasses;
        CheckEndStudySkill::Check = checkEndStudySkill;
    }
};

const StartLinks kStartLinks;

}  // namespace

void ResetCatalogues() {
    LevelDirectory::Instance() = {};
    LifeStylesDictionary::Instance() = {};
    MClassCharacterIdDirectory::Instance() = {};
    ButtonsStatusesDictionary::Instance() = {};
    JobDictionary::Instance() = {};
    VacanciesDictionary::Instance() = {};
    PropertyDirectory::Instance() = {};
    EducationDirectory::Instance() = {};
    SkillDirectory::Instance() = {};
    IQTestDirectory::Instance() = {};
    AchievementsDirectory::Instance() = {};
    QuestsDirectory::Instance() = {};
    StepsLearnGame::Instance().fields = {};
    IQPanelAddPlayerReward::Instance().Clear();
    SavingIQTest::SaveD.reset();

    // The load marks, as before any loader ran.
    ELoadUserProgram::IsLoadingUserProgramData = false;
    EFacultyLoadEducationProgram::isLoadFacultyEProgram = false;
    JPLoadUserHRRecords::isLoadUserData = false;
    SkillLoadUser::IsLoadingData = false;
    MCLoadUserData::IsLoadingData = false;
    LoadUserProperty::IsLoadingData = false;
    LoadProperty::IsLoadProperty = false;
}

void ResetProcessState() {
    // The account exit's own clears write a few stored keys, and log them; the keys go to a store
    // thrown away, the lines nowhere. The features are connected for it as the game's are, so
    // that each feature's clear runs, and no link a test put in (bound to a fixture perhaps gone
    // already) is called.
    Log::SetStderr(false);
    Services::Reset();
    ConnectFeatures();
    ExitFromAccountUser::ClearAccountState();
    // The advert's pending reward, bound to whatever set it (each clear logs an error line, so
    // only what is set is cleared).
    if (AppodealInitialization::HasEndAdsRewardEvent()) AppodealInitialization::EndAdsRewardEvent(nullptr);
    if (!AppodealInitialization::NameTypeReward().empty()) AppodealInitialization::NameTypeReward("");
    Services::Reset();
    Log::SetStderr(true);

    ResetCatalogues();

    // The flags of the running game.
    CheckMoveSceneGameOver::IsDead = false;
    JobSystemSaveServer::IsUpdateWork = true;
    GoToWorkServerMethod::IsRequestServerParameters = false;
    ControllerToRegServerSkill::IsRunning = false;
    EPSelectProfession::_nameOpenProfession.clear();
    RegVizitAwaitOneMinute::Instance().SceneUpdate.reset();

    // The scene singletons held by plain pointer (the others read empty once their object is
    // gone): a test may point one at an object of its own.
    JobExpManager::Instanse = nullptr;
    UpdatePanelAchievements::Instance = nullptr;

    // The server, the settings, the formatting culture, the links and the home panels' builders,
    // as at start (the harnesses connect the features again); the game's own assets, also after a
    // test that pointed them at a folder of its own.
    Assets::SetRoot({});
    Culture::SetCurrent(Culture::FromSystem());
    ClientSettings::Reload();
    HttpClient::ResetServerPath();
    Server::Instance().IsConnectToServer = false;
    GameSettings::Instance().reset();
    kStartLinks.Restore();
    HomePanelRegistry::Clear();
}

}  // namespace lp::testing
