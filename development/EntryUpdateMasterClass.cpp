/*
 * Ends due master-class levels from two clocks: FixedUpdate runs a completion check about once per
 * second of play, and the UpdateMc routine runs the resend pass. EndDueLevel works on the shared
 * MClassCharacterIdDirectory, and it needs both the user's loaded records and the catalogue before
 * it looks at any record. One check ends at most one level: it updates local state, saves it,
 * refreshes the panels and only then reports to the server. The end is queued as unconfirmed
 * before the request and confirmed after it.
 */
#include "development/EntryUpdateMasterClass.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/FeatureLinks.h"
#include "core/HttpClient.h"
#include "development/MCLoadUserData.h"
#include "development/MClassOpenPanel.h"
#include "development/MClassTime.h"
#include "development/MasterClassSaveServerUser.h"
#include "development/MasterClassSaveSystemLocal.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/AssetCalculation.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"

void EntryUpdateMasterClass::Awake() { _snackbarObject = lp::FindObject("SnackbarCanvas"); }

void EntryUpdateMasterClass::Start() {
    try {
        MCLoadUserData().LoadLocalUserData();
    } catch (const std::exception& error) {
        lp::Log::Info(std::string("EntryUpdateMasterClass: ") + error.what());
    }
    // Counting starts now: a scene opened late in a session does not run a check per second gone.
    _applicationAllTime = static_cast<int>(std::floor(lp::Time::time()));
    StartRoutine(UpdateMc());
}

// The counter moves by one instead of jumping to the current time, so after a stall each physics
// step makes up one missed check. With the counter at 12, a time of 13.02 runs a check and leaves
// 13.
void EntryUpdateMasterClass::FixedUpdate() {
    if (lp::Time::time() > _applicationAllTime + 1) {
        _applicationAllTime += 1;
        CheckEndTimeLearn();
    }
}

lp::Routine EntryUpdateMasterClass::UpdateMc() {
    while (_isGetMasterClass) {
        co_await lp::WaitForSeconds(kResendSeconds);
        _controllerToRegServer.CheckDataUpdateServer();
    }
}

// The reference is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
// while captures would go with the temporary lambda.
void EntryUpdateMasterClass::CheckEndTimeLearn() {
    lp::Spawn([](lp::Ref<EntryUpdateMasterClass> self) -> lp::Task<void> {
        if (self) co_await self->EndDueLevel();
    }(this));
}

lp::Task<int> EntryUpdateMasterClass::EndDueLevel() {
    if (!MCLoadUserData::IsLoadingData) co_return 0;
    auto& directory = MClassCharacterIdDirectory::Instance();
    const auto* catalogue = directory.GetMClassCurrentCharacterId();
    if (directory.UserMasterClass.Empty() || catalogue == nullptr || catalogue->Empty()) co_return 0;
    int ended = 0;
    try {
        for (auto& [id, record] : directory.UserMasterClass) {
            // Levels that are not started or already ended are passed over, which keeps a finished
            // level from giving its experience again.
            if (!record.is_training_begin() || record.is_training_end()) continue;
            if (MClassTime::IsPlaceholderBegin(record)) continue;
            const auto left = MClassTime::SecondsLeft(record);
            if (!left) throw std::runtime_error("unreadable training_begin of " + std::to_string(id));
            if (*left > 0) continue;
            ended = id;
            break;
        }
        if (ended == 0) co_return 0;
        if (lp::GameObject* snackbar = _snackbarObject.get())
            FeatureLinks::Get().OpenSnackbar(*snackbar, "", "mclass_end_learn", "MessagePanels");
        auto& record = directory.UserMasterClass.At(ended);
        // From here to the request nothing waits, so the end is saved and the experience given
        // before the next check can run.
        record.EndTraining();
        MasterClassSaveSystemLocal::SaveData();
        const auto& queues = MasterClassSaveServerUser::Instance();
        queues.ChangesSaveEndMClass(ended, false);
        const auto* row = catalogue->Find(ended);
        // The catalogue's experience comes first; the record's own value serves when the catalogue
        // has no row for this level.
        PlayerAssetManagement::Instance().AddExperience(row ? row->experience : record.experience, true,
                                                        false);
        if (AssetCalculation* economy = AssetCalculation::Instance())
            economy->UpdateActiveTotalCalculateRes();
        MClassOpenPanel::UpdateSkillPanelCategory();
        for (const auto& panel : {_mClassOpenPanel, _learnMClassOpenPanel})
            if (panel) panel->RenderMclassInOld();
        PPPlayerEvents::UpdateProfileInLocalData();
        const auto answer = co_await HttpClient().CompleteUserMClass(ended);
        // With any other status, or an exception, the queue entry stays as set with false above.
        if (answer.status == 1) {
            lp::Log::Info("Окончание обучение на сервере!");
            queues.ChangesSaveEndMClass(ended, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Info(std::string("CheckEndTimeLearn: ") + error.what());
    }
    // The id is returned even when the server request failed, because the level has already ended
    // locally.
    co_return ended;
}
