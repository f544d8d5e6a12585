/*
 * Puts the property catalogue into PropertyDirectory when the scene starts: CatalogueCache::Load
 * is given the request and a callback that takes the rows.
 */
#include "development/LoadProperty.h"

#include <stdexcept>
#include <string>

#include "core/HttpClient.h"
#include "platform/time/Spawn.h"
#include "player/PropertyDirectory.h"

void LoadProperty::Start() { lp::Spawn(Load(_file)); }

lp::Task<void> LoadProperty::Load(CacheFile file) {
    co_await CatalogueCache::Load(file, HttpClient().GetProperty(),
                                  [](const std::vector<PropertyModel::Data>& rows) {
                                      Fill(rows);
                                      // Reached only when Fill did not throw, so rejected rows do
                                      // not set the mark.
                                      IsLoadProperty = true;
                                  });
}

void LoadProperty::Fill(const std::vector<PropertyModel::Data>& rows) {
    if (rows.empty()) throw std::runtime_error("no property items");
    OrderedDictionary<int, PropertyModel::Data> table;
    for (const auto& row : rows) {
        if (table.Contains(row.property_id))
            throw std::runtime_error("property_id " + std::to_string(row.property_id) + " twice");
        table.Set(row.property_id, row);
    }
    // The table is built aside and moved in whole, so a repeat found midway cannot leave half a
    // catalogue.
    PropertyDirectory::Instance().PropertyData = std::move(table);
}
