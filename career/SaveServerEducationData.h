// The education sync: 20 seconds after each (re)start and then every 30 seconds of play, resends
// the unconfirmed starts and completions and reports the running program's seconds.
#pragma once

#include <optional>
#include <string>

#include "career/GetAllUserEProgramFromMemory.h"
#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/UserEProgramsModel.h"
#include "platform/time/Routine.h"

namespace lp {
class Component;
}

class SaveServerEducationData {
 public:
    static constexpr double kFirstWait = 20.0;
    static constexpr double kInterval = 30.0;

    // (Re)starts the routine on the host; the one this worker started before is stopped.
    void StartUpdateToServerEProgram(lp::Component& host);
    void StopUpdate() { _updateCor.Stop(); }
    // One pass now; the routine's timing stays.
    void EmergencyUpdateServerEProgram() { UpdateEProgram(); }
    // A pass: nothing without a uid.
    void UpdateEProgram();
    // The three steps, each on its own (a step that fails is logged and the next still runs).
    void CheckDataUpdateServer();
    void SetStartUserTraining();
    void SetUserTrainingSecondsPassed();
    void SetCompleteUserTraining();
    // The running program: the last record with seconds left (the server may run two).
    std::optional<UserEProgramsModel::Data> GetLearningEducation() const;

    lp::Task<void> StartUserTraining(int eprogramId);
    lp::Task<void> CompleteUserTraining(int eprogramId);
    lp::Task<void> SetUserTrainingSecondsPassed(int eprogramId, int secondsPassed);
    static std::string GetUidPlayer();

 private:
    lp::Routine PlayerSetEProgramServer();

    HttpClient _httpClient;
    GetAllUserEProgramFromMemory _getAllUserEProgramFromMemory;
    lp::RoutineHandle _updateCor;
};
