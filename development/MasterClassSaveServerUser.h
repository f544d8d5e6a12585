#pragma once
// The two pending-report queues of master classes: the starts and the ends of levels, one mark
// per level, true once the server accepted that report. An accepted end also runs the quest check
// for a "take master class" target.

#include "core/models/MCTrainingModel.h"
#include "development/ReportLedger.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerLinks.h"

class MasterClassSaveServerUser {
 public:
    using Ledger = ReportLedger<MCTrainingModel::Data, &MCTrainingModel::Data::mclass_level_id>;

    static constexpr const char* MASTER_C_KEY_SET_START_USER =
        MClassCharacterIdDirectory::MASTER_C_KEY_SET_START_USER;
    static constexpr const char* MASTER_C_KEY_SET_END_USER =
        MClassCharacterIdDirectory::MASTER_C_KEY_SET_END_USER;

    static MasterClassSaveServerUser& Instance() {
        static MasterClassSaveServerUser instance;
        return instance;
    }

    const Ledger& Starts() const { return _starts; }
    const Ledger& Ends() const { return _ends; }

    void ChangesSaveMClas(int mclass_level_id, bool isRequestServer) const {
        _starts.Mark(mclass_level_id, isRequestServer);
    }
    void ChangesSaveEndMClass(int mclass_level_id, bool isRequestServer) const {
        _ends.Mark(mclass_level_id, isRequestServer);
        if (isRequestServer) PlayerLinks::Get().CheckTakeMasterClass(mclass_level_id);
    }
    void ClearSaveLogic() const {
        _starts.Clear();
        _ends.Clear();
    }

 private:
    Ledger _starts{MASTER_C_KEY_SET_START_USER};
    Ledger _ends{MASTER_C_KEY_SET_END_USER};
};
