/*
 * Fills the shared character catalogue, keyed by a group's position and not by its character_id.
 * The built-in groups come first and the server's are laid over them.
 */
#include "story/LoadCharacterSelectionData.h"

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/ServerConst.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/LifeStylesDictionary.h"

std::vector<std::vector<LoadCharacterSelectionData::Row>> LoadCharacterSelectionData::Group(
    const std::vector<Row>& rows) {
    std::vector<std::vector<Row>> groups;
    for (const Row& row : rows) {
        // Only the last group is compared, so ids 1, 1, 2, 1 give three groups: {1, 1}, {2}, {1}.
        // A new group gets its row at once, which keeps front() valid on the next pass.
        if (groups.empty() || groups.back().front().character_id != row.character_id) groups.emplace_back();
        groups.back().push_back(row);
    }
    return groups;
}

void LoadCharacterSelectionData::Start() {
    // Must come before the server's load, because it clears the catalogue.
    GetMockDataCharacterLifestyles();
    GetCharacterLifestyles();
}

void LoadCharacterSelectionData::GetMockDataCharacterLifestyles() {
    const auto rows = CatalogueCache::ReadBuiltInArray<Row>(_mockCharacterLifestylesData);
    // An empty result returns before the clear, so the existing groups survive.
    if (rows.empty()) return;
    auto& catalogue = LifeStylesDictionary::Instance().CharacterLifestylesDictionary;
    catalogue.clear();
    int index = 0;
    for (auto& group : Group(rows)) catalogue[index++] = std::move(group);
}

void LoadCharacterSelectionData::GetCharacterLifestyles() { lp::Spawn(LoadFromServer()); }

lp::Task<void> LoadCharacterSelectionData::LoadFromServer() {
    try {
        CharacterLifestylesModel answer = co_await HttpClient().GetCharacterLifestylesAsync();
        if (answer.status != ServerConst::STATUS_SUCCESS) co_return;
        // Group n replaces the group at n or is added there; groups past the answer's stay.
        auto& catalogue = LifeStylesDictionary::Instance().CharacterLifestylesDictionary;
        int index = 0;
        // With five built-in groups and three from the server, positions 0 to 2 are replaced while
        // 3 and 4 keep the built-in ones.
        for (auto& group : Group(answer.data)) catalogue[index++] = std::move(group);
    } catch (const HttpClientException& error) {
        lp::Log::Exception(std::string("LoadCharacterSelectionData: ") + error.what());
    }
}
