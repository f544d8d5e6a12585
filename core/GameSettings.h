#pragma once

#include "core/models/GameSettingsModel.h"
#include "platform/services/DateTime.h"
#include "platform/time/Task.h"

#include <memory>
#include <string>

// The process-wide holder of the game settings the server hands out. The record lives in the
// protected store, not in memory: every read parses the stored copy anew.
class GameSettings {
 public:
    static inline const std::string DATA_GAME_SETTINGS = "DataGameSettings";

    // The process-wide object, made on first use; tests may put their own in its place.
    static std::shared_ptr<GameSettings>& Instance();

    GameSettings();

    // Starts the settings load and returns at once.
    void InitGameSettings();
    // The load itself: the server's settings, else the built-in defaults, stored either way.
    lp::Task<void> LoadGameSettings();

    GameSettingsModel::ServerSettings GetValues();
    void UpdateDataInFile(const GameSettingsModel::ServerSettings& serverSettings);
    void SetMockGameSettingsData();

    // The game clock: the device's current local time.
    static lp::DateTime getTimeValue();
    static int GetRemainingCountingTimeWithoutInterest() { return 600; }

 private:
    std::string _mockDataPath;
};
