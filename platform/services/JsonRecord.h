#pragma once
// Records mapped to JSON objects by exact field name, declared once in declaration order:
//
//   struct Data {
//     int status = 0;
//     std::string api_version;
//     std::optional<int> diamonds;
//     std::vector<Item> items;
//     LP_JSON_RECORD(Data, status, api_version, diamonds, items)
//   };
//
// Reading keeps the defaults of missing (or null) fields, ignores unknown ones and keeps the
// default, with one log line, for a field of the wrong type. Writing keeps declaration order.
// Supported field types: int, int64, bool, double, float, std::string, std::optional<T>,
// std::vector<T>, nested records, and nlohmann::json (any value, kept as it came).
// For JSON names that are not C++ names, write the table by hand:
//   static auto lpJsonFields() { return std::make_tuple(lp::JsonField("a-b", &Data::ab)); }
//   static constexpr const char* lpJsonName() { return "Data"; }

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/NumberCast.h"

namespace lp {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class Owner, class Member>
struct JsonField {
    const char* name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr JsonField<Owner, Member> Field(const char* name, Member Owner::*member) {
    return {name, member};
}

template <class T>
concept JsonRecordType = requires {
    T::lpJsonFields();
    T::lpJsonName();
};

// Raised by ParseRecordOrThrow for a text that is not a JSON object.
class JsonParseError : public std::runtime_error {
 public:
    using std::runtime_error::runtime_error;
};

namespace json_detail {

void ReportWrongType(std::string_view record, std::string_view field, std::string_view expected,
                     std::string_view got);
void ReportUnparsable(std::string_view record, std::string_view why);
double FloatToDouble(float value);

template <class T, class = void>
struct Codec;

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr std::string_view kName = sizeof(T) <= 4 ? "int" : "int64";
    template <class J>
    static bool Read(const J& j, T& out) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                const auto v = j.template get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
                out = static_cast<T>(v);
                return true;
            }
            const auto v = j.template get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_float()) {
            // A whole number written as 5.0 is still that number.
            const double v = j.template get<double>();
            const std::optional<T> whole = CheckedTrunc<T>(v);
            if (!whole || v != std::trunc(v)) return false;
            out = *whole;
            return true;
        }
        return false;
    }
    static OrderedJson Write(const T& value) { return value; }
};

template <>
struct Codec<bool> {
    static constexpr std::string_view kName = "bool";
    template <class J>
    static bool Read(const J& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.template get<bool>();
        return true;
    }
    static OrderedJson Write(const bool& value) { return value; }
};

template <>
struct Codec<double> {
    static constexpr std::string_view kName = "double";
    template <class J>
    static bool Read(const J& j, double& out) {
        if (!j.is_number()) return false;
        out = j.template get<double>();
        return true;
    }
    static OrderedJson Write(const double& value) { return value; }
};

template <>
struct Codec<float> {
    static constexpr std::string_view kName = "float";
    template <class J>
    static bool Read(const J& j, float& out) {
        if (!j.is_number()) return false;
        out = static_cast<float>(j.template get<double>());
        return true;
    }
    // Written as the float's own shortest text (0.1, not 0.10000000149011612).
    static OrderedJson Write(const float& value) { return FloatToDouble(value); }
};

template <>
struct Codec<std::string> {
    static constexpr std::string_view kName = "string";
    template <class J>
    static bool Read(const J& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.template get<std::string>();
        return true;
    }
    static OrderedJson Write(const std::string& value) { return value; }
};

template <>
struct Codec<Json> {
    static constexpr std::string_view kName = "json";
    template <class J>
    static bool Read(const J& j, Json& out) {
        out = Json::parse(j.dump());
        return true;
    }
    static OrderedJson Write(const Json& value) { return OrderedJson::parse(value.dump()); }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr std::string_view kName = Codec<T>::kName;
    template <class J>
    static bool Read(const J& j, std::optional<T>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!Codec<T>::Read(j, value)) return false;
        out = std::move(value);
        return true;
    }
    static OrderedJson Write(const std::optional<T>& value) {
        return value ? Codec<T>::Write(*value) : OrderedJson(nullptr);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr std::string_view kName = "array";
    template <class J>
    static bool Read(const J& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        std::vector<T> items;
        items.reserve(j.size());
        for (const auto& element : j) {
            T item{};
            if (!Codec<T>::Read(element, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static OrderedJson Write(const std::vector<T>& values) {
        OrderedJson array = OrderedJson::array();
        for (const auto& value : values) array.push_back(Codec<T>::Write(value));
        return array;
    }
};

template <class J>
std::string_view TypeName(const J& j) {
    return j.type_name();
}

template <JsonRecordType T>
struct Codec<T> {
    static constexpr std::string_view kName = "object";
    template <class J>
    static bool Read(const J& j, T& out) {
        if (!j.is_object()) return false;
        std::apply([&](const auto&... field) { (ReadField(j, out, field), ...); }, T::lpJsonFields());
        return true;
    }
    static OrderedJson Write(const T& value) {
        OrderedJson object = OrderedJson::object();
        std::apply(
            [&](const auto&... field) {
                ((object[field.name] = Codec<std::remove_cvref_t<decltype(value.*(field.member))>>::Write(
                      value.*(field.member))),
                 ...);
            },
            T::lpJsonFields());
        return object;
    }

 private:
    template <class J, class Member>
    static void ReadField(const J& j, T& out, const JsonField<T, Member>& field) {
        auto it = j.find(field.name);
        if (it == j.end()) return;
        // A null stands for an absent value, except where the field can hold it.
        if (it->is_null() && !IsOptional<Member>::value && !std::is_same_v<Member, Json>) return;
        Member value{};
        if (Codec<Member>::Read(*it, value)) {
            out.*(field.member) = std::move(value);
        } else {
            ReportWrongType(T::lpJsonName(), field.name, Codec<Member>::kName, TypeName(*it));
        }
    }

    template <class M>
    struct IsOptional : std::false_type {};
    template <class M>
    struct IsOptional<std::optional<M>> : std::true_type {};
};

}  // namespace json_detail

// Fills out from a JSON object; false (with one log line) when j is not an object.
template <JsonRecordType T, class J>
bool ReadRecord(const J& j, T& out) {
    if (json_detail::Codec<T>::Read(j, out)) return true;
    json_detail::ReportUnparsable(T::lpJsonName(), std::string("not an object but ") + j.type_name());
    return false;
}

template <JsonRecordType T>
OrderedJson WriteRecord(const T& value) {
    return json_detail::Codec<T>::Write(value);
}

// Compact text by default; indent >= 0 gives the indented form.
template <JsonRecordType T>
std::string RecordToText(const T& value, int indent = -1) {
    return WriteRecord(value).dump(indent);
}

// nullopt (with one log line) for a text that is not a JSON object.
template <JsonRecordType T>
std::optional<T> ParseRecord(std::string_view text) {
    auto j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        json_detail::ReportUnparsable(T::lpJsonName(), "not JSON");
        return std::nullopt;
    }
    T out{};
    if (!ReadRecord(j, out)) return std::nullopt;
    return out;
}

// As ParseRecord, but a text that is not a JSON object raises JsonParseError.
template <JsonRecordType T>
T ParseRecordOrThrow(std::string_view text) {
    auto j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) throw JsonParseError(std::string(T::lpJsonName()) + ": not JSON");
    if (!j.is_object()) throw JsonParseError(std::string(T::lpJsonName()) + ": not a JSON object");
    T out{};
    json_detail::Codec<T>::Read(j, out);
    return out;
}

}  // namespace lp

#define LP_JSON_PARENS ()
#define LP_JSON_EXPAND(...) LP_JSON_EXPAND4(LP_JSON_EXPAND4(LP_JSON_EXPAND4(LP_JSON_EXPAND4(__VA_ARGS__))))
#define LP_JSON_EXPAND4(...) LP_JSON_EXPAND3(LP_JSON_EXPAND3(LP_JSON_EXPAND3(LP_JSON_EXPAND3(__VA_ARGS__))))
#define LP_JSON_EXPAND3(...) LP_JSON_EXPAND2(LP_JSON_EXPAND2(LP_JSON_EXPAND2(LP_JSON_EXPAND2(__VA_ARGS__))))
#define LP_JSON_EXPAND2(...) LP_JSON_EXPAND1(LP_JSON_EXPAND1(LP_JSON_EXPAND1(LP_JSON_EXPAND1(__VA_ARGS__))))
#define LP_JSON_EXPAND1(...) __VA_ARGS__
#define LP_JSON_FOR_EACH(macro, ...) __VA_OPT__(LP_JSON_EXPAND(LP_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define LP_JSON_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(, LP_JSON_FOR_EACH_AGAIN LP_JSON_PARENS(macro, __VA_ARGS__))
#define LP_JSON_FOR_EACH_AGAIN() LP_JSON_FOR_EACH_HELPER
#define LP_JSON_FIELD_ENTRY(m) ::lp::Field(#m, &lpJsonSelf::m)

// Declares the record's fields, in declaration order, inside the struct.
#define LP_JSON_RECORD(Type, ...)                                                   \
    static constexpr const char* lpJsonName() { return #Type; }                     \
    static auto lpJsonFields() {                                                    \
        using lpJsonSelf = Type;                                                    \
        return std::make_tuple(LP_JSON_FOR_EACH(LP_JSON_FIELD_ENTRY, __VA_ARGS__)); \
    }
