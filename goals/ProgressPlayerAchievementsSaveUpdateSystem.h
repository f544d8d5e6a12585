// The sync's second worker: sends every stored category progress row on every pass (the server
// keeps the highest value it was told).
#pragma once

#include "core/HttpClient.h"
#include "goals/IUpdateSystem.h"

class ProgressPlayerAchievementsSaveUpdateSystem : public IUpdateSystem {
 public:
    lp::Task<void> UpdateServerRequest() override;

 private:
    HttpClient _httpClient;
};
