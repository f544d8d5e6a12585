#pragma once
// The tutorial's one counter, kept for the process and stored as JSON under "StepsLearnGameData":
// how often the study button of the tutorial's master class was tapped.

#include "platform/services/JsonRecord.h"

struct FieldsStepsLearnGame {
    int _countClickStudyBtn = 0;

    LP_JSON_RECORD(FieldsStepsLearnGame, _countClickStudyBtn)
};

class StepsLearnGame {
 public:
    static StepsLearnGame& Instance();

    FieldsStepsLearnGame fields;

    // Replaces the fields with the stored ones; with nothing stored ("" or "{}") they start again,
    // an unreadable text keeps them (one log line).
    void GetfieldsStepsLearnGame();
    void SaveDataStepLearn() const;
};
