#pragma once
// The study logic of master-class levels: the checks before a study, the local start, the
// fast-learning price and finishing a level at once for diamonds. Made with the panel (and the
// profile), it refreshes them after a change; the progress panel makes one without them.

#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

class MClassOpenPanel;
class PPPlayerEvents;

class MasterClassLogicBtn {
 public:
    MasterClassLogicBtn() = default;
    MasterClassLogicBtn(lp::Ref<MClassOpenPanel> panel, lp::Ref<PPPlayerEvents> profile);

    // Whether the level may be studied now: it is in the current character's catalogue, has no
    // record yet, no other level runs, its previous level is finished and the player's level
    // reaches it. A refusal is logged.
    static bool CanStudy(int masterClassId);
    // Records the level as begun now, saves, and queues its start as not sent; false (and
    // nothing changes) when the level is unknown or already has a record.
    static bool StartStudy(int masterClassId);
    static int GetPriceDiamondsFastLearned(int masterClassId);

    // The study button: the checks, the local start, the refresh and the start report.
    void Study(int masterClassId);
    // Finishes the level at once for its price; does nothing for a finished level.
    void FastLearned(int masterClassId);
    void UpdateUIData() const;

 private:
    static lp::Task<void> ReportStart(int masterClassId);
    static lp::Task<void> ReportFastLearned(int masterClassId, bool wasStarted);
    // Ends the record now: experience, save, end queued, economy recomputed.
    static void EndLevel(int masterClassId);

    lp::Ref<MClassOpenPanel> _mClassOpenPanel;
    lp::Ref<PPPlayerEvents> _ppPlayerEvents;
    bool _isUiUpdateLogic = false;
};
