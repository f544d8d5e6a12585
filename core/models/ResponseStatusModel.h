#pragma once
// The answer of every write operation whose data the client does not read.

#include "platform/services/JsonRecord.h"

struct ResponseStatusModel {
    int status = 0;

    LP_JSON_RECORD(ResponseStatusModel, status)
};
