/*
 * Flattens a tree of events, options and outcomes into one list, repeating the event and option
 * texts in the rows below them. Grouping by random_event_id and then by random_event_option_id
 * rebuilds the tree. An event with 2 options of 3 outcomes each arrives as 6 rows.
 */
#pragma once
// A random event offered to the player: one row per event, option and outcome.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct RandomEventModel {
    struct Data {
        int random_event_id = 0;
        std::string random_event_name_ru;
        std::string random_event_name_en;
        std::string random_event_name_pt;
        int random_event_option_id = 0;
        std::string random_event_option_name_ru;
        std::string random_event_option_name_en;
        std::string random_event_option_name_pt;
        // The finest of the three ids: it tells apart rows that share both event and option.
        int random_event_option_outcome_id = 0;
        std::string random_event_option_outcome_type_acronym;
        std::string random_event_option_outcome_type_description;
        std::string random_event_option_outcome_name_ru;
        std::string random_event_option_outcome_name_en;
        std::string random_event_option_outcome_name_pt;
        float probability = 0.0f;
        // The first of four pairs of bounds, for money, health, diamonds and experience. A pair
        // that is not filled stays at 0 and 0, a range with no change in it. Nothing here puts a
        // pair in order, so code that draws a value relies on the minimum not being above the
        // maximum.
        float money_min = 0.0f;
        float money_max = 0.0f;
        float health_min = 0.0f;
        float health_max = 0.0f;
        float diamonds_min = 0.0f;
        float diamonds_max = 0.0f;
        float experience_min = 0.0f;
        float experience_max = 0.0f;

        LP_JSON_RECORD(RandomEventModel::Data, random_event_id, random_event_name_ru, random_event_name_en,
                       random_event_name_pt, random_event_option_id, random_event_option_name_ru,
                       random_event_option_name_en, random_event_option_name_pt,
                       random_event_option_outcome_id, random_event_option_outcome_type_acronym,
                       random_event_option_outcome_type_description, random_event_option_outcome_name_ru,
                       random_event_option_outcome_name_en, random_event_option_outcome_name_pt, probability,
                       money_min, money_max, health_min, health_max, diamonds_min, diamonds_max,
                       experience_min, experience_max)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(RandomEventModel, status, data)
};
