// The process-wide property directory: the catalogue and the player's owned items.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/PropertyModel.h"
#include "core/models/UserPropertyModel.h"

class PropertyDirectory {
 public:
    static PropertyDirectory& Instance() {
        static PropertyDirectory instance;
        return instance;
    }

    OrderedDictionary<int, PropertyModel::Data> PropertyData;
    OrderedDictionary<int, UserPropertyModel::Data> UserProperty;

    // Forgets the owned property; the catalogue stays.
    void ExitInAccount() { UserProperty.Clear(); }
};
