// Nicknames: "checkNickname" (0 free, 1 taken) and "updateNickname". A nickname belongs to one
// player at a time.
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

// Blank names and names beyond the length bound are never accepted.
bool AcceptableNickname(std::string_view name) {
    if (name.empty() || lpserver::Utf8Length(name) > lpserver::kMaxNicknameChars) return false;
    for (char c : name)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return true;
    return false;
}

}  // namespace

LPSERVER_FEATURE(Nicknames) {
    using namespace lpserver;
    server.RegisterOperation("checkNickname", [](OpRequest& req) {
        const std::string* name = req.form.Find("nickname");
        if (!name || !AcceptableNickname(*name)) return Status(-1);
        bool taken = req.db.QueryInt("SELECT 1 FROM users WHERE nickname = ?", *name).has_value();
        return Status(taken ? 1 : 0);
    });

    server.RegisterOperation("updateNickname", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const std::string* name = req.form.Find("nickname");
        if (!name) return Status(-1);
        if (!AcceptableNickname(*name)) return Status(0);
        auto holder = req.db.QueryInt("SELECT id FROM users WHERE nickname = ?", *name);
        if (holder && *holder != *player) return Status(0);
        req.db.Run("UPDATE users SET nickname = ? WHERE id = ?", *name, *player);
        return Status(1);
    });
}
