// The server loads of the player's skills and property. Until their features keep what the
// server sends, the local copies stand as loaded once the answer is in.

#include "core/HttpClient.h"
#include "core/models/SkillTraningModel.h"
#include "core/models/UserPropertyModel.h"
#include "development/LoadUserProperty.h"
#include "development/SkillLoadUser.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void SkillLoadUser::LoadSkillServerData() {
    IsLoadingData = false;
    lp::Spawn(LoadFromServer());
}

lp::Task<void> SkillLoadUser::LoadFromServer() {
    co_await HttpClient().GetUserSkills();
    SkillLoadUser().LoadLocalUserData();
}

void LoadUserProperty::LoadPropertyServerData() {
    lp::Log::Info("propertyUserData: LoadPropertyServerData: Invoke");
    IsLoadingData = false;
    lp::Spawn(LoadFromServer());
}

lp::Task<void> LoadUserProperty::LoadFromServer() {
    co_await HttpClient().GetUserProperty();
    LoadUserProperty().LoadLocalUserData();
}
