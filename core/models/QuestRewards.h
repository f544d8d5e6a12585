/*
 * Ties items and their quantities to quests through quest_id. A row has room for one item, so a
 * quest that gives two items takes two rows with the same quest_id, and a reader collects them
 * all.
 */
#pragma once
// The reward items of the quests.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct QuestRewards {
    struct Data {
        int quest_id = 0;
        int item_id = 0;
        int item_quantity = 0;
        std::string item_type_acronym;
        std::string item_acronym;
        std::string item_name_en;
        std::string item_name_ru;
        std::string item_name_pt;
        std::string item_icon_name;

        LP_JSON_RECORD(QuestRewards::Data, quest_id, item_id, item_quantity, item_type_acronym, item_acronym,
                       item_name_en, item_name_ru, item_name_pt, item_icon_name)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(QuestRewards, status, data)
};
