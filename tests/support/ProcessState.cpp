#include "tests/support/ProcessState.h"

#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EPSelectProfession.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobSystemSaveServer.h"
#include "core/ClientSettings.h"
#include "core/GameSettings.h"
#include "core/GoToWorkServerMethod.h"
#include "core/HomePanelRegistry.h"
#include "core/HttpClient.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/Server.h"
#include "development/ControllerToRegServerSkill.h"
#include "development/IQPanelAddPlayerReward.h"
#include "development/IQTestDirectory.h"
#include "development/LoadProperty.h"
#include "development/LoadUserProperty.h"
#include "development/MCLoadUserData.h"
#include "development/SavingIQTest.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoadUser.h"
#include "goals/AchievementsDirectory.h"
#include "goals/QuestsDirectory.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/EducationDirectory.h"
#include "player/ExitFromAccountUser.h"
#include "player/JobDictionary.h"
#include "player/LevelDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PropertyDirectory.h"
#include "player/VacanciesDictionary.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/StepsLearnGame.h"

namespace lp::testing {

void ResetProcessState() {
    // The account exit's own clears write a few stored keys, and log them; the keys go to a store
    // thrown away, the lines nowhere.
    Log::SetStderr(false);
    Services::Reset();
    ExitFromAccountUser::ClearAccountState();
    Services::Reset();
    Log::SetStderr(true);

    // The catalogues and tables a fresh process has not loaded yet.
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

    // The flags of the running game.
    CheckMoveSceneGameOver::IsDead = false;
    JobSystemSaveServer::IsUpdateWork = true;
    GoToWorkServerMethod::IsRequestServerParameters = false;
    ControllerToRegServerSkill::IsRunning = false;
    EPSelectProfession::_nameOpenProfession.clear();
    RegVizitAwaitOneMinute::Instance().SceneUpdate.reset();

    // The server, the settings and the home panels' builders, as at start; the game's own assets,
    // also after a test that pointed them at a folder of its own.
    Assets::SetRoot({});
    ClientSettings::Reload();
    HttpClient::ResetServerPath();
    Server::Instance().IsConnectToServer = false;
    GameSettings::Instance().reset();
    HomePanelRegistry::Clear();
}

}  // namespace lp::testing
