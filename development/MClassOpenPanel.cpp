#include "development/MClassOpenPanel.h"

#include <string>

#include "platform/services/Log.h"
#include "player/MClassCharacterIdDirectory.h"

PlayerActive MClassOpenPanel::GetMaxCategoryMClass(int lifestyle_id) {
    PlayerActive sum;
    for (const auto& [id, training] : MClassCharacterIdDirectory::Instance().UserMasterClass) {
        if (training.lifestyle_id != lifestyle_id || !training.is_training_end()) continue;
        sum.Money += training.money;
        sum.Health += training.health;
        sum.FreeTime += training.free_time;
    }
    return sum;
}

void MClassOpenPanel::OpenMasterClass(int mclass_level_id, bool isLearn) {
    lp::Log::Info("OpenMasterClass(" + std::to_string(mclass_level_id) + (isLearn ? ", learn" : "") +
                  "): MasterClassPanel is not in this build");
}
