#pragma once
// The base URLs of the game server, tried in this order at start-up: main, main for Russia,
// secondary, test main, test secondary. They are deployment settings: Load reads them from the
// assets ("settings/servers.json") into Global; --server URL (Global::UseServer) points them all
// at one server.

#include <string>
#include <vector>

class ServerAddresses {
 public:
    static constexpr const char* kSettingsFile = "settings/servers.json";

    // The setting names, in search order (also the keys of the settings file).
    static const std::vector<std::string>& SettingNames();

    // Reads the settings file into Global's addresses. A missing or damaged file, or a missing
    // entry, keeps the built-in address, with one log line.
    static void Load();

    // The addresses in search order.
    static std::vector<std::string> All();
};
