// The per-minute bonus of the owned property that serves a lifestyle.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/PropertyModel.h"
#include "core/models/UserPropertyModel.h"
#include "player/PlayerActive.h"

class CalculateProperty {
 public:
    static PlayerActive CalculateData(int lifeStyleId);

    // The catalogue row of the owned item of the type that counts: the first active one, else
    // the one with the highest opening level (the first of equal levels); none when none is
    // owned.
    static const PropertyModel::Data* GetCalculateUserProp(
        int categoryProp, const OrderedDictionary<int, UserPropertyModel::Data>& userProperty,
        const OrderedDictionary<int, PropertyModel::Data>& propertyData);
};
