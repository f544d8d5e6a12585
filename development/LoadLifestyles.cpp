/*
 * Loads the lifestyle rows from the server into LifeStylesDictionary and falls back to a built-in
 * copy when they cannot be used. Start spawns Load, which hands the answer, or none after an
 * exception, to Apply; Apply then tries Fill with one source after the other.
 */
#include "development/LoadLifestyles.h"

#include <exception>
#include <set>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/LifeStylesDictionary.h"

void LoadLifestyles::Start() { lp::Spawn(Load()); }

lp::Task<void> LoadLifestyles::Load() const {
    std::optional<ResponseLifestylesModel> answer;
    try {
        answer = co_await HttpClient().GetLifestylesAsync();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("LoadLifestyles: ") + error.what());
    }
    Apply(answer);
}

// Returns true only when the server's rows were used; a successful fill from the built-in copy
// still gives false.
bool LoadLifestyles::Apply(const std::optional<ResponseLifestylesModel>& answer) const {
    if (answer && answer->status == 1 && !answer->data.empty() && Fill(answer->data)) return true;
    if (answer && answer->status == 1) lp::Log::Error("LoadLifestyles: the server's rows are not used");
    if (!Fill(CatalogueCache::ReadBuiltInArray<ResponseLifestylesModel::Data>(_mockAllLifestylesData)))
        lp::Log::Error("LoadLifestyles: the built-in copy is not used");
    return false;
}

bool LoadLifestyles::Fill(const std::vector<ResponseLifestylesModel::Data>& rows) {
    // Ids are checked before the table is cleared, so a repeated id or an empty list leaves the
    // old contents in place.
    std::set<int> ids;
    for (const auto& row : rows)
        if (!ids.insert(row.lifestyle_id).second) {
            lp::Log::Error("LoadLifestyles: lifestyle_id " + std::to_string(row.lifestyle_id) + " repeats");
            return false;
        }
    if (rows.empty()) return false;
    auto& table = LifeStylesDictionary::Instance().AllLifestylesDictionary;
    table.Clear();
    for (const auto& row : rows) table.Set(row.lifestyle_id, row);
    return true;
}
