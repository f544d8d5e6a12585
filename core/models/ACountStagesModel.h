#pragma once
// The achievement count stages: the catalogue, and the stages the player reached.

#include <vector>

#include "platform/services/JsonRecord.h"

struct ACountStagesModel {
    struct Data {
        int acount_stage_id = 0;
        int stage = 0;
        int achievement_count = 0;
        int reward_money = 0;
        int reward_diamonds = 0;
        int reward_is_received = 0;
        // Client field: the player's number of earned achievements.
        int user_achievement_count = 0;
        // Client field: the server has accepted the row.
        bool IsSaveServer = false;

        LP_JSON_RECORD(ACountStagesModel::Data, acount_stage_id, stage, achievement_count, reward_money,
                       reward_diamonds, reward_is_received, user_achievement_count, IsSaveServer)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ACountStagesModel, status, data)
};
