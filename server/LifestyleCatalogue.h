// The lifestyle and character-skill catalogues, as the skill operations look rows up in them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Db.h"

namespace lpserver {

inline constexpr std::string_view kLifestyleCatalogue = "lifestyles";

// The catalogue name of a character's skills.
std::string SkillCatalogueOf(std::int64_t characterId);
// The lifestyle's catalogue row; null when unknown.
nlohmann::json LifestyleRow(Db& db, std::int64_t lifestyleId);
// The character's skill row of a lifestyle; null for another character or an unknown lifestyle.
nlohmann::json CharacterSkillRow(Db& db, std::int64_t characterId, std::int64_t lifestyleId);

}  // namespace lpserver
