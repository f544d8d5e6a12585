// The server loads of the player's master classes and skills. Until their features
// keep what the server sends, the local copies stand as loaded once the answer is in.

#include "core/HttpClient.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/SkillTraningModel.h"
#include "development/MCLoadUserData.h"
#include "development/SkillLoadUser.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void MCLoadUserData::LoadMClassServerData() {
    lp::Log::Info("MCLoadUserData: LoadMClassServerData: Invoke");
    IsLoadingData = false;
    lp::Spawn(Load());
}

lp::Task<void> MCLoadUserData::Load() {
    co_await HttpClient().getUserMasterClasses();
    IsLoadingData = true;
}

void SkillLoadUser::LoadSkillServerData() {
    IsLoadingData = false;
    lp::Spawn(LoadFromServer());
}

lp::Task<void> SkillLoadUser::LoadFromServer() {
    co_await HttpClient().GetUserSkills();
    SkillLoadUser().LoadLocalUserData();
}
