#pragma once
// The answer of "checkAuth": the account's uid after a good login.

#include <string>

#include "platform/services/JsonRecord.h"

struct ResponseDataModel {
    struct Data {
        std::string uid;

        LP_JSON_RECORD(ResponseDataModel::Data, uid)
    };

    int status = 0;
    // A value record: its data is always there, fresh when the answer has none.
    Data data;

    LP_JSON_RECORD(ResponseDataModel, status, data)
};
