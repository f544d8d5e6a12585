/*
 * Waits for the last asset push to finish before quitting, so the application stays up while the
 * request runs.
 */
#include "player/EGButtonsEvent.h"

#include "core/models/ResponseStatusModel.h"
#include "platform/services/IDevice.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerAssetManagement.h"

lp::Task<void> EGButtonsEvent::Exit() {
    lp::Log::Info("Вызов_метода_SetUser: Exit");
    // The push logs its own failure and yields none then.
    const auto answer = co_await PlayerAssetManagement::Instance().SetPlayerAssetToServer();
    // Status 1 only adds a log line; an empty answer or another status leads to the same Quit.
    if (answer && answer->status == 1) lp::Log::Info("выход из игры -успех");
    lp::Services::Device().Quit();
}

void EGButtonsEvent::CloseModal() {
    menukit::OpenSheet(_exitingTheGameSwiperWrapper, _exitingTheGameBtnBurger);
}
