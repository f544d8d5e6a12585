// The three quest catalogues' loaders, scene components that load each time their scene starts:
// the server's rows (then written to the cache file), else the cache file, else the built-in copy.
#pragma once

#include <vector>

#include "core/models/QuestRewards.h"
#include "core/models/QuestTypesModel.h"
#include "core/models/QuestsModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class QuestLoadType : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> Load();
    // Replaces the table with the rows; raises on a repeated id (the table then holds the rows
    // before it).
    static void Fill(const std::vector<QuestTypesModel::Data>& rows);
};

class QuestsLoad : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> Load();
    static void Fill(const std::vector<QuestsModel::Data>& rows);
};

class QuestsLoadReward : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> Load();
    // Groups the rows by quest_id, each list in row order.
    static void Fill(const std::vector<QuestRewards::Data>& rows);
};
