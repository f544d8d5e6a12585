/*
 * Gives a quest type its id, acronym, description and object type. The description is one text,
 * not one per language as names are in the quest rows.
 */
#pragma once
// The quest types.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct QuestTypesModel {
    struct Data {
        int quest_type_id = 0;
        std::string quest_type_acronym;
        std::string quest_type_description;
        std::string object_type;

        LP_JSON_RECORD(QuestTypesModel::Data, quest_type_id, quest_type_acronym, quest_type_description,
                       object_type)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(QuestTypesModel, status, data)
};
