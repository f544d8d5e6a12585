#pragma once
// The money and diamond bookings the server made for the player.

#include <vector>

#include "platform/services/JsonRecord.h"

struct ResponseGetUserServerSideOperations {
    struct Data {
        int operation_record_id = 0;
        int money = 0;
        int diamonds = 0;
        int balance_increasing = 0;

        LP_JSON_RECORD(ResponseGetUserServerSideOperations::Data, operation_record_id, money, diamonds,
                       balance_increasing)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ResponseGetUserServerSideOperations, status, data)
};
