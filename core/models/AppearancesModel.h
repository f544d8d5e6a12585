#pragma once
// The appearance catalogue; its built-in copy is a bare array of Data.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct AppearancesModel {
    struct Data {
        int appearance_id = 0;
        std::string appearance_acronym;
        std::string image_name;
        std::string icon_name;
        int free = 0;

        LP_JSON_RECORD(AppearancesModel::Data, appearance_id, appearance_acronym, image_name, icon_name, free)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(AppearancesModel, status, data)
};
