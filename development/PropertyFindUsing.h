// The property rules the skill panel asks. The property feature builds them out; until then an
// owned item of a type is whatever the owned property holds.
#pragma once

#include "player/PropertyDirectory.h"

class PropertyFindUsing {
 public:
    // True when any owned item has that property type.
    static bool FindUsingProp(int property_type_id) {
        for (const auto& [id, item] : PropertyDirectory::Instance().UserProperty)
            if (item.property_type_id == property_type_id) return true;
        return false;
    }
};

class PropertyButton {
 public:
    // Makes an owned item the active one of its division; false when it cannot (the property
    // feature applies its rules and messages here).
    static bool SelectedPropertyInNotClass(int property_id);
};
