/*
 * Wraps one set of game settings in two optional layers below a status. A reader goes from data to
 * server_settings and checks both before it uses a setting, because reading through an empty
 * optional is undefined behaviour. The settings are plain values that start at 0.
 */
#pragma once
// The answer of "getServerSettings"; its ServerSettings is also the stored "DataGameSettings".

#include <optional>
#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct GameSettingsModel {
    // One text wrapped in a record of its own, because the settings carry the time as a list of
    // objects and not as a bare text.
    struct CurrentTimestamp {
        std::string current_timestamp;

        LP_JSON_RECORD(GameSettingsModel::CurrentTimestamp, current_timestamp)
    };

    // A default-made record has zero fees, limits and periods, which looks the same as an answer
    // that sends zeros. An empty server_settings in Data is what tells that no settings came.
    struct ServerSettings {
        int reg_bonus_diamonds = 0;
        int refreshing_tasks_diamonds_fee = 0;
        int refreshing_tasks_period = 0;
        int wage_lifestyle_period = 0;
        int training_acceleration_limit = 0;
        int task_count = 0;
        int task_acceleration_limit = 0;
        int ad_free_reward = 0;
        int creation_company_coefficient_fee = 0;
        int creation_company_diamonds_fee = 0;
        int creation_company_experience_required = 0;
        int level_up_company_coefficient_fee = 0;
        int level_up_company_diamonds_fee = 0;
        int increase_profitability_coefficient_fee = 0;
        int iq_attempts_free_count = 0;
        int iq_hint_basic_cost = 0;
        int start_user_iq = 0;
        int iq_attempt_cost = 0;
        // The one fractional setting; the other coefficients here are whole numbers.
        float property_selling_coefficient = 0.0f;
        // The list and the text inside it share a name, so the first text is
        // current_timestamp[0].current_timestamp, valid once the list is known not to be empty.
        std::vector<CurrentTimestamp> current_timestamp;

        LP_JSON_RECORD(GameSettingsModel::ServerSettings, reg_bonus_diamonds, refreshing_tasks_diamonds_fee,
                       refreshing_tasks_period, wage_lifestyle_period, training_acceleration_limit,
                       task_count, task_acceleration_limit, ad_free_reward, creation_company_coefficient_fee,
                       creation_company_diamonds_fee, creation_company_experience_required,
                       level_up_company_coefficient_fee, level_up_company_diamonds_fee,
                       increase_profitability_coefficient_fee, iq_attempts_free_count, iq_hint_basic_cost,
                       start_user_iq, iq_attempt_cost, property_selling_coefficient, current_timestamp)
    };

    struct Data {
        std::optional<ServerSettings> server_settings;

        LP_JSON_RECORD(GameSettingsModel::Data, server_settings)
    };

    int status = 0;
    std::optional<Data> data;

    LP_JSON_RECORD(GameSettingsModel, status, data)
};
