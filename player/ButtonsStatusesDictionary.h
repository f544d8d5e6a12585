#pragma once
// The process-wide feature-access table by scene_acronym: which home-screen feature is hidden,
// locked or open, from which character level, and whether it needs the connection. Loaders
// replace the whole map and never edit it, so a holder of the old map keeps the old rows.

#include <memory>
#include <string>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/ButtonsStatusesModel.h"

class ButtonsStatusesDictionary {
 public:
    using Map = OrderedDictionary<std::string, ButtonsStatusesModel::Data>;

    static ButtonsStatusesDictionary& Instance() {
        static ButtonsStatusesDictionary instance;
        return instance;
    }

    // Never null; empty until a loader fills it.
    std::shared_ptr<const Map> BSDictionary = std::make_shared<const Map>();

    // A new map of the rows, each under its scene_acronym (a later row of the same acronym wins).
    static std::shared_ptr<const Map> MakeMap(const std::vector<ButtonsStatusesModel::Data>& rows) {
        auto map = std::make_shared<Map>();
        for (const auto& row : rows) map->Set(row.scene_acronym, row);
        return map;
    }
};
