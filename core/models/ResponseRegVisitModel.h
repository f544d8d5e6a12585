#pragma once
// The answer of "regVisit".

#include <string>

#include "platform/services/JsonRecord.h"

struct ResponseRegVisitModel {
  struct Data {
    std::string visit_id;

    LP_JSON_RECORD(ResponseRegVisitModel::Data, visit_id)
  };

  int status = 0;
  Data data;

  LP_JSON_RECORD(ResponseRegVisitModel, status, data)
};
