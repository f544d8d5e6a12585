/*
 * Fills the per-character catalogue tables of master-class levels, from server answers or from
 * cache files. The start-up load requests the level bands one after another, and each accepted
 * answer is merged into the current character's table by mclass_level_id. If no band brings rows,
 * the files of all three characters are loaded; otherwise files fill only the tables that do not
 * exist yet. The cache file is rewritten only when every band was accepted, while the refresh
 * after a level-up changes memory alone.
 */
#include "development/MClassLoad.h"

#include <exception>
#include <string>

#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

// Neighbouring bands share their edge, so a level of 15 belongs to two of them. A row that comes
// back for both is stored once, since the tables are keyed by mclass_level_id.
std::vector<GetDataLevel::SaveMClass> GetDataLevel::GetLevelMockData() {
    return {{1, 15}, {15, 30}, {30, -1}};
}

std::vector<GetDataLevel::SaveMClass> GetDataLevel::GetLevelForRequests() {
    std::vector<SaveMClass> bands;
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    // Level 14 gives only the first band, level 15 the first two, level 30 all three.
    for (const SaveMClass& band : GetLevelMockData())
        if (band.Character_level_id_from <= level) bands.push_back(band);
    return bands;
}

void MClassLoad::Awake() {
    if (Instance && Instance.get() != this) lp::Destroy(Instance->gameObject());
    Instance = this;
}

void MClassLoad::Start() { lp::Spawn(NewGetMClassInServer()); }

void MClassLoad::OnDestroy() {
    // When a newer loader has already taken Instance, the older one's destruction must not clear
    // it.
    if (Instance.get() == this) Instance.reset();
}

lp::Task<std::optional<MClassCharModel>> MClassLoad::GetMClass(int character_level_id_from,
                                                               int character_level_id_to) {
    // Read once before the request, so the rows go to the character they were asked for even if
    // the stored id changes during the wait.
    const int character = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    std::optional<MClassCharModel> answer;
    try {
        HttpClient client;
        if (character_level_id_to == -1)
            answer = co_await client.GetMClassesAvailableToCharacter(character, character_level_id_from);
        else
            answer = co_await client.GetMClassesAvailableToCharacter(character, character_level_id_from,
                                                                     character_level_id_to);
        if (!answer) {
            lp::Log::Info("GetMClass: no answer for the band from " +
                          std::to_string(character_level_id_from));
        } else if (answer->status == 1 && !answer->data.empty()) {
            // Called only with rows, because it creates the character's table, and
            // NewGetMClassInServer takes an existing table as a sign that no file is needed.
            AddDictionaryMClassData(answer->data, character);
        }
    } catch (const std::exception& error) {
        lp::Log::Info(std::string("GetMClass: ") + error.what());
    }
    co_return answer;
}

void MClassLoad::AddDictionaryMClassData(const std::vector<MClassCharModel::Data>& responseData,
                                         int playerCharacterId) {
    // Merges instead of replacing: the bands arrive separately, and each must leave the rows of
    // the others in place.
    auto& table = MClassCharacterIdDirectory::Instance().MClassCharacterId[playerCharacterId];
    for (const auto& row : responseData) table.Set(row.mclass_level_id, row);
}

lp::Task<void> MClassLoad::NewGetMClassInServer() {
    auto& directory = MClassCharacterIdDirectory::Instance();
    const int character = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    bool served = false;
    bool everyBandAccepted = true;
    // Rows, a refusal, then rows again give served true and everyBandAccepted false: memory gets
    // both sets of rows, the file stays. An accepted band without rows does not prevent the file
    // from being written.
    for (const auto& band : GetDataLevel::GetLevelMockData()) {
        try {
            auto answer = co_await GetMClass(band.Character_level_id_from, band.Character_level_id_to);
            // Only rows of the current character count as served: a refusal or an empty answer
            // must not stand in for the cache files.
            if (answer && answer->status == 1 && !answer->data.empty()) served = true;
            if (!answer || answer->status != 1) everyBandAccepted = false;
        } catch (const std::exception& error) {
            everyBandAccepted = false;
            lp::Log::Error(std::string("NewGetMClassInServer: ") + error.what());
        }
    }
    if (!served) {
        LoadMockMClassCharacterId();
        co_return;
    }
    // A partial answer stays in memory but does not replace the cache file.
    if (everyBandAccepted) {
        const CacheFile* file = GetPath(character);
        const auto* table = directory.GetMClassCurrentCharacterId();
        if (file != nullptr && table != nullptr) {
            std::vector<MClassCharModel::Data> rows;
            for (const auto& [id, row] : *table) rows.push_back(row);
            CatalogueCache::Write(*file, rows);
        }
    }
    // The other characters' tables come from their files when no load has made them yet.
    for (int other : {KeyCharacterId2, KeyCharacterId3, KeyCharacterId4}) {
        // SkillCharIdDir replaces a whole table, so this test keeps the rows just received for the
        // current character.
        if (directory.MClassCharacterId.count(other) == 0)
            if (const CacheFile* file = GetPath(other)) SkillCharIdDir(*file, other);
    }
}

void MClassLoad::UpNewLevel() {
    lp::Spawn([]() -> lp::Task<void> {
        for (const auto& band : GetDataLevel::GetLevelForRequests()) {
            try {
                co_await GetMClass(band.Character_level_id_from, band.Character_level_id_to);
            } catch (const std::exception& error) {
                lp::Log::Error(std::string("UpNewLevel: ") + error.what());
            }
        }
    }());
}

// Each file is tried on its own; a failed one is logged and does not stop the next.
void MClassLoad::LoadMockMClassCharacterId() {
    SkillCharIdDir(CacheFiles::MasterClassCharacter2, KeyCharacterId2);
    SkillCharIdDir(CacheFiles::MasterClassCharacter3, KeyCharacterId3);
    SkillCharIdDir(CacheFiles::MasterClassCharacter4, KeyCharacterId4);
}

bool MClassLoad::SkillCharIdDir(const CacheFile& mockSkillCharacterId, int keyCharacterId) {
    const auto rows = CatalogueCache::Read<MClassCharModel::Data>(mockSkillCharacterId);
    if (rows.empty()) {
        lp::Log::Error("MClassLoad: no master classes of character " + std::to_string(keyCharacterId));
        return false;
    }
    // Built aside and moved in at the end, so a repeated id found halfway leaves no half-filled
    // table behind.
    OrderedDictionary<int, MClassCharModel::Data> table;
    for (const auto& row : rows) {
        if (table.Contains(row.mclass_level_id)) {
            lp::Log::Error("MClassLoad: mclass_level_id " + std::to_string(row.mclass_level_id) +
                           " twice in " + mockSkillCharacterId.path);
            return false;
        }
        table.Set(row.mclass_level_id, row);
    }
    MClassCharacterIdDirectory::Instance().MClassCharacterId[keyCharacterId] = std::move(table);
    return true;
}

const CacheFile* MClassLoad::GetPath(int keyId) {
    const CacheFile* file = CacheFiles::MasterClassOfCharacter(keyId);
    if (file == nullptr) lp::Log::Error("Not Find CharacterId");
    return file;
}
