/*
 * Finds which property type serves a lifestyle, then lets a single owned item of that type supply
 * the bonus, however many the player owns.
 */
#include "player/CalculateProperty.h"

#include "player/PropertyDirectory.h"

PlayerActive CalculateProperty::CalculateData(int lifeStyleId) {
    const auto& directory = PropertyDirectory::Instance();
    int propertyType = 0;
    // The loop runs to the end, so the last matching catalogue row decides the type; with no match
    // it stays 0.
    for (const auto& [id, row] : directory.PropertyData)
        if (row.lifestyle_id == lifeStyleId) propertyType = row.property_type_id;

    PlayerActive bonus;
    if (const auto* chosen =
            GetCalculateUserProp(propertyType, directory.UserProperty, directory.PropertyData)) {
        bonus.Money = chosen->bonus_money;
        bonus.Health = chosen->bonus_health;
        bonus.FreeTime = chosen->bonus_free_time;
    }
    return bonus;
}

const PropertyModel::Data* CalculateProperty::GetCalculateUserProp(
    int categoryProp, const OrderedDictionary<int, UserPropertyModel::Data>& userProperty,
    const OrderedDictionary<int, PropertyModel::Data>& propertyData) {
    const PropertyModel::Data* highest = nullptr;
    for (const auto& [id, owned] : userProperty) {
        const auto* row = propertyData.Find(owned.property_id);
        // An owned item without a catalogue row is passed over, as it has neither type nor bonus
        // to read.
        if (row == nullptr || row->property_type_id != categoryProp) continue;
        if (owned.active == 1) return row;
        // Among inactive items with opening levels 3, 7 and 7 the first 7 is kept, but an active
        // item further on still wins.
        if (highest == nullptr || row->opens_character_level > highest->opens_character_level) highest = row;
    }
    return highest;
}
