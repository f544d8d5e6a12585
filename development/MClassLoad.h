// The master-class catalogue loader of the open scene: at scene start it asks the server for the
// current character's levels band by band (falling back to the three characters' cache files and
// built-in copies), and after a level-up it asks again for the bands the new level reaches.
#pragma once

#include <optional>
#include <vector>

#include "core/CatalogueCache.h"
#include "core/models/MClassCharModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

// The player-level bands by which the catalogue is requested.
struct GetDataLevel {
    struct SaveMClass {
        int Character_level_id_from = 0;
        int Character_level_id_to = -1;  // -1: no upper bound
    };
    // 1-15, 15-30, 30 and above, in that order.
    static std::vector<SaveMClass> GetLevelMockData();
    // The bands whose lower bound is not above the player's level.
    static std::vector<SaveMClass> GetLevelForRequests();
};

class MClassLoad : public lp::Component {
 public:
    static constexpr int KeyCharacterId2 = 2;
    static constexpr int KeyCharacterId3 = 3;
    static constexpr int KeyCharacterId4 = 4;

    // The loader of the open scene; a newer loader destroys the object of the older one.
    static inline lp::Ref<MClassLoad> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One band for the current character; rows of an accepted answer go into its table.
    static lp::Task<std::optional<MClassCharModel>> GetMClass(int character_level_id_from,
                                                              int character_level_id_to);
    static void AddDictionaryMClassData(const std::vector<MClassCharModel::Data>& responseData,
                                        int playerCharacterId);
    // The full load: the server's bands, else the cache files.
    static lp::Task<void> NewGetMClassInServer();
    // The refresh after a level-up: returns at once, merges in the background.
    void UpNewLevel();
    static void LoadMockMClassCharacterId();
    // One character's cache file (written from its built-in copy when missing) replaces its table;
    // an unreadable file or a repeated id keeps the table as it was.
    static bool SkillCharIdDir(const CacheFile& mockSkillCharacterId, int keyCharacterId);
    // The cache file of a character; none (with one log line) for another id.
    static const CacheFile* GetPath(int keyId);
};
