/*
 * Rebuilds the version text on each fixed tick, so a changed server path shows up without any
 * notification; an object without a Text component is left alone.
 */
#include "core/DataVersionGame.h"

#include "core/Global.h"
#include "core/HttpClient.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

void DataVersionGame::FixedUpdate() {
    auto* text = GetComponent<lp::Text>();
    if (text == nullptr) return;
    text->SetText("Client Version: " + Global::API_VERSION + " Application Version: " +
                  lp::Services::Device().AppVersion() + "<br>Build: Server: " + HttpClient::ServerPath());
}
