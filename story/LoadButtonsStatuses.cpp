/*
 * Replaces the shared feature-access table with the server's rows or, failing that, with those
 * from the file.
 */
#include "story/LoadButtonsStatuses.h"

#include <exception>
#include <vector>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/models/ButtonsStatusesModel.h"
#include "platform/services/Log.h"
#include "player/ButtonsStatusesDictionary.h"

void LoadButtonsStatuses::Start() { StartRoutine(Load()); }

void LoadButtonsStatuses::GetMockButtonsStatuses() {
    const auto rows =
        CatalogueCache::Read<ButtonsStatusesModel::Data>(CacheFile{_pathNewMData, _mockButtonsStatuses});
    if (rows.empty()) return;
    // A new map is assigned as a whole, not merged, so rows missing from the file disappear.
    ButtonsStatusesDictionary::Instance().BSDictionary = ButtonsStatusesDictionary::MakeMap(rows);
}

lp::Task<void> LoadButtonsStatuses::Load() {
    bool useFile = true;
    try {
        const ButtonsStatusesModel answer = co_await HttpClient().GetButtonsStatusesAsync();
        // Status 1 with no rows counts as no answer: useFile stays true and the file is read.
        if (answer.status == 1 && !answer.data.empty()) {
            ButtonsStatusesDictionary::Instance().BSDictionary =
                ButtonsStatusesDictionary::MakeMap(answer.data);
            // Cleared before the cache is written: if Write throws, the error is logged but the
            // server's table stays in use.
            useFile = false;
            CatalogueCache::Write(CacheFile{_pathNewMData, _mockButtonsStatuses}, answer.data);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("LoadButtonsStatuses: ") + error.what());
    }
    if (useFile) GetMockButtonsStatuses();
}
