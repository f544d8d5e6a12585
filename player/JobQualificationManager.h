// Keeper of the chosen qualification step of the job ladder.
#pragma once

class JobQualificationManager {
 public:
    static constexpr const char* SELECTED_QUALIFICATION = "Selected_Qualification";
    // The stored step, 0 when unset.
    static int GetQualificationStepLadder();
    static void SetQualificationStepLadder(int step_ladder);
};
