/*
 * Gives each developer button one method, which goes through PlayerAssetManagement or edits the
 * education and level state directly. Targets that depend on the scene are tested first and passed
 * over when absent.
 */
#include "devtools/AddedAssetsPlayerButton.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "player/EducationDirectory.h"
#include "player/LevelDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"

namespace {
PlayerAssetManagement& Assets() { return PlayerAssetManagement::Instance(); }
}  // namespace

void AddedAssetsPlayerButton::Dissmicaljob() {
    if (_decButtonsEvent) _decButtonsEvent();
}

void AddedAssetsPlayerButton::AddPLayerHealth() {
    // The argument is the missing amount, not the target: at health 40 it passes 60.
    Assets().SetHealth(static_cast<float>(100 - static_cast<int>(Assets().PlayerHealth)), true);
}

void AddedAssetsPlayerButton::OpenIQScene() {
    if (_iqScene) _iqScene->OpenIQPanel();
}

void AddedAssetsPlayerButton::SetExpPlayer() {
    const auto* next = LevelDirectory::Instance().CharacterLevelLevelData.Find(Assets().PlayerLevel + 1);
    if (next == nullptr) {
        lp::Log::Info("SetExpPlayer: no level after " + std::to_string(Assets().PlayerLevel));
        return;
    }
    // When the next level's record asks for 500, this adds 250.
    Assets().AddExperience(next->character_experience / 2, true, false);
}

void AddedAssetsPlayerButton::AddExpPlayer() { Assets().AddExperience(100, true, false); }

void AddedAssetsPlayerButton::FastLearnEducation() {
    Assets().AddExperience(20000, true, false);
    auto& programs = EducationDirectory::Instance().UserEducationData;
    if (!programs) return;
    for (auto& [id, program] : *programs) {
        // Unfinished programs are passed over, and the return below leaves any later finished
        // program as it is.
        if (!program.is_training_end()) continue;
        program.training_end.clear();
        program.acceleration_count = 10;
        program.training_seconds = 15;
        return;
    }
}

void AddedAssetsPlayerButton::SkipEducationBtn() {
    if (_layerEducation) _layerEducation->SetActive(false);
    // Stored even when the scene has no tutorial layer to hide.
    PlayerPrefsSafe::SetString("MemoryLastStep", "finish");
}

void AddedAssetsPlayerButton::AddPlayerLevel() {
    // Raised before the panel opens, so a panel that reads PlayerLevel finds the new value.
    Assets().PlayerLevel += 1;
    if (OpenNewLevelPanel::Instance) OpenNewLevelPanel::Instance->OpenPanel();
}
