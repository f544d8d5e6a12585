/*
 * Carries out the skill buttons: starting a training, finishing it for diamonds, and choosing the
 * active skill of a category. Each action checks its conditions, changes the shared
 * TrainingUserSkill table, saves it locally and notes the change in SkillSaveServerUser with
 * false. A spawned report then sends it to the server, and an answer of status 1 repeats the note
 * with true. The player's result therefore does not wait for the network, and a failed report does
 * not undo the local change.
 */
#include "development/LogicSkillBtn.h"

#include <exception>
#include <string>

#include "core/AudioManager.h"
#include "core/ConvertTime.h"
#include "core/HttpClient.h"
#include "core/ResourcePopupLinks.h"
#include "core/Snackbar.h"
#include "core/SoundConst.h"
#include "core/models/MClassCharModel.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/UserPropertyModel.h"
#include "development/OpenSkillPanel.h"
#include "development/PropertyFindUsing.h"
#include "development/SkillClock.h"
#include "development/SkillDirectory.h"
#include "development/SkillSaveServerUser.h"
#include "development/SkillSaveSystemLocal.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/LifeStylesDictionary.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"
#include "player/PreviewCalculationUserAssets.h"
#include "player/PreviewLifeStyle.h"
#include "player/PropertyDirectory.h"

namespace {

constexpr const char* kExceptionTable = "ExceptionError";

void ShowSnackbar(const std::string& key) {
    if (Snackbar* snackbar = Snackbar::Instance()) {
        snackbar->OpenSnackbar("", key, kExceptionTable);
    } else {
        lp::Log::Error("Не найдено окно уведомлений! " + key);
    }
}

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(name);
}

void Refresh(OpenSkillPanel* panel) {
    if (panel) panel->UpdateDataInCategory();
}

// Points into the shared table, so writes through it change the stored record; null when the skill
// was never started.
SkillTraningModel::Data* Training(int lifestyleId) {
    return LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId);
}

// The record must be ended before the save, or the local copy would still hold a training in
// progress.
void EndNow(SkillTraningModel::Data& training) {
    training.EndTraining();
    SkillSaveSystemLocal::SaveData();
    SkillSaveServerUser::Instance().ChangesSaveEndSkill(training.lifestyle_id, false);
}

}  // namespace

bool LogicSkillBtn::CanStudy(int lifestyleId) {
    const SkillModel::Data* row = SkillDirectory::Instance().Row(lifestyleId);
    if (!row) return false;
    if (PlayerAssetManagement::Instance().PlayerLevel < row->character_level_id) return false;
    // A finished record refuses too, so a skill is studied once; the line below allows one running
    // training at a time.
    if (Training(lifestyleId)) return false;
    return !SkillClock::AnyRunning();
}

bool LogicSkillBtn::Study(int lifestyleId, OpenSkillPanel* panel) {
    if (!CanStudy(lifestyleId)) {
        lp::Log::Error("Study: skill " + std::to_string(lifestyleId) + " cannot be studied now");
        return false;
    }
    if (!StartLearning(lifestyleId)) return false;
    Refresh(panel);
    // Spawned, not awaited: true means the training began locally, whatever the server answers
    // later.
    lp::Spawn(ReportStart(lifestyleId));
    return true;
}

// Checks only that the row exists. Level, repeats and other running trainings are for the caller
// to rule out with CanStudy first.
bool LogicSkillBtn::StartLearning(int lifestyleId) {
    const SkillModel::Data* row = SkillDirectory::Instance().Row(lifestyleId);
    if (!row) {
        lp::Log::Error("StartLearning: no skill row " + std::to_string(lifestyleId));
        return false;
    }
    // The costs and length are copied from the row, so the training keeps the terms it began with
    // if the catalogue is reloaded.
    SkillTraningModel::Data record;
    record.lifestyle_id = row->lifestyle_id;
    record.money = row->money;
    record.health = row->health;
    record.free_time = row->free_time;
    record.study_time = row->study_time;
    record.category_id = row->lifestyle_category_id;
    record.training_begin = ConvertTime::NowText();
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(lifestyleId, record);
    SkillSaveSystemLocal::SaveData();
    SkillSaveServerUser::Instance().ChangesSaveStartSkill(lifestyleId, false);
    return true;
}

int LogicSkillBtn::SecondsPassedDiamonds(const SkillTraningModel::Data& record) {
    if (record.is_training_end()) return 0;
    const auto remaining = SkillClock::RemainingSeconds(record);
    if (!remaining || *remaining <= 0) return 0;
    // One diamond for each full minute left, plus one. 150 seconds cost 150 / 60 + 1 = 3, 120 also
    // cost 3, and anything under a minute costs 1.
    return static_cast<int>(*remaining) / 60 + 1;
}

// With a record, the price follows the time left. Without one, it is the full study_time, one
// diamond a minute and at least 1, so instant learning is not free for a skill of no length.
int LogicSkillBtn::GetPriceDiamondsFastLearned(int lifestyleId) {
    if (const SkillTraningModel::Data* training = Training(lifestyleId))
        return SecondsPassedDiamonds(*training);
    const SkillModel::Data* row = SkillDirectory::Instance().Row(lifestyleId);
    if (!row) return 0;
    return row->study_time <= 0 ? 1 : row->study_time;
}

bool LogicSkillBtn::FastLearned(int lifestyleId, OpenSkillPanel* panel) {
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    // A skill already in training is finished here; one not yet started goes on below, where it is
    // begun and ended in one step.
    if (SkillTraningModel::Data* training = Training(lifestyleId)) {
        if (training->is_training_end()) {
            lp::Log::Info("FastLearned: skill " + std::to_string(lifestyleId) + " is already finished");
            return false;
        }
        const int price = GetPriceDiamondsFastLearned(lifestyleId);
        // The price is 0 once no time is left, which passes this check and finishes the skill at
        // no cost.
        if (assets.PlayerDiamonds < price) {
            ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
            return false;
        }
        PlaySound(SoundConst::SX_BOOST);
        assets.AddDiamonds(-price, true);
        EndNow(*training);
        Refresh(panel);
        lp::Spawn(ReportComplete(lifestyleId));
        return true;
    }
    if (!CanStudy(lifestyleId)) {
        lp::Log::Error("FastLearned: skill " + std::to_string(lifestyleId) + " cannot be studied now");
        return false;
    }
    // Read before StartLearning, because a record switches the price to the time-left rule: a
    // study_time of 10 costs 10 here, but with 600 seconds left on a record it would be 600 / 60 +
    // 1 = 11.
    const int price = GetPriceDiamondsFastLearned(lifestyleId);
    if (price <= 0 || assets.PlayerDiamonds < price) {
        ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
        return false;
    }
    PlaySound(SoundConst::SX_BOOST);
    // Diamonds are taken only after the start succeeds, so a failed start costs nothing.
    if (!StartLearning(lifestyleId)) return false;
    assets.AddDiamonds(-price, true);
    // StartLearning has just stored this record, so the lookup finds it.
    EndNow(*Training(lifestyleId));
    Refresh(panel);
    // One task sends both messages in turn; two separate tasks could reach the server with the
    // completion ahead of the start.
    lp::Spawn(ReportStartThenComplete(lifestyleId));
    return true;
}

// Builds the set of skills that would be active after the switch: the active ones of other
// categories plus the chosen one. The chosen category's current skill is left out because it would
// be replaced. These are copies, so the preview leaves the table alone.
std::vector<SkillTraningModel::Data> LogicSkillBtn::CandidateSet(const SkillTraningModel::Data& chosen) {
    std::vector<SkillTraningModel::Data> set;
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill) {
        if (training.active != 1) continue;
        if (training.category_id == chosen.category_id) continue;
        set.push_back(training);
    }
    set.push_back(chosen);
    return set;
}

// All refusals come before the first write, so any result other than Chosen leaves the trainings
// as they were.
LogicSkillBtn::Choice LogicSkillBtn::SelectSkill(int lifestyleId) {
    auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    lp::Log::Info("SetUserSkillActive: skillDir: " + std::to_string(trainings.Count()));
    SkillTraningModel::Data* chosen = Training(lifestyleId);
    if (!chosen) return Choice::NoTraining;
    if (!chosen->is_training_end()) {
        lp::Log::Error("SetUserSkillActive: skill " + std::to_string(lifestyleId) + " is not finished");
        return Choice::NotFinished;
    }
    const int category = chosen->category_id;
    // The switch replaces an active skill, so a category with none active is refused.
    bool hasActive = false;
    for (const auto& [id, training] : trainings)
        hasActive = hasActive || (training.category_id == category && training.active == 1);
    if (!hasActive) {
        lp::Log::Error("Скилл который выбран в категории: " + std::to_string(category) + " не был найден!");
        return Choice::NoActiveInCategory;
    }
    // Already active: success without another save, recount or report.
    if (chosen->active == 1) return Choice::Chosen;

    // The owned item of the needed type with the highest opening level serves the lifestyle.
    const ResponseLifestylesModel::Data* lifestyle = LifeStylesDictionary::Instance().Lifestyle(lifestyleId);
    // 0 stands for no property needed, and a lifestyle absent from the catalogue is treated the
    // same way.
    const int neededType = lifestyle ? lifestyle->needed_ptype_id : 0;
    const PropertyModel::Data* item = nullptr;
    const UserPropertyModel::Data* owned = nullptr;
    if (neededType != 0) {
        const PropertyDirectory& property = PropertyDirectory::Instance();
        for (const auto& [id, mine] : property.UserProperty) {
            if (mine.property_type_id != neededType) continue;
            const PropertyModel::Data* row = property.PropertyData.Find(id);
            // An owned item without a catalogue row has no opening level to compare, so it is
            // passed over.
            if (!row) continue;
            // On equal levels the item met first stays. Items opening at 3, 8 and 8 give the first
            // of the two 8s.
            if (!item || row->opens_character_level > item->opens_character_level) {
                item = row;
                owned = &mine;
            }
        }
        if (!item) {
            ShowSnackbar("property_has_not_been_activated");
            lp::Log::Error("Имущество не было активировано/куплено");
            return Choice::NoProperty;
        }
    }

    if (!PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(
            PreviewLifeStyle(CandidateSet(*chosen)))) {
        ShowSnackbar("not_changes_lifeStyle");
        lp::Log::Error("У игрока недостаточно времени чтобы сменить навыки!");
        return Choice::NotEnoughTime;
    }

    // Clearing the whole category before setting the chosen one leaves exactly one active skill in
    // it; the other way round would clear the choice as well.
    for (auto& [id, training] : trainings)
        if (training.category_id == category) training.active = 0;
    chosen->active = 1;
    PlayerLinks::Get().AddActivateSkill(lifestyleId);
    SkillSaveSystemLocal::SaveData();
    // The recount must follow the new active flags, or it would work from the old skill.
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
    lp::Log::Info("SetUserSkillActive: Local: " + std::to_string(lifestyleId));
    SkillSaveServerUser::Instance().ChangesSaveActiveSkill(lifestyleId, false);
    lp::Spawn(ReportActive(lifestyleId));

    // Switches the property only once the skill change has gone through, and skips an item that is
    // already active.
    if (item && owned && owned->active != 1) PropertyButton::SelectedPropertyInNotClass(item->property_id);
    PPPlayerEvents::UpdateProfileInLocalData();
    return Choice::Chosen;
}

lp::Task<void> LogicSkillBtn::ReportStart(int lifestyleId) {
    // The task is spawned and no one awaits its result, so exceptions are caught and logged here.
    // After a failure or another status, the false note from StartLearning stands.
    try {
        const ResponseStatusModel answer = co_await HttpClient().StartUserSkill(lifestyleId);
        if (answer.status == 1) {
            lp::Log::Info("Успешное начало изучения скилла на сервере! " + std::to_string(lifestyleId));
            SkillSaveServerUser::Instance().ChangesSaveStartSkill(lifestyleId, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("startUserSkill: ") + error.what());
    }
}

lp::Task<void> LogicSkillBtn::ReportComplete(int lifestyleId) {
    try {
        const MClassCharModel answer = co_await HttpClient().CompleteUserSkill(lifestyleId);
        if (answer.status == 1) {
            SkillSaveServerUser::Instance().ChangesSaveEndSkill(lifestyleId, true);
            lp::Log::Info("Успешное ускорение скилла за алмазы: result: " + std::to_string(answer.status));
        }
        // Logged for every answer, so a refusal can be seen here by its status; the line above
        // appears only on success.
        lp::Log::Info("Ускорение скилла за алмазы: result: " + std::to_string(answer.status));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("completeUserSkill: ") + error.what());
    }
}

lp::Task<void> LogicSkillBtn::ReportStartThenComplete(int lifestyleId) {
    try {
        const ResponseStatusModel started = co_await HttpClient().StartUserSkill(lifestyleId);
        // Without a confirmed start the completion is not sent, and both notes stay unconfirmed.
        if (started.status != 1) co_return;
        // Confirmed before the second request, so if the completion fails only the end remains
        // unreported.
        SkillSaveServerUser::Instance().ChangesSaveStartSkill(lifestyleId, true);
        const MClassCharModel completed = co_await HttpClient().CompleteUserSkill(lifestyleId);
        if (completed.status == 1) {
            SkillSaveServerUser::Instance().ChangesSaveEndSkill(lifestyleId, true);
            lp::Log::Info("Игрок моментально ускорил скилл: Сохранение на сервере");
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("fast learning report: ") + error.what());
    }
}

lp::Task<void> LogicSkillBtn::ReportActive(int lifestyleId) {
    try {
        const ResponseStatusModel answer = co_await HttpClient().SetUserSkillActive(lifestyleId);
        lp::Log::Info("SetUserSkillActive: ServerRes: " + std::to_string(answer.status));
        if (answer.status == 1) {
            SkillSaveServerUser::Instance().ChangesSaveActiveSkill(lifestyleId, true);
        } else {
            // A refusal is only logged: the skill stays active locally and its note stays at
            // false.
            lp::Log::Error("Выбранный скил не был сохранен на сервере!");
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("setUserSkillActive: ") + error.what());
    }
}
