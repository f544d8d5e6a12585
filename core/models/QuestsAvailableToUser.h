#pragma once
// The quests open to the player; two of its fields are texts where other records carry ints.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct QuestsAvailableToUser {
    struct Data {
        // user_quest_id and reward_is_received are texts here, where other records carry ints.
        int character_level = 0;
        int next_to_quest_id = 0;
        int quest_id = 0;
        std::string quest_acronym;
        int quest_type_id = 0;
        std::string quest_name_ru;
        std::string quest_name_en;
        std::string quest_name_pt;
        std::string quest_type_acronym;
        std::string quest_type_description;
        std::string object_type;
        int object_id = 0;
        int quest_parameter = 0;
        std::string user_quest_id;
        std::string quest_icon_name;
        std::string reward_is_received;
        // Client field: set by the quest list.
        bool is_not_next_to_quest_id = false;

        // True when the given row is completed on the server with its reward unclaimed: its
        // "reward_is_received" is exactly "0". The row it is called on plays no part.
        bool CheckRewardReceived(const Data& data) const;

        LP_JSON_RECORD(QuestsAvailableToUser::Data, character_level, next_to_quest_id, quest_id,
                       quest_acronym, quest_type_id, quest_name_ru, quest_name_en, quest_name_pt,
                       quest_type_acronym, quest_type_description, object_type, object_id, quest_parameter,
                       user_quest_id, quest_icon_name, reward_is_received, is_not_next_to_quest_id)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(QuestsAvailableToUser, status, data)
};
