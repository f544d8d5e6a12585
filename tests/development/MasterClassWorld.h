#pragma once
// A small world for the master-class tests: the kit world (engine, store, recording transport)
// with a manual device clock, in-memory files and the current character 2 (the kit world starts
// the directory, the load mark and the assets as a fresh process has them).

#include <memory>
#include <string>

#include "core/ConvertTime.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/MCTrainingModel.h"
#include "development/MCLoadUserData.h"
#include "development/MClassLoad.h"
#include "development/MClassOpenPanel.h"
#include "platform/services/IClock.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/Services.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "tests/core/KitWorld.h"

namespace mctest {

class MasterClassWorld {
 public:
    MasterClassWorld() {
        clock = std::make_shared<lp::ManualClock>();
        lp::Services::SetClock(clock);
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 2);
        PlayerPrefsSafe::SetString("Language", "en");
    }

    // The built-in catalogues of the three characters.
    void LoadCatalogues() { MClassLoad::LoadMockMClassCharacterId(); }

    // A record of a catalogue level of character 2, begun `secondsAgo` before now.
    MCTrainingModel::Data Begun(int id, double secondsAgo) {
        const auto& row = MClassCharacterIdDirectory::Instance().MClassCharacterId.at(2).At(id);
        MCTrainingModel::Data record;
        record.mclass_level_id = id;
        record.level = row.level;
        record.mclass_id = row.mclass_id;
        record.lifestyle_id = row.lifestyle_id;
        record.study_time = row.study_time;
        record.money = row.money;
        record.experience = row.experience;
        record.training_begin = ConvertTime::MomentText(clock->Now().AddSeconds(-secondsAgo));
        return record;
    }
    MCTrainingModel::Data Ended(int id) {
        auto record = Begun(id, 100000);
        record.training_end = ConvertTime::MomentText(clock->Now());
        return record;
    }
    void Put(const MCTrainingModel::Data& record) {
        MClassCharacterIdDirectory::Instance().UserMasterClass.Set(record.mclass_level_id, record);
    }

    kit::KitWorld kit;
    std::shared_ptr<lp::ManualClock> clock;
};

}  // namespace mctest
