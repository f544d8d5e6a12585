// The records of profession experience: one gain, and one profession's total the server confirmed.
#pragma once

#include "platform/services/JsonRecord.h"

struct SaveExp {
    int professionId = 0;
    int experience = 0;
    // True only on the entries that stand for a confirmed total (SaveExpStruct::GetRenderData).
    bool IsSaveServer = false;

    LP_JSON_RECORD(SaveExp, professionId, experience, IsSaveServer)
};

struct ExpServerModel {
    int ProfessionId = 0;
    int ExpInServer = 0;

    LP_JSON_RECORD(ExpServerModel, ProfessionId, ExpInServer)
};
