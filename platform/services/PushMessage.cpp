/*
 * Turns a push message into a compact JSON object with its fields in a fixed order.
 */
#include <nlohmann/json.hpp>

#include "platform/services/IPushSdk.h"

namespace lp {

std::string PushMessage::ToJson() const {
    nlohmann::ordered_json j;
    j["messageId"] = messageId;
    j["from"] = from;
    j["title"] = title;
    j["body"] = body;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) fields[key] = value;
    j["data"] = fields;
    // Invalid UTF-8 is replaced; the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace lp
