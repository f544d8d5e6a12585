#pragma once
// Records stored as JSON text under one protected key: one record per key here; lists of records
// (Items wrappers) are stored by the list operations beside these.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonHelper.h"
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

    // The list stored under the key as an Items wrapper; none for a missing entry, for "" or "{}",
    // and, with one log line, for a text that is not JSON.
    template <lp::JsonRecordType Record>
    static std::optional<std::vector<Record>> GetDataInFileTwoElement(const std::string& key) {
        const std::string text = PlayerPrefsSafe::GetString(key);
        if (!ConvertData(text)) return std::nullopt;
        auto items = JsonHelper::TryFromJson<Record>(text, false);
        if (!items) lp::Log::Error("GetDataInFileTwoElement: " + key + " does not hold JSON");
        return items;
    }

    // Stores the list as a compact Items wrapper under the key.
    template <lp::JsonRecordType Record>
    static void SaveDataTwoElement(const std::string& acronym, const std::vector<Record>& data) {
        PlayerPrefsSafe::SetString(acronym, JsonHelper::ToJson(data));
    }

    // True when the text, trimmed, holds something: neither "" nor "{}".
    static bool ConvertData(std::string_view text);
};
