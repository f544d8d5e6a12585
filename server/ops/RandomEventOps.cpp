// Random events: an employed player is offered one event at a time, as one row per event, option
// and outcome. Offers are at least 30 s apart; each player's last offer is kept with its event so
// the next one is another event, and the events of the running round are kept so that every
// event is offered once before any comes again (an hour of play sees about thirty offers).
#include <chrono>
#include <random>
#include <set>
#include <vector>

#include "server/Catalogue.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

constexpr std::string_view kCatalogue = "random_events";
constexpr std::int64_t kOfferGapSeconds = 30;
constexpr int kNoEventNow = -37;

std::int64_t UnixSeconds(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

// The answer rows of one event: its fields, its option's and its outcome's, in file order.
nlohmann::json EventRows(const nlohmann::json& event) {
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json head = event;
    head.erase("options");
    auto options = event.find("options");
    if (options == event.end() || !options->is_array()) return rows;
    for (const nlohmann::json& option : *options) {
        if (!option.is_object()) continue;
        nlohmann::json optionHead = head;
        optionHead.update(option);
        optionHead.erase("outcomes");
        auto outcomes = option.find("outcomes");
        if (outcomes == option.end() || !outcomes->is_array()) continue;
        for (const nlohmann::json& outcome : *outcomes) {
            if (!outcome.is_object()) continue;
            nlohmann::json row = optionHead;
            row.update(outcome);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::int64_t EventId(const nlohmann::json& event) {
    auto it = event.find("random_event_id");
    return it != event.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

}  // namespace

LPSERVER_FEATURE(RandomEvents) {
    using namespace lpserver;
    SeedCatalogue(server, kCatalogue, "data/RandomEvents.json");
    MigrateEmployment(server.db());
    server.db().Migrate("random_event_offers", {
                                                   "CREATE TABLE random_event_offers ("
                                                   "  user_id INTEGER PRIMARY KEY,"
                                                   "  random_event_id INTEGER NOT NULL,"
                                                   "  offered_at INTEGER NOT NULL)",
                                               });
    server.db().Migrate("random_event_rounds", {
                                                   "CREATE TABLE random_event_rounds ("
                                                   "  user_id INTEGER NOT NULL,"
                                                   "  random_event_id INTEGER NOT NULL,"
                                                   "  PRIMARY KEY (user_id, random_event_id))",
                                               });

    server.RegisterOperation("getNextRandomQuestAvailableToUser", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        if (!FindActiveJob(req.db, *player)) return Status(kNoEventNow);
        const std::int64_t now = UnixSeconds(req.server.Now());
        std::int64_t lastEvent = 0;
        {
            Statement last = req.db.Query(
                "SELECT random_event_id, offered_at FROM random_event_offers WHERE user_id = ?", *player);
            if (last.Step()) {
                lastEvent = last.Int(0);
                const std::int64_t since = now - last.Int(1);
                // A clock set back counts as no time passed.
                if (since >= 0 && since < kOfferGapSeconds) return Status(kNoEventNow);
            }
        }
        std::vector<nlohmann::json> candidates;
        for (const nlohmann::json& event : CachedCatalogueRows(req.db, kCatalogue)) {
            if (EventId(event) == 0 || EventRows(event).empty()) continue;
            candidates.push_back(event);
        }
        // Another event than the last one, while there is another.
        if (candidates.size() > 1)
            std::erase_if(candidates, [&](const auto& e) { return EventId(e) == lastEvent; });
        if (candidates.empty()) return Status(kNoEventNow);
        // Of those, one the running round has not offered yet; a round offered whole starts anew.
        std::set<std::int64_t> offered;
        {
            Statement round =
                req.db.Query("SELECT random_event_id FROM random_event_rounds WHERE user_id = ?", *player);
            while (round.Step()) offered.insert(round.Int(0));
        }
        std::vector<nlohmann::json> fresh;
        for (const nlohmann::json& event : candidates)
            if (!offered.contains(EventId(event))) fresh.push_back(event);
        if (fresh.empty()) {
            req.db.Run("DELETE FROM random_event_rounds WHERE user_id = ?", *player);
            fresh = candidates;
        }
        candidates = std::move(fresh);
        static thread_local std::mt19937_64 engine{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const nlohmann::json& event = candidates[pick(engine)];
        req.db.Run(
            "INSERT INTO random_event_offers (user_id, random_event_id, offered_at) VALUES (?, ?, ?) "
            "ON CONFLICT (user_id) DO UPDATE SET random_event_id = excluded.random_event_id, "
            "offered_at = excluded.offered_at",
            *player, EventId(event), now);
        req.db.Run("INSERT OR IGNORE INTO random_event_rounds (user_id, random_event_id) VALUES (?, ?)",
                   *player, EventId(event));
        return StatusData(1, EventRows(event));
    });
}
