#pragma once

#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The Items wrapper: every list the game keeps as text is an object whose single field "Items"
// holds the array of records, because the record reader only takes an object at the top level.
class JsonHelper {
 public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        LP_JSON_RECORD(Wrapper, Items)
    };
    template <class T>
    struct WrapperList {
        std::vector<T> Items;
        LP_JSON_RECORD(WrapperList, Items)
    };

    // The records of the Items array. A text without an "Items" array gives an empty list and an
    // element that is not a record is left out, each with one log line; a text that is not JSON
    // raises the parser's error.
    template <lp::JsonRecordType T>
    static std::vector<T> FromJson(std::string_view json) {
        return ItemsOf<T>(lp::Json::parse(json));
    }
    // The list form; the flag only selects it.
    template <lp::JsonRecordType T>
    static std::vector<T> FromJson(std::string_view json, bool /*List*/) {
        return ItemsOf<T>(lp::Json::parse(json));
    }

    // One record from one JSON object; raises for a text that is not one.
    template <lp::JsonRecordType T>
    static T FromJson2(std::string_view json) {
        return lp::ParseRecordOrThrow<T>(json);
    }

    template <lp::JsonRecordType T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        lp::OrderedJson array = lp::OrderedJson::array();
        for (const T& item : items) array.push_back(lp::WriteRecord(item));
        return Dump(std::move(array), prettyPrint);
    }

    // The values of a dictionary in its own enumeration order; the keys are not written, each
    // record carries its own id.
    template <class Map>
    requires lp::JsonRecordType<std::remove_cvref_t<decltype(std::declval<const Map&>().begin()->second)>>
    static std::string ToJson(const Map& dictionary) {
        lp::OrderedJson array = lp::OrderedJson::array();
        for (const auto& entry : dictionary) array.push_back(lp::WriteRecord(entry.second));
        return Dump(std::move(array), false);
    }

    static std::string FixJson(std::string_view value) {
        std::string text = "{\"Items\":";
        text += value;
        text += '}';
        return text;
    }

    // FromJson for texts read from outside, which never raises: a text that is not JSON gives
    // none. A JSON text without an "Items" array gives none too when itemsRequired, else, as
    // FromJson, an empty list with one log line.
    // The stored lists are read over and over (each resend pass, each second's check) and seldom
    // change, so the last few texts read cleanly (without a log line) are kept with their lists.
    template <lp::JsonRecordType T>
    static std::optional<std::vector<T>> TryFromJson(std::string_view json, bool itemsRequired) {
        auto& kept = KeptReads<T>();
        for (const KeptRead<T>& read : kept.reads)
            if (read.used && read.itemsRequired == itemsRequired && read.text == json) return read.items;
        const std::uint64_t linesBefore = lp::Log::LinesOfThisThread();
        std::optional<std::vector<T>> items;
        {
            const lp::Json parsed = lp::Json::parse(json, nullptr, false);
            if (parsed.is_discarded()) return std::nullopt;
            items =
                itemsRequired ? ItemsArrayOf<T>(parsed) : std::optional<std::vector<T>>(ItemsOf<T>(parsed));
        }
        if (lp::Log::LinesOfThisThread() == linesBefore) {
            KeptRead<T>& slot = kept.reads[kept.next++ % kept.reads.size()];
            slot = {true, itemsRequired, std::string(json), items};
        }
        return items;
    }

    // FromJson on an already parsed value.
    template <lp::JsonRecordType T>
    static std::vector<T> ItemsOf(const lp::Json& wrapper) {
        if (auto items = ItemsArrayOf<T>(wrapper)) return std::move(*items);
        lp::Log::Warning(std::string("JsonHelper: no Items array for ") + T::lpJsonName());
        return {};
    }

 private:
    template <class T>
    struct KeptRead {
        bool used = false;
        bool itemsRequired = false;
        std::string text;
        std::optional<std::vector<T>> items;
    };
    template <class T>
    struct KeptReadsOf {
        std::array<KeptRead<T>, 4> reads{};
        std::size_t next = 0;
    };
    template <class T>
    static KeptReadsOf<T>& KeptReads() {
        thread_local KeptReadsOf<T> kept;
        return kept;
    }

    // The records of the wrapper's Items array (an element that is not a record is left out, with
    // one log line); none when there is no "Items" array.
    template <lp::JsonRecordType T>
    static std::optional<std::vector<T>> ItemsArrayOf(const lp::Json& wrapper) {
        const auto found = wrapper.find("Items");
        if (found == wrapper.end() || !found->is_array()) return std::nullopt;
        std::vector<T> items;
        items.reserve(found->size());
        for (const lp::Json& element : *found) {
            T item{};
            if (lp::ReadRecord(element, item)) items.push_back(std::move(item));
        }
        return items;
    }

    static std::string Dump(lp::OrderedJson array, bool prettyPrint) {
        lp::OrderedJson wrapper = lp::OrderedJson::object();
        wrapper["Items"] = std::move(array);
        return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, lp::OrderedJson::error_handler_t::replace);
    }
};
