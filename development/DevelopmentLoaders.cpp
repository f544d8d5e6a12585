// The server load of the player's property. Until the property feature keeps what the server
// sends, the local copy stands as loaded once the answer is in.

#include "core/HttpClient.h"
#include "core/models/UserPropertyModel.h"
#include "development/LoadUserProperty.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void LoadUserProperty::LoadPropertyServerData() {
    lp::Log::Info("propertyUserData: LoadPropertyServerData: Invoke");
    IsLoadingData = false;
    lp::Spawn(LoadFromServer());
}

lp::Task<void> LoadUserProperty::LoadFromServer() {
    co_await HttpClient().GetUserProperty();
    LoadUserProperty().LoadLocalUserData();
}
