// The education countdown's service side: what the account wipe asks of the player's programs.
#pragma once

class EducationLogic {
 public:
    static constexpr const char* KEY_SET_START_USER_PROGRAM = "KEY_SET_START_USER_PROGRAM";
    static constexpr const char* KEY_SET_END_USER_PROGRAM = "KEY_SET_END_USER_PROGRAM";
    static constexpr const char* PLAYER_SAVE_EDUCATION = "player_save_education";

    // Empties both pending-report queues, the stored programs and the player's programs.
    static void ClearUserData();
};
