// Money and diamond changes the server books for a player: the client fetches them, applies each
// once and acknowledges them. Grants, prices and rewards all go through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/Db.h"

namespace lpserver {

// Books one operation for the player (an account row id); returns its id. Ids rise with every
// booking, so the client sees them in booking order.
std::int64_t BookServerOperation(Db& db, std::int64_t player, std::int64_t money, std::int64_t diamonds);

// The same for a uid, as tests and the server's --grant option name a player; none for an
// unknown uid.
std::optional<std::int64_t> BookServerOperationForUid(Db& db, std::string_view uid, std::int64_t money,
                                                      std::int64_t diamonds);

}  // namespace lpserver
