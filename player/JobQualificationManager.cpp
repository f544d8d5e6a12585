#include "player/JobQualificationManager.h"

#include "core/PlayerPrefsSafe.h"

int JobQualificationManager::GetQualificationStepLadder() {
    return PlayerPrefsSafe::GetInt(SELECTED_QUALIFICATION);
}

void JobQualificationManager::SetQualificationStepLadder(int step_ladder) {
    PlayerPrefsSafe::SetInt(SELECTED_QUALIFICATION, step_ladder);
}
