// The shared handling of the player's achievement tables: rows into a table by id (a repeated id
// is a failure), and a table read from or written to the protected store as an Items wrapper.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/JsonHelper.h"
#include "core/OrderedDictionary.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"

namespace AchievementTables {

// The rows by their id field, in order; raises on a repeated id.
template <class Row>
OrderedDictionary<int, Row> ToTable(const std::vector<Row>& rows, int Row::*id, const char* what) {
    OrderedDictionary<int, Row> table;
    for (const Row& row : rows) {
        if (table.Contains(row.*id))
            throw std::runtime_error(std::string(what) + " " + std::to_string(row.*id) + " twice");
        table.Set(row.*id, row);
    }
    return table;
}

// The table stored under the key; none when nothing is stored, or (logged) when the value does
// not read as an Items list of rows with distinct ids.
template <class Row>
std::optional<OrderedDictionary<int, Row>> Read(const std::string& key, int Row::*id) {
    const std::string text = PlayerPrefsSafe::GetString(key);
    if (lp::Trim(text).empty()) return std::nullopt;
    auto rows = JsonHelper::TryFromJson<Row>(text, true);
    if (!rows) {
        lp::Log::Error("Achievements: parse error of the value under " + key);
        return std::nullopt;
    }
    try {
        return ToTable(*rows, id, key.c_str());
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Achievements: ") + error.what());
        return std::nullopt;
    }
}

template <class Table>
void Write(const std::string& key, const Table& table) {
    PlayerPrefsSafe::SetString(key, JsonHelper::ToJson(table));
}

}  // namespace AchievementTables
