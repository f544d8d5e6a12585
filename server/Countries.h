// The country the server shows for a player: it knows only the language the player's device
// reported, and that language stands for the country.
#pragma once

#include <string_view>

namespace lpserver {

struct Country {
    const char* language;
    const char* en;
    const char* ru;
    const char* pt;
    const char* icon;
};

// The country of a device language; none for a language the server does not map.
const Country* CountryOf(std::string_view language);

// The flag picture name of a device language: the country's, or "no_flag".
const char* CountryIconOf(std::string_view language);

}  // namespace lpserver
