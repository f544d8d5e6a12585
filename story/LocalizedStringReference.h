#pragma once
// A table and entry of the localization service, set on the scene, fetched when needed.

#include <string>

struct LocalizedStringReference {
    std::string table;
    std::string entry;

    // The entry in the selected language (the service's fallback for a missing one).
    std::string GetLocalizedString() const;
    void SetReference(std::string tableName, std::string entryName) {
        table = std::move(tableName);
        entry = std::move(entryName);
    }
};
