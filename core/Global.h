#pragma once

#include <string>

#include "core/Language.h"

// What the client knows before the server speaks: its API version, store and scene names, a few
// store keys and the base addresses of the game servers.
struct Global {
    static inline const std::string API_VERSION = "2.1";
    static inline const std::string GOOGLE_PLAY = "GooglePlay";
    static inline const std::string RU_STORE = "RuStore";

    static inline const std::string MAIN_SCENE = "MainScene";
    static inline const std::string UPDATE_GAME_SCENE = "UpdateGameScene";
    static inline const std::string DIALOGUE_WITH_THE_FATHER_1 = "DialogueWithTheFather_1";
    static inline const std::string DIALOGUE_WITH_THE_FATHER_2 = "DialogueWithTheFather_2";
    static inline const std::string DIALOGUE_WITH_THE_FATHER_3 = "DialogueWithTheFather_3";
    static inline const std::string DIALOGUE_WITH_THE_FATHER_4 = "DialogueWithTheFather_4";
    static inline const std::string DIALOGUE_WITH_THE_FATHER_5 = "DialogueWithTheFather_5";
    static inline const std::string DIALOGUE_WITH_THE_FATHER_6 = "DialogueWithTheFather_6";
    static inline const std::string CHOOSING_THE_APPEARANCE_SCENE = "ChoosingTheAppearanceScene";
    static inline const std::string CHARACTER_SELECTION_SCENE = "CharacterSelectionScene";
    static inline const std::string CHARACTER_THOUGHTS_SCENE_1 = "CharacterThoughtsScene_1";
    static inline const std::string CHARACTER_THOUGHTS_SCENE_2 = "CharacterThoughtsScene_2";
    static inline const std::string CHARACTER_THOUGHTS_SCENE_3 = "CharacterThoughtsScene_3";
    static inline const std::string HOME_SCENE = "HomeScene";

    // The player's server uid, stored once the account exists.
    static inline const std::string PLAYER_UID = "PlayerUID";
    // The stored resume point: the scene the next start opens.
    static inline const std::string DEFAULT_SCENE = "DefaultScene";
    // The stored save gate: 1 once the boot has let the assets be saved.
    static inline const std::string ENTRY_ACCOUNT = "EntryAccount";

    // The stored language code: one entry, named once in Language.
    static inline const std::string& LOCALIZATION = Language::LocAcronym;
    static inline const std::string PLAYER_SAVE_ADS_COUNT = "player_save_ads_count";
    static inline const int ACHIEVEMENTS_ADS_CATEGORY = 20;
    static inline const std::string PLAYER_GET_DATA_TO_SERVER = "PLAYER_GET_DATA_TO_SERVER";

    // Deployment settings: the game server's single endpoint on each deployment, tried at start in
    // this order. The first three end with "/", the two test addresses do not.
    static inline std::string MASTER_SERVER_PATH = "https://master.lifepath.example/";
    static inline std::string MASTER_RU_SERVER_PATH = "https://master-ru.lifepath.example/";
    static inline std::string SLAVE_SERVER_PATH = "https://slave.lifepath.example/";
    static inline std::string TEST_MASTER_SERVER_PATH = "https://test-master.lifepath.example";
    static inline std::string TEST_SLAVE_SERVER_PATH = "https://test-slave.lifepath.example";

    // Points every deployment at one server (the program's server option, tests), keeping the
    // trailing-"/" form of each address.
    static void UseServer(const std::string& url) {
        std::string withSlash = url;
        if (withSlash.empty() || withSlash.back() != '/') withSlash += '/';
        const std::string withoutSlash = withSlash.substr(0, withSlash.size() - 1);
        MASTER_SERVER_PATH = MASTER_RU_SERVER_PATH = SLAVE_SERVER_PATH = withSlash;
        TEST_MASTER_SERVER_PATH = TEST_SLAVE_SERVER_PATH = withoutSlash;
    }
};
