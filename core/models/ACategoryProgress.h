#pragma once
// The player's progress per achievement category (19 holds the IQ record, 20 the watched adverts).

#include <vector>

#include "platform/services/JsonRecord.h"

struct ACategoryProgress {
    struct Data {
        int acategory_id = 0;
        int value = 0;
        // Client field: the server has accepted the row.
        bool IsSaveServer = false;

        LP_JSON_RECORD(ACategoryProgress::Data, acategory_id, value, IsSaveServer)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ACategoryProgress, status, data)
};
