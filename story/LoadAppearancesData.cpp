#include "story/LoadAppearancesData.h"

#include <algorithm>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/ServerConst.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void AppearancesDictionary::Put(const AppearancesModel::Data& entry) {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const auto& e) { return e.appearance_id == entry.appearance_id; });
    if (found != _entries.end())
        *found = entry;
    else
        _entries.push_back(entry);
}

const AppearancesModel::Data* AppearancesDictionary::Find(int appearanceId) const {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const auto& e) { return e.appearance_id == appearanceId; });
    return found != _entries.end() ? &*found : nullptr;
}

void LoadAppearancesData::Start() {
    GetMockAppearances();
    GetAppearances();
}

void LoadAppearancesData::GetMockAppearances() {
    for (const auto& entry : CatalogueCache::ReadBuiltInArray<AppearancesModel::Data>(_mockAppearances)) {
        AppearancesData->Put(entry);
    }
}

void LoadAppearancesData::GetAppearances() { lp::Spawn(LoadFromServer(AppearancesData)); }

lp::Task<void> LoadAppearancesData::LoadFromServer(std::shared_ptr<AppearancesDictionary> data) {
    try {
        AppearancesModel answer = co_await HttpClient().GetAppearancesAsync();
        if (answer.status != ServerConst::STATUS_SUCCESS) co_return;
        for (const auto& entry : answer.data) data->Put(entry);
    } catch (const HttpClientException& error) {
        lp::Log::Exception(std::string("LoadAppearancesData: ") + error.what());
    }
}
