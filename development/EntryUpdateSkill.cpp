/*
 * Runs two independent loops for the skill trainings: a completion check started by the per-second
 * ticker, and a resend routine started once in Start. CheckEnd first collects the due ids from the
 * shared TrainingUserSkill, then ends them one at a time: local state, save, queue entry, panels
 * and sound, then the server report.
 */
#include "development/EntryUpdateSkill.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/HttpClient.h"
#include "core/SoundConst.h"
#include "core/models/MClassCharModel.h"
#include "development/OpenSkillPanel.h"
#include "development/SkillClock.h"
#include "development/SkillLoadUser.h"
#include "development/SkillSaveServerUser.h"
#include "development/SkillSaveSystemLocal.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/LifeStylesDictionary.h"

void EntryUpdateSkill::Start() {
    _second.Start();
    StartRoutine(ResendCycle());
}

void EntryUpdateSkill::FixedUpdate() {
    if (_second.Tick()) lp::Spawn(CheckEnd());
}

lp::Routine EntryUpdateSkill::ResendCycle() {
    while (true) {
        co_await lp::WaitForSeconds(kResendSeconds);
        _controllerToRegServer.CheckDataUpdateServer();
    }
}

lp::Task<void> EntryUpdateSkill::CheckEnd() {
    if (!SkillLoadUser::IsLoadingData) co_return;
    auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    if (trainings.Empty()) co_return;
    // The ids first: the walk waits for the server between trainings.
    std::vector<int> due;
    for (const auto& [id, training] : trainings) {
        const auto remaining = SkillClock::RemainingSeconds(training);
        // Exactly zero seconds left counts as due; a training without a readable remaining time is
        // skipped.
        if (remaining && *remaining <= 0) due.push_back(id);
    }
    // Copied into the coroutine's frame, so the loop reads no member of this component after a
    // wait.
    const lp::Ref<OpenSkillPanel> skillPanel = _openSkillPanel;
    for (int id : due) {
        SkillTraningModel::Data* training = trainings.Find(id);
        // Looked up again for each id: during an earlier wait the training may have been removed,
        // or ended by another check that started meanwhile.
        if (!training || training->is_training_end()) continue;
        training->EndTraining();
        SkillSaveSystemLocal::SaveData();
        // Queued as unconfirmed before the request, so a failed report leaves the entry with
        // false.
        SkillSaveServerUser::Instance().ChangesSaveEndSkill(id, false);
        if (skillPanel) skillPanel->UpdateDataInCategory();
        if (RenderMasterClasses) RenderMasterClasses();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_UPGRADE);
        try {
            const MClassCharModel answer = co_await HttpClient().CompleteUserSkill(id);
            if (answer.status == 1) {
                lp::Log::Info("Окончание обучение на сервере!");
                SkillSaveServerUser::Instance().ChangesSaveEndSkill(id, true);
            }
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("EntryUpdateSkill: completeUserSkill: ") + error.what());
            // A failed request stops the walk. The due trainings after this one are not yet ended,
            // so a later check collects them again.
            co_return;
        }
    }
}
