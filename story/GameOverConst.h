#pragma once
// The names of the end of a life: stored keys, scenes and the string table of its texts.

#include <string>

#include "core/Global.h"

struct GameOverConst {
    static inline const std::string ACTONUIM_PLAYER_END_GAME = "EndGamePlayerSecondChance";
    static inline const std::string END_GAME_SCENE = "ReincarnationScene_4";
    static inline const std::string CONFORMATION_STARTING_OVER_SCENE = "ReincarnationScene_1";
    static inline const std::string END_GAME_LOC_TABLE = "GameOvers";
    static inline const std::string DEAD_LOC_KEY = "you_are_dead";
    static inline const std::string BANKROT_LOC_KEY = "you_are_bankrupt";
    static inline const std::string& SCENE_NAME_BANKROT_SECOND_CHANCE = Global::DIALOGUE_WITH_THE_FATHER_5;
    static inline const std::string& SCENE_NAME_ALMOST_DIED_SECOND_CHANCE =
        Global::DIALOGUE_WITH_THE_FATHER_6;
};
