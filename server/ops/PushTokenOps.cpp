// "updateFirebaseToken": the push token and language of a player's device.
#include "server/GameServer.h"
#include "server/Players.h"

namespace {
// Stores the push token and language reported by a device in the player's users row, replacing the
// earlier pair.
constexpr std::size_t kMaxTokenBytes = 4096;
constexpr std::size_t kMaxLanguageBytes = 16;
}  // namespace

LPSERVER_FEATURE(PushTokens) {
    using namespace lpserver;
    server.RegisterOperation("updateFirebaseToken", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const std::string* token = req.form.Find("fcm_token");
        const std::string* language = req.form.Find("language");
        // The limits count bytes, not characters, and are inclusive: a token of 4096 bytes passes.
        // An empty token is refused, an empty language is not. Nothing is written unless both
        // fields pass.
        if (!token || !language || token->empty() || token->size() > kMaxTokenBytes ||
            language->size() > kMaxLanguageBytes)
            return Status(-1);
        req.db.Run("UPDATE users SET fcm_token = ?, language = ? WHERE id = ?", *token, *language, *player);
        return Status(1);
    });
}
