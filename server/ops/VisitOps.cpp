// "regVisit": the log of the screens players open; the heartbeat of a running game also counts
// its play time.
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

// Screen keys are identifiers such as "scene_main"; anything else names no screen.
bool IsSceneKey(std::string_view scene) {
    if (scene.empty() || scene.size() > 100) return false;
    for (char c : scene) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string Bounded(const lpserver::RequestForm& form, std::string_view name) {
    std::string text = form.Text(name);
    if (text.size() > lpserver::kMaxShortTextBytes) {
        // Cut on a code point boundary so the stored text stays UTF-8.
        std::size_t cut = lpserver::kMaxShortTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

}  // namespace

LPSERVER_FEATURE(Visits) {
    using namespace lpserver;
    server.db().Migrate("visits", {
                                      "CREATE TABLE visits ("
                                      "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                      "  user_id INTEGER,"
                                      "  scene TEXT NOT NULL,"
                                      "  app_version TEXT NOT NULL,"
                                      "  app_store TEXT NOT NULL,"
                                      "  device_operating_system TEXT NOT NULL,"
                                      "  device_model TEXT NOT NULL,"
                                      "  device_uid TEXT NOT NULL,"
                                      "  visited_at TEXT NOT NULL)",
                                  });

    server.RegisterOperation("regVisit", [](OpRequest& req) {
        const std::string* uid = req.form.Find("uid");
        if (!uid) return Status(-1);
        // Before the first account exists the game reports its screens with an empty uid.
        std::optional<std::int64_t> player;
        if (!uid->empty()) {
            player = FindPlayer(req.db, *uid);
            if (!player) return Status(-1);
        }
        std::string scene = req.form.Text("scene");
        if (!IsSceneKey(scene)) return Status(0);
        req.db.Run(
            "INSERT INTO visits (user_id, scene, app_version, app_store, device_operating_system, "
            "device_model, device_uid, visited_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            player, scene, Bounded(req.form, "app_version"), Bounded(req.form, "app_store"),
            Bounded(req.form, "device_operating_system"), Bounded(req.form, "device_model"),
            Bounded(req.form, "device_uid"), MomentText(req.server.Now()));
        std::int64_t visit = req.db.LastInsertId();
        if (player) TouchPlayer(req, *player);
        return StatusData(1, {{"visit_id", std::to_string(visit)}});
    });
}
