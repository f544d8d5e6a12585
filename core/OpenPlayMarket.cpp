/*
 * Resets the server path as the scene wakes, not on the button press, which only joins the store
 * prefix with the device's application identifier.
 */
#include "core/OpenPlayMarket.h"

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"

void OpenPlayMarket::Awake() {
    HttpClient::SetServerPath(Global::MASTER_SERVER_PATH);
    FeatureLinks::Get().Viziting("scene_update_need", true);
}

void OpenPlayMarket::GameUpdate() {
    auto& device = lp::Services::Device();
    device.OpenURL(kStorePage + device.AppIdentifier());
}
