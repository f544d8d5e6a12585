/*
 * Fetches the game settings from the server and keeps them in a local store. InitGameSettings
 * starts the load without waiting; a good answer overwrites the stored record, and any other
 * outcome of the request replaces it with the built-in defaults. GetValues reads only the store
 * and fills it with the defaults when nothing can be read, so it returns a record even before the
 * load has finished.
 */
#include "core/GameSettings.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HttpClient.h"
#include "core/JsonHelper.h"
#include "platform/services/Assets.h"
#include "platform/services/IClock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"

// Hands out the shared pointer by reference, so an assignment through it swaps the instance, and
// after a reset the next call creates a new one.
std::shared_ptr<GameSettings>& GameSettings::Instance() {
    static std::shared_ptr<GameSettings> instance;
    if (!instance) instance = std::make_shared<GameSettings>();
    return instance;
}

GameSettings::GameSettings() : _mockDataPath("settings/GameSettings.json") {}

void GameSettings::InitGameSettings() { lp::Spawn(LoadGameSettings()); }

lp::Task<void> GameSettings::LoadGameSettings() {
    bool isMock = true;
    // The coroutine goes on using this object after the wait, so the instance has to stay alive
    // until the load ends.
    const std::optional<GameSettingsModel> answer = co_await HttpClient().GetGameSettingsAsync();
    if (!answer || !answer->data) {
        lp::Log::Error("GameSettings: no settings from the server");
    } else if (answer->status == 1 && answer->data->server_settings) {
        // Reached only with status 1 and a server_settings part. An answer that has data but fails
        // either test skips both branches, so the defaults are stored without an error line.
        UpdateDataInFile(*answer->data->server_settings);
        isMock = false;
    }
    if (isMock) SetMockGameSettingsData();
}

GameSettingsModel::ServerSettings GameSettings::GetValues() {
    if (auto stored =
            GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<GameSettingsModel::ServerSettings>(
                DATA_GAME_SETTINGS))
        return *stored;
    SetMockGameSettingsData();
    // Reads the store again instead of returning the defaults directly, so the result is what was
    // really saved; if this read fails as well, a default-constructed record is returned.
    return GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<GameSettingsModel::ServerSettings>(
               DATA_GAME_SETTINGS)
        .value_or(GameSettingsModel::ServerSettings{});
}

void GameSettings::UpdateDataInFile(const GameSettingsModel::ServerSettings& serverSettings) {
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(DATA_GAME_SETTINGS, serverSettings);
}

void GameSettings::SetMockGameSettingsData() {
    std::optional<GameSettingsModel::Data> defaults;
    if (const auto text = lp::Assets::ReadText(_mockDataPath))
        defaults = lp::ParseRecord<GameSettingsModel::Data>(*text);
    if (!defaults || !defaults->server_settings) {
        // The defaults ship with the program; without them the store still gets a whole record.
        lp::Log::Error("GameSettings: built-in default settings " + _mockDataPath + " unreadable");
        UpdateDataInFile(GameSettingsModel::ServerSettings{});
        return;
    }
    UpdateDataInFile(*defaults->server_settings);
}

lp::DateTime GameSettings::getTimeValue() { return lp::Services::Clock().Now(); }
