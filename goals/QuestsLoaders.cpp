/*
 * Fills the three tables of QuestsDirectory. Each Start spawns its Load without waiting, and Load
 * hands the catalogue request and its Fill to the shared cache loader. Each Fill empties its table
 * first, so a reload replaces the rows instead of adding to them.
 */
#include "goals/QuestsLoaders.h"

#include <stdexcept>
#include <string>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "goals/QuestsDirectory.h"
#include "platform/time/Spawn.h"

namespace {

template <class Row, class Table>
void FillById(Table& table, const std::vector<Row>& rows, int Row::*id, const char* what) {
    table.Clear();
    for (const Row& row : rows) {
        // Tested before Set, so a repeated id raises instead of passing unnoticed; the member
        // pointer names the id field to compare.
        if (table.Contains(row.*id))
            throw std::runtime_error(std::string(what) + " " + std::to_string(row.*id) + " twice");
        table.Set(row.*id, row);
    }
}

}  // namespace

void QuestLoadType::Start() { lp::Spawn(Load()); }

lp::Task<void> QuestLoadType::Load() {
    co_await CatalogueCache::Load(CacheFiles::QuestType, HttpClient().GetQuestTypes(), Fill);
}

void QuestLoadType::Fill(const std::vector<QuestTypesModel::Data>& rows) {
    FillById(QuestsDirectory::Instance().QuestTypesData, rows, &QuestTypesModel::Data::quest_type_id,
             "quest_type_id");
}

void QuestsLoad::Start() { lp::Spawn(Load()); }

lp::Task<void> QuestsLoad::Load() {
    co_await CatalogueCache::Load(CacheFiles::Quests, HttpClient().GetQuests(), Fill);
}

void QuestsLoad::Fill(const std::vector<QuestsModel::Data>& rows) {
    FillById(QuestsDirectory::Instance().QuestsData, rows, &QuestsModel::Data::quest_id, "quest_id");
}

void QuestsLoadReward::Start() { lp::Spawn(Load()); }

lp::Task<void> QuestsLoadReward::Load() {
    co_await CatalogueCache::Load(CacheFiles::QuestsReward, HttpClient().GetQuestRewards(), Fill);
}

void QuestsLoadReward::Fill(const std::vector<QuestRewards::Data>& rows) {
    auto& table = QuestsDirectory::Instance().QuestRewardData;
    table.Clear();
    for (const QuestRewards::Data& row : rows) {
        // A repeated quest_id is normal here: rows for quests 7, 9, 7 give 7 a list of two and 9 a
        // list of one, with 7 first.
        if (auto* list = table.Find(row.quest_id))
            list->push_back(row);
        else
            table.Set(row.quest_id, {row});
    }
}
