/*
 * Fills one shared catalogue twice, first from the built-in file and then from the server.
 */
#include "story/LoadAppearancesData.h"

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/ServerConst.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void LoadAppearancesData::Start() {
    // The built-in entries go first; loaded later, they would overwrite the server's.
    GetMockAppearances();
    GetAppearances();
}

void LoadAppearancesData::GetMockAppearances() {
    for (const auto& entry : CatalogueCache::ReadBuiltInArray<AppearancesModel::Data>(_mockAppearances)) {
        AppearancesData->Set(entry.appearance_id, entry);
    }
}

// The task gets its own shared pointer, so the catalogue outlives this component if the answer
// comes late.
void LoadAppearancesData::GetAppearances() { lp::Spawn(LoadFromServer(AppearancesData)); }

lp::Task<void> LoadAppearancesData::LoadFromServer(std::shared_ptr<AppearancesDictionary> data) {
    try {
        AppearancesModel answer = co_await HttpClient().GetAppearancesAsync();
        // Any other status leaves the built-in entries as they are.
        if (answer.status != ServerConst::STATUS_SUCCESS) co_return;
        for (const auto& entry : answer.data) data->Set(entry.appearance_id, entry);
    } catch (const HttpClientException& error) {
        lp::Log::Exception(std::string("LoadAppearancesData: ") + error.what());
    }
}
