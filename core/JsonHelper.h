#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// The Items wrapper: every list the game keeps as text is an object whose single field "Items"
// holds the array of records, because the record reader only takes an object at the top level.
class JsonHelper {
public:
    using Json = nlohmann::ordered_json;

    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };
    template <class T>
    struct WrapperList {
        std::vector<T> Items;
    };

    // Records of the Items array; a text without an "Items" array gives an empty list. A text that
    // is not JSON raises the parser's error.
    template <class T>
    static std::vector<T> FromJson(std::string_view json)
    {
        return ItemsOf<T>(Json::parse(json));
    }
    // The list form; the flag only selects it.
    template <class T>
    static std::vector<T> FromJson(std::string_view json, bool /*List*/)
    {
        return ItemsOf<T>(Json::parse(json));
    }

    // One record from one JSON object.
    template <class T>
    static T FromJson2(std::string_view json)
    {
        return Json::parse(json).get<T>();
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false)
    {
        Json array = Json::array();
        for (const T& item : items)
            array.push_back(Json(item));
        return Dump(array, prettyPrint);
    }

    // The values of a dictionary in its own enumeration order; the keys are not written, each
    // record carries its own id.
    template <class Map>
        requires requires(const Map& m) {
            m.begin()->first;
            m.begin()->second;
        }
    static std::string ToJson(const Map& dictionary)
    {
        Json array = Json::array();
        for (const auto& entry : dictionary)
            array.push_back(Json(entry.second));
        return Dump(array, false);
    }

    static std::string FixJson(std::string_view value)
    {
        std::string text = "{\"Items\":";
        text += value;
        text += '}';
        return text;
    }

private:
    template <class T>
    static std::vector<T> ItemsOf(const Json& wrapper)
    {
        std::vector<T> items;
        if (!wrapper.is_object())
            return items;
        const auto found = wrapper.find("Items");
        if (found == wrapper.end() || !found->is_array())
            return items;
        items.reserve(found->size());
        for (const Json& element : *found)
            items.push_back(element.get<T>());
        return items;
    }

    static std::string Dump(Json array, bool prettyPrint)
    {
        Json wrapper = Json::object();
        wrapper["Items"] = std::move(array);
        return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
    }
};
