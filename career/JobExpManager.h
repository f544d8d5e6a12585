// The profession experience of the home scene: records each minute's gain, reports it to the
// server with retries, sends what stayed unconfirmed again when the scene starts, fetches the
// confirmed total of the job's profession and refreshes the job panel's experience texts.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "player/SaveExp.h"
#include "player/SaveExpStruct.h"

// A part of the job panel that shows the profession experience.
class IUpdateExpInJob : public lp::Component {
 public:
    virtual void ChangesExpProfession() = 0;
};

class JobExpManager;

// The server side of the experience: reports, fetches and the start-up resend, as routines
// hosted by the manager (they end with it).
class JobProfessionGetExpInServer {
 public:
    static constexpr int kMaxTries = 3;
    static constexpr double kRetrySeconds = 20.0;

    explicit JobProfessionGetExpInServer(JobExpManager* host) : _host(host) {}

    // Reports one pending gain; on status 1 it moves into the confirmed total.
    lp::Routine RequestServerExp(SaveExp gain);
    // Fetches the confirmed total of the profession; it replaces the stored one.
    lp::Routine GetExpInServer(int professionId);
    // Sends the pending gains again, summed per profession; what is refused stays pending, beside
    // the gains made meanwhile.
    lp::Routine SendNotSavedExp();

    // Takes in the server's total of a profession. A report whose answer was lost may have been
    // counted there all the same: what the total holds beyond the confirmed one is taken off the
    // pending gains no report is under way for, so that they are not counted twice.
    void TakeServerTotal(int professionId, int serverTotal);

 private:
    // The pending gains that are not under way, as indexes into the directory's list.
    std::vector<std::size_t> IdleGains(int professionId) const;
    void EndReport(const SaveExp& gain);

    JobExpManager* _host;
    // The gains whose report routine runs (sent, awaiting an answer or a retry).
    std::vector<SaveExp> _underWay;
};

class JobExpManager : public lp::Component {
 public:
    // The live copy; a newer copy removes the older.
    static inline JobExpManager* Instanse = nullptr;

    lp::Ref<IUpdateExpInJob> _jobRenderHeaderQualifications;
    lp::Ref<IUpdateExpInJob> _jobRenderQualifications;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // A gain earned by work: pending at once, reported, shown.
    virtual void AddExpProfession(int professionId, int amount);
    // A gain the server booked itself: straight into the confirmed total.
    void AddExpNotServer(int professionId, int amount);
    // Refreshes the shown experience; first asks the server for the total when told to.
    void UpdateExpInVacancy(bool isRequestDataServer);

    // Loads the confirmed totals stored under "save_exp_in_server" into the directory.
    static void LoadServerTotals();
    // Stores the directory's confirmed totals and pending gains.
    static void SaveServerTotals();
    void SavePending() const;

 private:
    lp::Routine StartUp();

    JobProfessionGetExpInServer _worker{this};
    SaveExpStruct _saveExpStruct;
};
