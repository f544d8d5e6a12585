// Loads the stored employment record into the employment slot when the home scene starts; the
// economy waits for its load mark before its first totals.
#pragma once

#include <string>

#include "core/BaseGetDataServerAndClient.h"
#include "platform/scene/Component.h"
#include "player/SaveWorkStruct.h"

class JPLoadUserHRRecords : public lp::Component, public BaseGetDataServerAndClient {
 public:
    // False while the start-up load runs, true afterwards (also when the stored record was bad).
    static inline bool isLoadUserData = false;

    void Start() override;

    bool IsStart() const override { return _isStart; }
    void IsStart(bool value) override { _isStart = value; }
    bool IsSaveData() const override { return _isSaveData; }
    void IsSaveData(bool value) override { _isSaveData = value; }
    // The same load as at start, without touching the mark.
    void EntryLocal() override;
    // The record comes from the server only at the player's start, not here.
    void EntryServer() override {}

 private:
    std::string _uid;
    SaveWorkStruct _saveWorkStruct;
    bool _isSaveData = false;
    bool _isStart = false;
};
