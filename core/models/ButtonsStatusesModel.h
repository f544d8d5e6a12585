/*
 * Puts each scene's identity and status text in one flat row with its level, experience and
 * connection figures.
 */
#pragma once
// The home-screen feature access table.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct ButtonsStatusesModel {
    struct Data {
        int scene_id = 0;
        std::string scene_acronym;
        std::string scene_name;
        std::string scene_status_acronym;
        std::string scene_status_description;
        int character_level = 0;
        int character_experience = 0;
        // A number rather than a bool; a default row holds 0 and so asks for no connection.
        int requires_internet = 0;

        LP_JSON_RECORD(ButtonsStatusesModel::Data, scene_id, scene_acronym, scene_name, scene_status_acronym,
                       scene_status_description, character_level, character_experience, requires_internet)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ButtonsStatusesModel, status, data)
};
