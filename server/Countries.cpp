/*
 * Looks a device language up in a fixed table by exact match: "pt" gives the icon "br", while "PT"
 * or "pt-BR" finds no country and gets "no_flag".
 */
#include "server/Countries.h"

namespace lpserver {
namespace {

constexpr Country kCountries[] = {
    {"ru", "Russia", "Россия", "Rússia", "ru"},
    {"pt", "Brazil", "Бразилия", "Brasil", "br"},
};

}  // namespace

const Country* CountryOf(std::string_view language) {
    for (const Country& c : kCountries)
        if (language == c.language) return &c;
    return nullptr;
}

const char* CountryIconOf(std::string_view language) {
    const Country* country = CountryOf(language);
    return country ? country->icon : "no_flag";
}

}  // namespace lpserver
