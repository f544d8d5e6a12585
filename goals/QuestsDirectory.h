// The process-wide quest catalogues: quests and quest types by id, and each quest's reward items
// in row order. Each table is walked in the order its rows came in; account exit keeps them.
#pragma once

#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/QuestRewards.h"
#include "core/models/QuestTypesModel.h"
#include "core/models/QuestsModel.h"

class QuestsDirectory {
 public:
    static QuestsDirectory& Instance() {
        static QuestsDirectory instance;
        return instance;
    }

    OrderedDictionary<int, QuestsModel::Data> QuestsData;
    OrderedDictionary<int, QuestTypesModel::Data> QuestTypesData;
    OrderedDictionary<int, std::vector<QuestRewards::Data>> QuestRewardData;
};
