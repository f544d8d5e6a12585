/*
 * Fills the shared level table in two passes. Start loads a local copy first, so that levels are
 * there before the server is asked, and the server's rows then replace it. A good answer also goes
 * to the cache file, from which a later local load can read it; a bad one ends in the local copy
 * again.
 */
#include "player/LoadCharacterLevel.h"

#include <exception>
#include <string>
#include <vector>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/models/CharacterLevelModel.h"
#include "platform/services/Log.h"
#include "player/LevelDirectory.h"

namespace {

void FillTable(const std::vector<CharacterLevelModel::Data>& rows, const char* logPrefix) {
    auto& table = LevelDirectory::Instance().CharacterLevelLevelData;
    // Emptied first, so that levels missing from the new rows do not linger from the earlier pass.
    table.Clear();
    lp::Log::Info(std::string(logPrefix) + std::to_string(rows.size()) + " rows");
    for (const auto& row : rows) table.Set(row.character_level_id, row);
}

}  // namespace

void LoadCharacterLevel::Start() {
    LoadMockCharacterLevelData();
    StartRoutine(LoadServerCharacterLevelData());
}

void LoadCharacterLevel::LoadMockCharacterLevelData() {
    const auto rows =
        CatalogueCache::Read<CharacterLevelModel::Data>(CacheFile{_pathNewMData, _mockCharacterLevel});
    // Nothing readable keeps the table as it is rather than emptying it.
    if (rows.empty()) return;
    FillTable(rows, "Add_CharacterLevelLevelData mockD: ");
}

lp::Task<void> LoadCharacterLevel::LoadServerCharacterLevelData() {
    // Stays true through an exception, a missing answer, a status other than 1 and an empty list.
    bool fallback = true;
    try {
        HttpClient client;
        const auto answer = co_await client.GetCharacterLevelAsync();
        if (answer && answer->status == 1 && !answer->data.empty()) {
            FillTable(answer->data, "Add_CharacterLevelLevelData: ");
            // Cleared before the cache is written: should the write throw, the error is logged and
            // the table keeps the server's rows instead of going back to the local copy.
            fallback = false;
            CatalogueCache::Write(CacheFile{_pathNewMData, _mockCharacterLevel}, answer->data);
        }
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("LoadCharacterLevel: ") + e.what());
    }
    if (fallback) LoadMockCharacterLevelData();
}

void LoadCharacterLevel::GetAllCharacterLevelData() { StartRoutine(LoadServerCharacterLevelData()); }

void LoadCharacterLevel::EntryLocal() { StartRoutine(LoadServerCharacterLevelData()); }
