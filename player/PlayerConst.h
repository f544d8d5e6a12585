// The player's local-store keys and starting values.
#pragma once

#include <string>

#include "core/Global.h"

struct PlayerConst {
    // Core's keys, which the player's code reads too.
    static inline const std::string& PLAYER_UID = Global::PLAYER_UID;
    static inline const std::string& DEFAULT_SCENE = Global::DEFAULT_SCENE;
    static constexpr const char* PLAYER_ID = "PlayerID";
    static constexpr const char* PLAYER_EMAIL = "PlayerEmail";
    static constexpr const char* PLAYER_NAME = "PlayerName";
    static constexpr const char* PLAYER_IS_LOAD_MOCK_DATA = "PlayerIsLoadMockData";
    static constexpr int MONEY = 10000;
    static constexpr int HEALTH = 100;
    static constexpr int TIME = 24;
    static constexpr int IQ_ATTEMPS = 3;
    static constexpr const char* APPEARANCE_ID = "AppearanceId";
    static constexpr const char* CHARACTER_ID = "CharacterId";
    static constexpr const char* CHARACTER_IMAGE_NAME = "CharacterImageName";
    static constexpr const char* PLAYER_DEFAULT_PROFESSION_NAME = "profession_janitor";
    static constexpr const char* PLAYER_PROFESSION_NAME = "ProfessionName";
    static constexpr const char* PLAYER_TYPE_WORKING = "PlayerTypeWorking";
    static constexpr const char* PLAYER_EDUCATION_ID = "ProfessionId";
    static constexpr const char* PLAYER_EDUCATION_NAME = "ProfessionEducationName";
    static constexpr const char* PLAYER_WORK_STATE = "working";
    static constexpr const char* PLAYER_VACANCY_STATE = "vacancies";
    // The economy's name as the game writes it: the key of the stored totals, the economy
    // object's name and its log lines' prefix. Its С is the Cyrillic capital Es (U+0421), not the
    // Latin C; stores written so far hold these exact bytes.
    static constexpr const char* PLAYER_ASSET_CALCULATION = "AssetСalculation";
    static constexpr const char* PLAYER_ASSETS_DATA = "PlayerAsset";
    static constexpr const char* DATA_GAME_SETTINGS = "DataGameSettings";
    static constexpr const char* PLAYER_LOGIN_ACCOUNT = "PlayerLoginToAccount";
    static constexpr const char* PLAYER_FLAG = "Player_flag";
    // The first-steps tutorial's current step.
    static constexpr const char* MEMORY_LAST_STEP = "MemoryLastStep";
};
