/*
 * Holds a task's texts and rewards together with the player's progress on it, so one row is enough
 * to show it and tell its state.
 */
#pragma once
// The player's server tasks.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct ResponseTasksDataModel {
    struct Data {
        std::string uid;
        int task_id = 0;
        int task_type_id = 0;
        std::string name_ru;
        std::string name_en;
        std::string name_pt;
        std::string icon_name;
        int execution_seconds = 0;
        int money = 0;
        int diamonds = 0;
        int experience = 0;
        // This and the next field are flags kept as ints; in QuestsAvailableToUser
        // reward_is_received is a text, so its test against "0" does not carry over.
        int is_activated = 0;
        int reward_is_received = 0;
        int acceleration_count = 0;
        std::string completion_datetime;
        // A snapshot from when the row was filled: it does not count down by itself.
        int seconds_before_completion = 0;

        LP_JSON_RECORD(ResponseTasksDataModel::Data, uid, task_id, task_type_id, name_ru, name_en, name_pt,
                       icon_name, execution_seconds, money, diamonds, experience, is_activated,
                       reward_is_received, acceleration_count, completion_datetime, seconds_before_completion)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ResponseTasksDataModel, status, data)
};
