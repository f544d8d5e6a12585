/*
 * Resolves a request's uid to an account row and keeps that account's activity times. Operations
 * first obtain the row id from RequestPlayer, then may pass it to TouchPlayer, which reads the
 * previous activity before overwriting it.
 */
#include "server/Players.h"

#include <ctime>

namespace lpserver {
namespace {

// Activity after a longer pause starts a new session instead of counting the pause as play.
constexpr std::int64_t kSessionGapSeconds = 90;

std::int64_t UnixSeconds(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

}  // namespace

std::optional<std::int64_t> FindPlayer(Db& db, std::string_view uid) {
    if (uid.empty()) return std::nullopt;
    return db.QueryInt("SELECT id FROM users WHERE uid = ?", uid);
}

std::optional<std::int64_t> RequestPlayer(OpRequest& req) {
    const std::string* uid = req.form.Find("uid");
    if (!uid) return std::nullopt;
    return FindPlayer(req.db, *uid);
}

std::string MomentText(std::chrono::system_clock::time_point moment) {
    std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // Fills the caller's own struct, so concurrent calls share no static buffer.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void TouchPlayer(OpRequest& req, std::int64_t player) {
    auto now = req.server.Now();
    std::int64_t nowSeconds = UnixSeconds(now);
    auto last = req.db.QueryInt("SELECT last_active_at FROM users WHERE id = ?", player);
    std::int64_t played = 0;
    // With a last activity at 1000, a touch at 1060 adds 60 seconds and one at 1091 adds none. A
    // clock that stepped back also adds none, so play time never shrinks here.
    if (last && nowSeconds > *last && nowSeconds - *last <= kSessionGapSeconds) played = nowSeconds - *last;
    req.db.Run(
        "UPDATE users SET last_visit = ?, last_active_at = ?, play_seconds = play_seconds + ? "
        "WHERE id = ?",
        MomentText(now), nowSeconds, played, player);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace lpserver
