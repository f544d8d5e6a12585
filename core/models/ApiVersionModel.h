/*
 * Holds a status and one optional row, so absent data stays distinct from an empty version string.
 */
#pragma once
// The answer of "getAPIVersion".

#include <optional>
#include <string>

#include "platform/services/JsonRecord.h"

struct ApiVersionModel {
    struct Data {
        std::string api_version;

        LP_JSON_RECORD(ApiVersionModel::Data, api_version)
    };

    int status = 0;
    std::optional<Data> data;

    LP_JSON_RECORD(ApiVersionModel, status, data)
};
