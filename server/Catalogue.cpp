#include "server/Catalogue.h"

#include <fstream>
#include <sstream>

#include "server/ServerLog.h"

namespace lpserver {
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
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        LogError("catalogue file is not JSON: " + path.string());
        return nullptr;
    }
    return parsed;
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
    if (file.is_object()) rows = file.contains("Items") ? file["Items"] : nlohmann::json::array({file});
    if (!rows.is_array()) {
        LogError("catalogue file holds no rows: " + std::string(assetFile));
        return;
    }
    Db::Transaction tx(db);
    db.Run("DELETE FROM catalogue_rows WHERE catalogue = ?", catalogue);
    std::int64_t seq = 0;
    for (const nlohmann::json& row : rows) {
        if (!row.is_object()) continue;
        db.Run("INSERT INTO catalogue_rows (catalogue, seq, body) VALUES (?, ?, ?)", catalogue, seq++,
               row.dump());
    }
    tx.Commit();
}

nlohmann::json CatalogueRows(Db& db, std::string_view catalogue) {
    nlohmann::json rows = nlohmann::json::array();
    Statement st = db.Query("SELECT body FROM catalogue_rows WHERE catalogue = ? ORDER BY seq", catalogue);
    while (st.Step()) {
        nlohmann::json row = nlohmann::json::parse(st.Text(0), nullptr, false);
        if (row.is_object()) rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::json CatalogueRow(Db& db, std::string_view catalogue, std::string_view field, std::int64_t value) {
    for (nlohmann::json& row : CatalogueRows(db, catalogue)) {
        auto it = row.find(field);
        if (it != row.end() && it->is_number_integer() && it->get<std::int64_t>() == value) return row;
    }
    return nullptr;
}

std::int64_t SettingInt(Db& db, std::string_view name, std::int64_t fallback) {
    nlohmann::json rows = CatalogueRows(db, kSettingsCatalogue);
    if (rows.empty()) return fallback;
    const nlohmann::json& settings = rows[0];
    auto block = settings.find("server_settings");
    if (block == settings.end() || !block->is_object()) return fallback;
    auto value = block->find(name);
    if (value == block->end() || !value->is_number_integer()) return fallback;
    return value->get<std::int64_t>();
}

}  // namespace lpserver
