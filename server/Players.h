// The player accounts that every operation answers for: finding the account a request names,
// and the moments and play time the server keeps for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/GameServer.h"

namespace lpserver {

// The account row id of a uid; none for an empty or unknown uid.
std::optional<std::int64_t> FindPlayer(Db& db, std::string_view uid);

// The account named by the request's "uid" field; none when the field is missing, empty or
// unknown (the operation then answers -1).
std::optional<std::int64_t> RequestPlayer(OpRequest& req);

// A moment as the server writes it into answers: local time, "yyyy-MM-dd HH:mm:ss".
std::string MomentText(std::chrono::system_clock::time_point moment);

// Records that the player was active now: the last visit moves to now, and the time since the
// previous activity counts as play time when it is short enough to be one session.
void TouchPlayer(OpRequest& req, std::int64_t player);

// Bounds on the texts a request may store.
inline constexpr std::size_t kMaxNicknameChars = 32;
inline constexpr std::size_t kMaxEmailBytes = 254;
inline constexpr std::size_t kMaxShortTextBytes = 256;

// Counts UTF-8 code points (the form is already checked to be UTF-8).
std::size_t Utf8Length(std::string_view text);

}  // namespace lpserver
