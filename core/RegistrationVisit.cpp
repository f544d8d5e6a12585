/*
 * Reports a visit in a spawned task and, for a screen, first hands its name to
 * RegVizitAwaitOneMinute. Refusals and exceptions end as log lines, so the caller gets no sign of
 * them.
 */
#include "core/RegistrationVisit.h"

#include <exception>

#include "core/HttpClient.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/models/ResponseRegVisitModel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void RegistrationVisit::Viziting(const std::string& scene, bool isScene) {
    if (isScene) RegVizitAwaitOneMinute::Instance().RegVizitUpdateTime(scene);
    lp::Log::Info("Визит: " + scene + " повторный визит через минуту: " + (isScene ? "True" : "False"));
    lp::Spawn(Send(scene));
}

// Takes the name by value, because the coroutine can still need it after the caller's string is
// gone.
lp::Task<void> RegistrationVisit::Send(std::string scene) {
    try {
        HttpClient client;
        auto answer = co_await client.RegistrationVisitAsync(scene);
        if (answer.status == -1) {
            lp::Log::Info("ошибка в запросе (переданы не все параметры)");
        } else if (answer.status == 0) {
            lp::Log::Info("ошибка (сцена " + scene + " не найдена)");
        }
    } catch (const std::exception& error) {
        lp::Log::Info(error.what());
    }
}
