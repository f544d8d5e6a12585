/*
 * Fills the education catalogue in EducationDirectory through CatalogueCache, either with the
 * server request or from the cache alone. Both routes go through Fill, and isLoadFacultyEProgram
 * is raised after it succeeds.
 */
#include "career/EFacultyLoadEducationProgram.h"

#include <stdexcept>
#include <string>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/EducationDirectory.h"

void EFacultyLoadEducationProgram::LoadFactoryQualificationsData() { lp::Spawn(Load()); }

lp::Task<void> EFacultyLoadEducationProgram::Load() {
    // Lowered before the request, so a mark left from an earlier load is not taken for this one.
    isLoadFacultyEProgram = false;
    co_await CatalogueCache::Load(CacheFiles::Education, HttpClient().GetEducationProgram(),
                                  [](const std::vector<ResponseEductionModel::Data>& rows) {
                                      // Fill throws on bad rows, so the mark below stays down
                                      // unless the catalogue was really replaced.
                                      Fill(rows);
                                      isLoadFacultyEProgram = true;
                                  });
}

// A failure is logged and goes no further; the mark and the catalogue keep the values they had.
void EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData() {
    try {
        Fill(CatalogueCache::Read<ResponseEductionModel::Data>(CacheFiles::Education));
        isLoadFacultyEProgram = true;
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("EFacultyLoadEducationProgram: ") + error.what());
    }
}

// The table is built aside and moved in at the end. An empty list throws as well, so it cannot
// wipe a catalogue already loaded.
void EFacultyLoadEducationProgram::Fill(const std::vector<ResponseEductionModel::Data>& rows) {
    if (rows.empty()) throw std::runtime_error("no education programs");
    OrderedDictionary<int, ResponseEductionModel::Data> table;
    for (const auto& row : rows) {
        if (table.Contains(row.eprogram_id))
            throw std::runtime_error("eprogram_id " + std::to_string(row.eprogram_id) + " twice");
        table.Set(row.eprogram_id, row);
    }
    EducationDirectory::Instance().EducationData = std::move(table);
}
