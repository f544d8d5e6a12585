#pragma once
// Names of the music and effect clips the game plays through AudioManager.

struct SoundConst {
    static constexpr const char* MX_HOMESCENE = "mx_maintheme";
    static constexpr const char* MX_DIALOGUE = "mx_dialogue";
    static constexpr const char* MX_IQTEST = "mx_iqtest";
    static constexpr const char* SX_BTN_CLICK = "sx_mouseclick";
    static constexpr const char* SX_SCREEN_SWAP = "sx_screenswap";
    static constexpr const char* SX_UPGRADE = "sx_upgrade";
    static constexpr const char* SX_NEWRECORD_IQTEST = "sx_newrecord_iqtest";
    static constexpr const char* SX_LEVELUP = "sx_levelup";
    static constexpr const char* SX_BOOST = "sx_boost";
    static constexpr const char* SX_COLLECT_MONEY = "sx_collect_money";
    // Played by the home screen's low-assets alert on its own sound source.
    static constexpr const char* SX_ALARM = "sx_alarm";
    static constexpr const char* SX_HEAL = "sx_heal";
};
