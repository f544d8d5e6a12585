/*
 * Describes quests apart from any player: unlike QuestsAvailableToUser, a row has no reward state
 * and no user_quest_id. The acronym, description and object type of the quest type are repeated
 * beside quest_type_id, so showing them needs no lookup in QuestTypesModel.
 */
#pragma once
// The quest catalogue.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct QuestsModel {
    struct Data {
        int quest_id = 0;
        std::string quest_acronym;
        std::string quest_name_en;
        std::string quest_name_ru;
        std::string quest_name_pt;
        int quest_type_id = 0;
        std::string quest_type_acronym;
        std::string quest_type_description;
        std::string object_type;
        int object_id = 0;
        std::string quest_icon_name;

        LP_JSON_RECORD(QuestsModel::Data, quest_id, quest_acronym, quest_name_en, quest_name_ru,
                       quest_name_pt, quest_type_id, quest_type_acronym, quest_type_description, object_type,
                       object_id, quest_icon_name)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(QuestsModel, status, data)
};
