// The server's fixed catalogues (levels, appearances, characters, access states...): seeded into
// the store from the same asset files the game ships as its built-in copies, answered as rows.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "server/GameServer.h"

namespace lpserver {

// Replaces the catalogue's rows with the array in the asset file (a bare array, or an object
// whose "Items" holds it); any other object is stored as the catalogue's one row. A missing or
// unreadable file keeps the rows stored before, with one log line.
void SeedCatalogue(GameServer& server, std::string_view catalogue, std::string_view assetFile);

// The catalogue's rows in file order (an empty array when it has none).
nlohmann::json CatalogueRows(Db& db, std::string_view catalogue);
// The same rows without a copy, parsed once per store and kept until the catalogue is seeded
// again: operations that walk a catalogue for every row of a player read it here.
const nlohmann::json& CachedCatalogueRows(Db& db, std::string_view catalogue);

// The first row whose field equals the value; null when none does.
nlohmann::json CatalogueRow(Db& db, std::string_view catalogue, std::string_view field, std::int64_t value);
// The same row without a copy (valid as long as CachedCatalogueRows' rows); nullptr when none.
const nlohmann::json* FindCatalogueRow(Db& db, std::string_view catalogue, std::string_view field,
                                       std::int64_t value);

// A kept row with its answer text, written once: answers that list many rows put the texts
// together instead of writing each row again.
struct CatalogueRowWithText {
    const nlohmann::json* row = nullptr;
    const std::string* text = nullptr;
};
CatalogueRowWithText FindCatalogueRowWithText(Db& db, std::string_view catalogue, std::string_view field,
                                              std::int64_t value);

// The catalogue of game settings: one row, {"server_settings": {...}}.
inline constexpr std::string_view kSettingsCatalogue = "settings";

// One of the game settings; the fallback when it is missing or not a whole number.
std::int64_t SettingInt(Db& db, std::string_view name, std::int64_t fallback);

}  // namespace lpserver
