/*
 * Carries what a rating table shows of a player. No rank number is stored: the place is the row's
 * position, so the row at index 0 is place 1, and sorting the list again loses the ranking.
 */
#pragma once
// The players' rating, in rank order.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct RatingDataModel {
    struct Data {
        std::string nickname;
        int total_money = 0;
        int character_level = 0;
        std::string appearance_icon_name;
        std::string profession_icon_name;
        std::string country_icon_name;

        LP_JSON_RECORD(RatingDataModel::Data, nickname, total_money, character_level, appearance_icon_name,
                       profession_icon_name, country_icon_name)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(RatingDataModel, status, data)
};
