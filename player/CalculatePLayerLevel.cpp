/*
 * Compares experience with the threshold in the next level's row, performs the level step and
 * describes progress for display. Experience is counted within the current level, because each
 * step subtracts the threshold it passed. The CalculateLevel without arguments changes the shared
 * player assets; the other methods only read, and work from the row pair given by
 * GetCurrentAndNextLevel.
 */
#include "player/CalculatePLayerLevel.h"

#include <exception>
#include <string>

#include "platform/services/Log.h"
#include "platform/time/Routine.h"
#include "player/AssetArithmetic.h"
#include "player/LevelDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"

std::pair<const CharacterLevelModel::Data*, const CharacterLevelModel::Data*>
CalculatePLayerLevel::GetCurrentAndNextLevel(int level, double /*exp*/) {
    // At insists on the current level, while Find may come back empty for the next one. The
    // pointers returned lead into the shared table, so they must not outlive its rows.
    const auto& table = LevelDirectory::Instance().CharacterLevelLevelData;
    const auto* current = &table.At(level);
    const auto* next = table.Find(level + 1);
    return {current, next != nullptr ? next : current};
}

bool CalculatePLayerLevel::CheckUpLevel() {
    const auto& assets = PlayerAssetManagement::Instance();
    const auto [current, next] = GetCurrentAndNextLevel(assets.PlayerLevel, assets.PlayerExperience);
    // Equal pointers mean the top level. Without that test a top-level player would be measured
    // against their own row and sent on to a level that does not exist. Reaching the threshold
    // exactly is enough.
    return next != current && assets.PlayerExperience >= next->character_experience;
}

int CalculatePLayerLevel::CalculateLevel() {
    auto& assets = PlayerAssetManagement::Instance();
    const int level = assets.PlayerLevel;
    if (!CheckUpLevel()) return assets.PlayerLevel;

    // This lookup relies on CheckUpLevel having just found the row of level + 1.
    const int threshold =
        LevelDirectory::Instance().CharacterLevelLevelData.At(level + 1).character_experience;
    // With a threshold of 100, a player at level 3 with 130 experience becomes level 4 with 30. If
    // the remainder also covers the following threshold, that step waits for another call.
    assets.PlayerExperience -= threshold;
    PlayerAssetManagement::ReportExperienceToServer(-static_cast<double>(threshold));
    // The level rises before the save, so the stored record never holds the reduced experience
    // with the old level.
    assets.PlayerLevel = level + 1;
    assets.UpdateDataInFile(false);
    assets.IsChangesExpModel = true;

    // The new level is already saved at this point, so a panel that fails to open cannot undo it
    // or hold up the steps below.
    if (OpenNewLevelPanel::Instance) {
        try {
            OpenNewLevelPanel::Instance->OpenPanel();
        } catch (const std::exception&) {
            // A scene without its level-up panel shows none.
        }
    }
    lp::ProcessRoutines::Start(assets.UpdatePlayerLvl());
    if (!PlayerLinks::Get().UpNewLevel()) lp::Log::Info("Level-up: no master-class loader in this scene");
    if (!PlayerLinks::Get().UpdateQuestsRender()) lp::Log::Info("Level-up: no quest panel in this scene");
    return assets.PlayerLevel;
}

CalculatePLayerLevel::AllDataLevel CalculatePLayerLevel::CalculateLevel(int playerLevel,
                                                                        double playerExperience) {
    const auto [current, next] = GetCurrentAndNextLevel(playerLevel, playerExperience);
    AllDataLevel data;
    data.LevelPlayer = current->character_level_id;
    // 50 experience toward a threshold of 200 gives 0.25. The share is not clamped, so it exceeds
    // 1 while a level-up is still pending.
    data.FullingLevel = next == current ? 1.0f
                                        : static_cast<float>(playerExperience) /
                                              static_cast<float>(next->character_experience);
    // Shown as a whole number, while the share above uses the experience with its fraction.
    data.CurrentExpPlayer = static_cast<float>(AssetArithmetic::TruncateToInt(playerExperience));
    data.ExpInNewLevel = static_cast<float>(next->character_experience);
    return data;
}

CalculatePLayerLevel::AllDataLevel CalculatePLayerLevel::GetFullLevel() {
    const auto& assets = PlayerAssetManagement::Instance();
    return CalculateLevel(assets.PlayerLevel, assets.PlayerExperience);
}

CalculatePLayerLevel::AllDataLevel CalculatePLayerLevel::CalculateOtherPlayerLevel(int playerLevel,
                                                                                   double playerExperience) {
    return CalculateLevel(playerLevel, playerExperience);
}
