/*
 * Loads the deployment settings from a JSON asset into one cached object. Get fills the cache on
 * first use and Reload overwrites it, both through Read, which leaves a field empty when its entry
 * cannot be used.
 */
#include "core/ClientSettings.h"

#include <optional>

#include "platform/services/Assets.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"

namespace {

std::optional<ClientSettings>& Loaded() {
    static std::optional<ClientSettings> settings;
    return settings;
}

// A missing key, a value that is no string and an empty string are treated alike: one error line
// naming the entry, and an empty result.
std::string Entry(const lp::Json& json, const char* name) {
    const auto it = json.find(name);
    if (it != json.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    lp::Log::Error(std::string("ClientSettings: no ") + name + " in " + ClientSettings::kSettingsFile);
    return {};
}

ClientSettings Read() {
    ClientSettings settings;
    const auto text = lp::Assets::ReadText(ClientSettings::kSettingsFile);
    if (!text) return settings;
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the is_object test rejects together with arrays and bare scalars.
    const auto json = lp::Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        lp::Log::Error(std::string("ClientSettings: ") + ClientSettings::kSettingsFile +
                       " is not a JSON object");
        return settings;
    }
    settings.AdvertAppKey = Entry(json, "ADVERT_APP_KEY");
    // The empty check keeps a missing key, already logged by Entry, from causing a second error
    // line.
    if (!settings.AdvertAppKey.empty() && !ClientSettings::IsAdvertAppKey(settings.AdvertAppKey)) {
        lp::Log::Error("ClientSettings: ADVERT_APP_KEY is not 48 lowercase hexadecimal characters");
        settings.AdvertAppKey.clear();
    }
    settings.PrivacyPolicyUrl = Entry(json, "PRIVACY_POLICY_URL");
    settings.SupportUrl = Entry(json, "SUPPORT_URL");
    settings.CommunityUrl = Entry(json, "COMMUNITY_URL");
    return settings;
}

}  // namespace

const ClientSettings& ClientSettings::Get() {
    if (!Loaded()) Loaded() = Read();
    return *Loaded();
}

// Assigns into the same optional, so references handed out earlier by Get stay valid and show the
// new values.
void ClientSettings::Reload() { Loaded() = Read(); }

bool ClientSettings::IsAdvertAppKey(const std::string& key) {
    if (key.size() != 48) return false;
    for (const char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}
