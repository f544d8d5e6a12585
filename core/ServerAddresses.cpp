/*
 * Overlays the addresses in Global with those from the settings file, entry by entry, so a partial
 * file replaces what it names and leaves the rest. Setting names and address pointers are two
 * parallel lists joined by index.
 */
#include "core/ServerAddresses.h"

#include <array>

#include "core/Global.h"
#include "platform/services/Assets.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"

namespace {

// Returns pointers, so Load writes straight into Global and All reads the current values. Position
// i must belong to SettingNames()[i]; a new address needs an entry at the same place in both lists
// and a larger array size.
std::array<std::string*, 5> GlobalAddresses() {
    return {&Global::MASTER_SERVER_PATH, &Global::MASTER_RU_SERVER_PATH, &Global::SLAVE_SERVER_PATH,
            &Global::TEST_MASTER_SERVER_PATH, &Global::TEST_SLAVE_SERVER_PATH};
}

}  // namespace

const std::vector<std::string>& ServerAddresses::SettingNames() {
    static const std::vector<std::string> names = {"MASTER_SERVER_PATH", "MASTER_RU_SERVER_PATH",
                                                   "SLAVE_SERVER_PATH", "TEST_MASTER_SERVER_PATH",
                                                   "TEST_SLAVE_SERVER_PATH"};
    return names;
}

void ServerAddresses::Load() {
    const auto text = lp::Assets::ReadText(kSettingsFile);
    if (!text) return;
    // With exceptions switched off, damaged text gives a discarded value, which is not an object
    // and so ends in the branch below.
    const auto json = lp::Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        lp::Log::Error(std::string("ServerAddresses: ") + kSettingsFile +
                       " is not a JSON object; the built-in addresses stay");
        return;
    }
    const auto addresses = GlobalAddresses();
    for (size_t i = 0; i < addresses.size(); ++i) {
        const std::string& name = SettingNames()[i];
        const auto it = json.find(name);
        // An empty string counts as missing, so it cannot blank out a built-in address.
        if (it != json.end() && it->is_string() && !it->get<std::string>().empty()) {
            *addresses[i] = it->get<std::string>();
        } else {
            lp::Log::Error("ServerAddresses: no address for " + name + "; the built-in one stays");
        }
    }
}

// Copies the strings, so a list already handed out does not change when Global does.
std::vector<std::string> ServerAddresses::All() {
    std::vector<std::string> urls;
    for (const std::string* address : GlobalAddresses()) urls.push_back(*address);
    return urls;
}
