#pragma once
// The player's account and assets, as "createGuest" and "getUser" answer them.

#include <optional>
#include <string>

#include "platform/services/JsonRecord.h"

struct ResponsePlayerAssetModel {
    struct Data {
        // health, free_time and experience are whole numbers here, though "setUser" sends fractions.
        int id = 0;
        std::string uid;
        std::string nickname;
        std::string email;
        std::string date_reg;
        int money = 0;
        int diamonds = 0;
        int health = 0;
        int free_time = 0;
        std::string next_tasks_refreshing;
        int iq_attempts = 0;
        int iq_attempts_restore = 0;
        std::string fcm_token;
        int character_id = 0;
        int iq = 0;
        int active_appearance_id = 0;
        // None when the record has no value (missing or null), which binds unlike "".
        std::optional<std::string> clientside_data;
        int experience = 0;
        int character_level_id = 0;

        LP_JSON_RECORD(ResponsePlayerAssetModel::Data, id, uid, nickname, email, date_reg, money, diamonds,
                       health, free_time, next_tasks_refreshing, iq_attempts, iq_attempts_restore, fcm_token,
                       character_id, iq, active_appearance_id, clientside_data, experience,
                       character_level_id)
    };

    int status = 0;
    std::optional<Data> data;

    LP_JSON_RECORD(ResponsePlayerAssetModel, status, data)
};
