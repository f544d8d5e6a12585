// The ledger of server-side operations that were applied and whose acknowledgement the server has
// not yet confirmed; it keeps an operation from being applied twice when the server sends it again.
#pragma once

#include <vector>

#include "platform/services/JsonRecord.h"

struct SaveOperationServer {
    std::vector<int> EndServerOperation;

    LP_JSON_RECORD(SaveOperationServer, EndServerOperation)
};
