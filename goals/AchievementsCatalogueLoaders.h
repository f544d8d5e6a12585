// The two achievement catalogues' loaders, scene components that load each time their scene
// starts: the server's rows, else the cache file, else the built-in copy. Each then runs the
// completion check that depends on its catalogue.
#pragma once

#include <vector>

#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class LoadGetAllAchievements : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> LoadAllAchievements();
    // The fallback alone: the cache file or the built-in copy.
    static void LoadMockAllAchievements();
    // Replaces the catalogue with the rows; raises on no rows or a repeated id, leaving it as it was.
    static void Fill(const std::vector<AchievementsModel::Data>& rows);
};

class AchievementsLoadACountStages : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> LoadACountStages();
    static void LoadMockACountStages();
    static void Fill(const std::vector<ACountStagesModel::Data>& rows);
};
