/*
 * Keeps each catalogue as JSON texts in one SQLite table and answers reads from a parsed copy held
 * in memory per store. SeedCatalogue makes the table, replaces a catalogue's rows and then drops
 * its cached entry; the next read goes through EntryOf, which parses the rows again and keeps
 * them. Lookups by field use an index built at the first search on that field. Seeding has to come
 * first, because the read functions do not create the table they query.
 */
#include "server/Catalogue.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/ServerLog.h"

namespace lpserver {

// Each catalogue's rows parsed once, with an index per looked-up field from a whole-number value
// to the first row holding it. An entry is dropped when its catalogue is seeded again; entries
// are shared, so rows handed out stay alive while a seeding replaces them.
class CatalogueCache {
 public:
    // rows and texts run in parallel: place i in one belongs to place i in the other, and the
    // indexes store such places. Rows must not be added, removed or reordered once an index
    // exists.
    struct Entry {
        nlohmann::json rows = nlohmann::json::array();
        // Each row's answer text, in the order of the rows.
        std::vector<std::string> texts;
        std::map<std::string, std::unordered_map<std::int64_t, std::size_t>, std::less<>> indexes;
    };

    std::shared_ptr<Entry> Find(std::string_view catalogue) {
        std::lock_guard lock(mutex_);
        auto found = entries_.find(catalogue);
        return found == entries_.end() ? nullptr : found->second;
    }
    std::shared_ptr<Entry> Keep(std::string_view catalogue, std::shared_ptr<Entry> entry) {
        std::lock_guard lock(mutex_);
        // When two threads parse the same catalogue at once, the first entry kept wins and both
        // callers get that one; the second is discarded.
        return entries_.try_emplace(std::string(catalogue), std::move(entry)).first->second;
    }
    void Drop(std::string_view catalogue) {
        std::lock_guard lock(mutex_);
        auto found = entries_.find(catalogue);
        if (found != entries_.end()) entries_.erase(found);
    }
    // The row's place in the entry; none when no row holds the value.
    std::optional<std::size_t> Lookup(Entry& entry, std::string_view field, std::int64_t value) {
        std::lock_guard lock(mutex_);
        auto index = entry.indexes.find(field);
        // The index is built under the lock, so no thread sees it half filled. A field that no row
        // has gets an empty index, which is kept too and spares another scan.
        if (index == entry.indexes.end()) {
            index = entry.indexes.emplace(std::string(field), BuildIndex(entry.rows, field)).first;
        }
        auto row = index->second.find(value);
        if (row == index->second.end()) return std::nullopt;
        return row->second;
    }

 private:
    static std::unordered_map<std::int64_t, std::size_t> BuildIndex(const nlohmann::json& rows,
                                                                    std::string_view field) {
        std::unordered_map<std::int64_t, std::size_t> index;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto it = rows[i].find(field);
            // try_emplace leaves an existing key alone, so the first row wins: with the value 5 in
            // rows 2 and 7, the index holds 5 -> 2. Values such as "5" or 5.0 are not integers in
            // JSON terms and cannot be looked up.
            if (it != rows[i].end() && it->is_number_integer()) index.try_emplace(it->get<std::int64_t>(), i);
        }
        return index;
    }

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> entries_;
};

namespace {

nlohmann::json ReadAsset(GameServer& server, std::string_view assetFile) {
    std::filesystem::path path = server.AssetsDir() / std::filesystem::path(assetFile);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("catalogue file missing: " + path.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off exceptions, so bad JSON comes back as a discarded value. Both failures
    // are reported to the caller as JSON null.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        LogError("catalogue file is not JSON: " + path.string());
        return nullptr;
    }
    return parsed;
}

CatalogueCache& CacheOf(Db& db) {
    if (!db.Catalogues()) db.Catalogues() = std::make_shared<CatalogueCache>();
    return *db.Catalogues();
}

std::shared_ptr<CatalogueCache::Entry> EntryOf(Db& db, std::string_view catalogue) {
    CatalogueCache& cache = CacheOf(db);
    if (auto entry = cache.Find(catalogue)) return entry;
    auto entry = std::make_shared<CatalogueCache::Entry>();
    Statement st = db.Query("SELECT body FROM catalogue_rows WHERE catalogue = ? ORDER BY seq", catalogue);
    while (st.Step()) {
        nlohmann::json row = nlohmann::json::parse(st.Text(0), nullptr, false);
        // Skipping happens before either push, which keeps rows and texts in step.
        if (!row.is_object()) continue;
        // The text is written before the row is moved from on the next line.
        entry->texts.push_back(AnswerText(row));
        entry->rows.push_back(std::move(row));
    }
    return cache.Keep(catalogue, std::move(entry));
}

void EnsureTable(Db& db) {
    db.Migrate("catalogue", {
                                "CREATE TABLE catalogue_rows ("
                                "  catalogue TEXT NOT NULL,"
                                "  seq INTEGER NOT NULL,"
                                "  body TEXT NOT NULL,"
                                "  PRIMARY KEY (catalogue, seq))",
                            });
}

}  // namespace

void SeedCatalogue(GameServer& server, std::string_view catalogue, std::string_view assetFile) {
    Db& db = server.db();
    EnsureTable(db);
    nlohmann::json file = ReadAsset(server, assetFile);
    if (file.is_null()) return;
    nlohmann::json rows = file;
    // An object without "Items" becomes a one-element array, so {"a": 1} is stored as a single
    // row. An "Items" that is not an array falls through to the check below and leaves the stored
    // rows alone.
    if (file.is_object()) rows = file.contains("Items") ? file["Items"] : nlohmann::json::array({file});
    if (!rows.is_array()) {
        LogError("catalogue file holds no rows: " + std::string(assetFile));
        return;
    }
    // The delete and the inserts stand or fall together: an exception before Commit rolls back to
    // the old rows.
    Db::Transaction tx(db);
    db.Run("DELETE FROM catalogue_rows WHERE catalogue = ?", catalogue);
    std::int64_t seq = 0;
    for (const nlohmann::json& row : rows) {
        if (!row.is_object()) continue;
        // seq advances only for stored rows, so [{...}, 3, {...}] gives the numbers 0 and 1
        // without a gap.
        db.Run("INSERT INTO catalogue_rows (catalogue, seq, body) VALUES (?, ?, ?)", catalogue, seq++,
               row.dump());
    }
    tx.Commit();
    // Dropped only after the commit; if it came first, a read before the new rows were in place
    // could cache the old ones again.
    CacheOf(db).Drop(catalogue);
}

// Returns by value, so the caller's copy can be changed or kept across a later seeding.
nlohmann::json CatalogueRows(Db& db, std::string_view catalogue) {
    return CachedCatalogueRows(db, catalogue);
}

const nlohmann::json& CachedCatalogueRows(Db& db, std::string_view catalogue) {
    return EntryOf(db, catalogue)->rows;
}

const nlohmann::json* FindCatalogueRow(Db& db, std::string_view catalogue, std::string_view field,
                                       std::int64_t value) {
    return FindCatalogueRowWithText(db, catalogue, field, value).row;
}

CatalogueRowWithText FindCatalogueRowWithText(Db& db, std::string_view catalogue, std::string_view field,
                                              std::int64_t value) {
    const std::shared_ptr<CatalogueCache::Entry> entry = EntryOf(db, catalogue);
    // The place is looked up in the same entry it is then applied to, so it fits even if the cache
    // has since taken a newer one.
    const auto place = CacheOf(db).Lookup(*entry, field, value);
    if (!place) return {};
    return {&entry->rows[*place], &entry->texts[*place]};
}

nlohmann::json CatalogueRow(Db& db, std::string_view catalogue, std::string_view field, std::int64_t value) {
    const nlohmann::json* row = FindCatalogueRow(db, catalogue, field, value);
    return row ? *row : nlohmann::json(nullptr);
}

// Reads the first row only. With {"server_settings": {"x": 5}}, "x" gives 5, while 5.5, "5" or a
// missing name gives the fallback.
std::int64_t SettingInt(Db& db, std::string_view name, std::int64_t fallback) {
    const nlohmann::json& rows = CachedCatalogueRows(db, kSettingsCatalogue);
    if (rows.empty()) return fallback;
    const nlohmann::json& settings = rows[0];
    auto block = settings.find("server_settings");
    if (block == settings.end() || !block->is_object()) return fallback;
    auto value = block->find(name);
    if (value == block->end() || !value->is_number_integer()) return fallback;
    return value->get<std::int64_t>();
}

}  // namespace lpserver
