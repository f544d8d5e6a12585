// Loads the character level table when its scene opens: the server's table, else the cache file,
// else the built-in copy set by the scene.
#pragma once

#include <string>

#include "core/BaseGetDataServerAndClient.h"
#include "core/CatalogueCache.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class LoadCharacterLevel : public lp::Component, public BaseGetDataServerAndClient {
 public:
    // The built-in copy of the level table (an Items wrapper under the assets folder), set by
    // the scene.
    std::string _mockCharacterLevel;
    const std::string _pathNewMData = CacheFiles::CharacterLevel.path;

    bool IsStart() const override { return _isStart; }
    void IsStart(bool value) override { _isStart = value; }
    bool IsSaveData() const override { return _isSaveData; }
    void IsSaveData(bool value) override { _isSaveData = value; }

    void Start() override;

    // The table from the cache file, or from the built-in copy, which then becomes the cache.
    void LoadMockCharacterLevelData();
    // The table from the server; on any failure the local copy.
    lp::Task<void> LoadServerCharacterLevelData();
    void GetAllCharacterLevelData();
    void EntryServer() override { GetAllCharacterLevelData(); }
    void EntryLocal() override;

 private:
    bool _isStart = false;
    bool _isSaveData = false;
};
