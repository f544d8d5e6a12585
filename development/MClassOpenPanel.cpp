#include "development/MClassOpenPanel.h"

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
