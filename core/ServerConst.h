#pragma once
// Status codes of the game server's answers, as callers test them.

class ServerConst {
 public:
    static constexpr int STATUS_SUCCESS = 1;
    static constexpr int STATUS_FAIL = 0;
    static constexpr int STATUS_QUERY_ERROR = -1;
    static constexpr int STATUS_TASK_ACTIVATED = -2;
    static constexpr int STATUS_PLAYER_NOT_MONEY = -3;
    static constexpr int STATUS_VAC_ERR_NOT_FREE_TIME = -4;
    static constexpr int STATUS_TASK_IN_PROGRESS = -5;
    // Also "not enough diamonds" for a property purchase.
    static constexpr int STATUS_VAC_ERR_MORE_ONE_JOB = -5;
    static constexpr int STATUS_NOT_FIND_EDUCATION_PROGRAM = -6;
    static constexpr int STATUS_TASK_NOT_FOUND = -10;
    static constexpr int STATUS_VAC_ERR_PARAMS = -10;
    static constexpr int STATUS_TASK_PRESENT_RECEIVED = -11;
    static constexpr int STATUS_TASK_NOT_COMPLETED = -12;
    static constexpr int STATUS_TASK_NOT_EMPLOYED = -13;
    static constexpr int STATUS_VAC_ERR_NOT_EDUCATION_PROFESSION = -14;
    static constexpr int STATUS_NOT_PLAYER = -23;
    static constexpr int STATUS_IS_CHARACTER_ID = -27;
    static constexpr int STATUS_IS_END_QUESTS = -30;
    // Completing a skill or master-class training the server does not hold as started.
    static constexpr int STATUS_TRAINING_NOT_STARTED = -33;
    static constexpr int STATUS_NOT_RANDOM_EVENTS = -37;

    // Seconds between two repeated visit reports of the same screen.
    static constexpr int REGISTRATION_VISIT_DELAY = 60;
};
