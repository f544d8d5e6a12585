/*
 * Carries the visit id as text, inside an optional that must be checked before it is read.
 */
#pragma once
// The answer of "regVisit".

#include <optional>
#include <string>

#include "platform/services/JsonRecord.h"

struct ResponseRegVisitModel {
    struct Data {
        std::string visit_id;

        LP_JSON_RECORD(ResponseRegVisitModel::Data, visit_id)
    };

    int status = 0;
    std::optional<Data> data;

    LP_JSON_RECORD(ResponseRegVisitModel, status, data)
};
