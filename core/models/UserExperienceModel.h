/*
 * Pairs a status with one optional experience value, so an absent data block stays distinct from
 * an experience of 0.
 */
#pragma once
// The player's experience in one profession.

#include <optional>

#include "platform/services/JsonRecord.h"

struct UserExperienceModel {
    struct Data {
        int profession_experience = 0;

        LP_JSON_RECORD(UserExperienceModel::Data, profession_experience)
    };

    int status = 0;
    std::optional<Data> data;

    LP_JSON_RECORD(UserExperienceModel, status, data)
};
