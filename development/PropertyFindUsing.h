// The property rules the skill panel shares with the property cards: the use rule and the owned
// types. The activation attempt itself is PropertyButton::SelectedPropertyInNotClass.
#pragma once

#include "core/models/PropertyModel.h"
#include "development/PropertyPanel.h"

// The use rule's verdict: 0 allowed; 1 no finished skill needs the item's type; 2 an active skill
// of the item's lifestyle category already uses an owned item of another type.
struct CheckSelectedData {
    bool IsSelected = false;
    int IdError = 0;
};

class PropertyFindUsing {
 public:
    static CheckSelectedData CheckActiveSkill(const PropertyModel::Data& row);
    // Any owned item has that type.
    static bool FindUsingProp(int propertyTypeId);
    // The catalogue row of the first owned item serving that lifestyle; none when there is none.
    static const PropertyModel::Data* GetProperty(int lifestyleId);
};
