/*
 * Fills SkillDirectory with skill tables, taking the server's rows if usable and the cached ones
 * otherwise. Start launches Load without waiting; Load asks the server and hands the result, or
 * none after an exception, to Apply, which picks the source and lets Fill check and store the
 * rows.
 */
#include "development/SkillLoad.h"

#include <exception>
#include <set>
#include <string>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "development/SkillDirectory.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/PlayerConst.h"

void SkillLoad::Start() { lp::Spawn(Load()); }

lp::Task<void> SkillLoad::Load() {
    // Read once before the wait, so the answer is filed under the character it was asked for even
    // if the stored id changes meanwhile.
    const int characterId = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    std::optional<SkillModel> answer;
    try {
        answer = co_await HttpClient().GetLifestylesAvailableToCharacter(characterId);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("SkillLoad: ") + error.what());
    }
    Apply(characterId, answer);
}

bool SkillLoad::Apply(int characterId, const std::optional<SkillModel>& answer) {
    const CacheFile* file = CacheFiles::SkillOfCharacter(characterId);
    // Fill comes last because it changes the directory; the tests before it must pass first.
    if (answer && answer->status == 1 && !answer->data.empty() && file && Fill(characterId, answer->data)) {
        // A failed cache write is just logged: the directory already holds the new rows.
        try {
            CatalogueCache::Write(*file, answer->data);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("SkillLoad: the cache file is not written: ") + error.what());
        }
        return true;
    }
    if (!file) lp::Log::Error("Not Find CharacterId");
    for (int id : {KeyCharacterId2, KeyCharacterId3, KeyCharacterId4}) {
        // Each character has its own try, so one unreadable file does not stop the others.
        try {
            if (!Fill(id, CatalogueCache::Read<SkillModel::Data>(*CacheFiles::SkillOfCharacter(id))))
                lp::Log::Error("SkillLoad: the skills of character " + std::to_string(id) + " are not read");
        } catch (const std::exception& error) {
            lp::Log::Error("SkillLoad: character " + std::to_string(id) + ": " + error.what());
        }
    }
    return false;
}

bool SkillLoad::Fill(int characterId, const std::vector<SkillModel::Data>& rows) {
    if (rows.empty()) return false;
    std::set<int> ids;
    // Built aside and moved in at the end, so ids 3, 5, 3 are refused at the second 3 with the old
    // table intact.
    OrderedDictionary<int, SkillModel::Data> table;
    for (const auto& row : rows) {
        if (!ids.insert(row.lifestyle_id).second) {
            lp::Log::Error("SkillLoad: lifestyle_id " + std::to_string(row.lifestyle_id) + " repeats");
            return false;
        }
        table.Set(row.lifestyle_id, row);
    }
    SkillDirectory::Instance().SkillData[characterId] = std::move(table);
    return true;
}
