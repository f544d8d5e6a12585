#pragma once
// Records stored as JSON text under one protected key: one record per key here; lists of records
// (Items wrappers) are stored by the list operations beside these.

#include <optional>
#include <string>
#include <string_view>

#include "core/PlayerPrefsSafe.h"
#include "platform/services/JsonRecord.h"

class GetDataJsonFormatInPlayerPrefs {
public:
    // The record stored under the key; none for a missing entry, for "" or "{}" (blanks around
    // them allowed), and, with one log line, for a text that is not a JSON object.
    template <lp::JsonRecordType Record>
    static std::optional<Record> GetDataInFileOneElement(const std::string& key) {
        const std::string text = PlayerPrefsSafe::GetString(key);
        if (!ConvertData(text)) return std::nullopt;
        return lp::ParseRecord<Record>(text);
    }

    // Stores the record's compact JSON text under the key.
    template <lp::JsonRecordType Record>
    static void SaveDataOneElement(const std::string& acronym, const Record& data) {
        PlayerPrefsSafe::SetString(acronym, lp::RecordToText(data));
    }

    // True when the text, trimmed, holds something: neither "" nor "{}".
    static bool ConvertData(std::string_view text);
};
