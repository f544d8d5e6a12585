#pragma once
// Deployment settings of the client besides the server addresses: the advertising network's
// application key and the web links of the menu. They live in the assets
// ("settings/client.json"), so a deployment changes them without a new build.

#include <string>

class ClientSettings {
 public:
    static constexpr const char* kSettingsFile = "settings/client.json";

    // The advertising network's key of this application: 48 lowercase hexadecimal characters.
    std::string AdvertAppKey;
    // The hosted privacy-policy document.
    std::string PrivacyPolicyUrl;
    // A web-mail compose link addressed to the support mailbox.
    std::string SupportUrl;
    // The game's group page on the community network.
    std::string CommunityUrl;

    // Read from the assets on first use. A missing or damaged file, or a bad entry, reads as ""
    // with one log line (an empty link opens nothing, an empty key starts no adverts).
    static const ClientSettings& Get();
    // Reads the file again (after the assets folder changed).
    static void Reload();

    static bool IsAdvertAppKey(const std::string& key);
};
