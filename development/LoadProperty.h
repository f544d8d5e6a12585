// Loader of the property catalogue, on a scene object: when its scene starts, the server's rows,
// else the cache file "/MockProperty.dat", else the built-in copy (which then becomes the cache
// file; a damaged cache file is replaced by it too). The home-screen pictures wait for its mark.
#pragma once

#include <string>
#include <vector>

#include "core/CatalogueCache.h"
#include "core/models/PropertyModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class LoadProperty : public lp::Component {
 public:
    // Set once a catalogue has been put into the directory; stays set for the process.
    static inline bool IsLoadProperty = false;

    // The cache file and built-in copy this loader uses.
    CacheFile _file = CacheFiles::Property;

    void Start() override;
    // The whole load; ends once the catalogue is in (or nothing could be read).
    static lp::Task<void> Load(CacheFile file = CacheFiles::Property);
    // Replaces the catalogue with the rows in order; no rows or a repeated property_id throws and
    // leaves the catalogue as it was.
    static void Fill(const std::vector<PropertyModel::Data>& rows);
};
