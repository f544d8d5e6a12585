/*
 * Takes a master-class level from not started to running to finished, changing the shared
 * directory first and telling the server afterwards. Study checks, records and reports a start;
 * FastLearned does the same for a level without a record, then takes the diamonds and ends it in
 * the same call. Each local change is saved and marked as not sent before its request goes out,
 * and the mark turns true when the server answers with status 1. A failed request therefore leaves
 * the local progress and its unsent mark in place.
 */
#include "development/MasterClassLogicBtn.h"

#include <exception>
#include <string>

#include "core/AudioManager.h"
#include "core/ConvertTime.h"
#include "core/FeatureLinks.h"
#include "core/HttpClient.h"
#include "core/ResourcePopupLinks.h"
#include "core/SoundConst.h"
#include "development/MClassOpenPanel.h"
#include "development/MClassTime.h"
#include "development/MasterClassSaveServerUser.h"
#include "development/MasterClassSaveSystemLocal.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"

namespace {

MClassCharacterIdDirectory& Directory() { return MClassCharacterIdDirectory::Instance(); }

void OpenSnackbarEndLearn() {
    if (lp::GameObject* snackbar = lp::FindObject("SnackbarCanvas"))
        FeatureLinks::Get().OpenSnackbar(*snackbar, "", "mclass_end_learn", "MessagePanels");
}

}  // namespace

// An object made here refreshes the panel and profile after fast learning; a default-made one
// keeps _isUiUpdateLogic false, and UpdateUIData returns at once.
MasterClassLogicBtn::MasterClassLogicBtn(lp::Ref<MClassOpenPanel> panel, lp::Ref<PPPlayerEvents> profile)
    : _mClassOpenPanel(std::move(panel)), _ppPlayerEvents(std::move(profile)), _isUiUpdateLogic(true) {}

bool MasterClassLogicBtn::CanStudy(int masterClassId) {
    auto& directory = Directory();
    const auto* row = directory.FindCurrentLevel(masterClassId);
    if (row == nullptr) {
        lp::Log::Error("Master class " + std::to_string(masterClassId) + " is not in the catalogue");
        return false;
    }
    if (directory.UserMasterClass.Contains(masterClassId)) {
        lp::Log::Error("Master class " + std::to_string(masterClassId) + " is already studied");
        return false;
    }
    if (MClassOpenPanel::LearnAllMClass() != nullptr) {
        lp::Log::Error("Игрок может изучать только 1 мастер класс одновременно");
        return false;
    }
    // The previous level is the catalogue row with the same mclass_id and a level one lower, so
    // level 3 looks for level 2. UserMasterClass is keyed by mclass_level_id, hence the second
    // lookup by that id.
    const MClassCharModel::Data* previous = nullptr;
    for (const auto& [id, other] : *directory.GetMClassCurrentCharacterId())
        if (other.mclass_id == row->mclass_id && other.level == row->level - 1) previous = &other;
    const auto* previousRecord =
        previous ? directory.UserMasterClass.Find(previous->mclass_level_id) : nullptr;
    // A level with no previous row may start. Otherwise a missing record counts as not finished:
    // level 2 is refused while level 1 has no record or is still running.
    const bool isStartStudy = previous == nullptr || (previousRecord && previousRecord->is_training_end());
    lp::Log::Info("isFindNextTo: " + std::to_string(previous ? previous->mclass_level_id : 0) +
                  " isStartStudy: " + (isStartStudy ? "True" : "False"));
    if (!isStartStudy) {
        lp::Log::Error("Игрок ещё не прошёл обучение по прошлому мастер классу! Выход");
        return false;
    }
    if (!MClassOpenPanel::CheckCharacterLevel(row->opens_character_level_id)) {
        lp::Log::Error("Master class " + std::to_string(masterClassId) + " opens at level " +
                       std::to_string(row->opens_character_level_id));
        return false;
    }
    return true;
}

bool MasterClassLogicBtn::StartStudy(int masterClassId) {
    auto& directory = Directory();
    const auto* row = directory.FindCurrentLevel(masterClassId);
    // An existing record is left alone, since writing a new one would reset its training_begin and
    // lose a finished state.
    if (row == nullptr || directory.UserMasterClass.Contains(masterClassId)) return false;
    MCTrainingModel::Data record;
    record.mclass_level_id = row->mclass_level_id;
    record.mclass_level_acronym = row->mclass_level_acronym;
    record.level = row->level;
    record.lifestyle_id = row->lifestyle_id;
    record.health = row->health;
    record.free_time = row->free_time;
    record.money = row->money;
    record.study_time = row->study_time;
    // The fields a server row carries too, so that a local record reads the same.
    record.mclass_id = row->mclass_id;
    record.experience = row->experience;
    record.mclass_level_name_en = row->mclass_level_name_en;
    record.mclass_level_name_ru = row->mclass_level_name_ru;
    record.mclass_level_name_pt = row->mclass_level_name_pt;
    record.icon_name = row->mclass_icon_name;
    // MClassTime::SecondsLeft parses this text back, so the countdown and the running price both
    // depend on it.
    record.training_begin = ConvertTime::NowText();
    // The record has to be in the directory before SaveData, which writes out what the directory
    // holds.
    directory.UserMasterClass.Set(masterClassId, record);
    MasterClassSaveSystemLocal::SaveData();
    MasterClassSaveServerUser::Instance().ChangesSaveMClas(masterClassId, false);
    return true;
}

int MasterClassLogicBtn::GetPriceDiamondsFastLearned(int masterClassId) {
    auto& directory = Directory();
    if (const auto* record = directory.UserMasterClass.Find(masterClassId)) {
        if (record->is_training_end()) return 0;
        // With a study_time of 10 and 90 seconds gone, 510 seconds are left and the price is 510 /
        // 60 + 1 = 9. A start that cannot be read counts as 0 seconds left.
        return MClassTime::PriceOfSecondsLeft(MClassTime::SecondsLeft(*record).value_or(0));
    }
    const auto* row = directory.FindCurrentLevel(masterClassId);
    // A level not begun has no start moment, so the catalogue's study_time sets the price: 10
    // gives 10, and 0.5 gives 1.
    return row ? MClassTime::PriceOfStudyTime(row->study_time) : 0;
}

void MasterClassLogicBtn::Study(int masterClassId) {
    // The order matters: StartStudy runs after the checks pass, and the refresh and report follow
    // only when a record was really made.
    if (!CanStudy(masterClassId) || !StartStudy(masterClassId)) return;
    if (MClassOpenPanel* panel = _mClassOpenPanel.get()) panel->RenderMclassInOld();
    MClassOpenPanel::UpdateSkillPanelCategory();
    // ReportStart is static and takes the id by value, so the task does not depend on this object
    // staying alive.
    lp::Spawn(ReportStart(masterClassId));
}

void MasterClassLogicBtn::FastLearned(int masterClassId) {
    auto& directory = Directory();
    const auto* record = directory.UserMasterClass.Find(masterClassId);
    if (record != nullptr && record->is_training_end()) {
        lp::Log::Info("FastLearned: master class " + std::to_string(masterClassId) + " is already finished");
        return;
    }
    // A level not started yet obeys the study rules (the card's locks show them).
    if (record == nullptr && !CanStudy(masterClassId)) return;
    // Read before StartStudy and EndLevel, which both change the answer. A study_time of 10 costs
    // 10 here, could cost 11 right after the start (600 / 60 + 1), and costs 0 once the level has
    // ended.
    const int price = GetPriceDiamondsFastLearned(masterClassId);
    lp::Log::Info("currentDiamonds: " + std::to_string(price));
    auto& assets = PlayerAssetManagement::Instance();
    if (assets.PlayerDiamonds < price) {
        ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_BOOST);
    // Noted before StartStudy makes a record; ReportFastLearned needs it to know whether the
    // server must first hear of the start.
    const bool wasStarted = record != nullptr;
    if (!wasStarted) StartStudy(masterClassId);
    assets.AddDiamonds(-price, true);
    EndLevel(masterClassId);
    UpdateUIData();
    OpenSnackbarEndLearn();
    lp::Spawn(ReportFastLearned(masterClassId, wasStarted));
}

void MasterClassLogicBtn::EndLevel(int masterClassId) {
    auto& directory = Directory();
    auto* record = directory.UserMasterClass.Find(masterClassId);
    if (record == nullptr) return;
    // Find gives a pointer to the stored record, so the end is written in place and the save below
    // includes it.
    record->EndTraining();
    const auto* row = directory.FindCurrentLevel(masterClassId);
    // The current catalogue's experience comes first; the copy in the record serves when the level
    // is not in that catalogue.
    PlayerAssetManagement::Instance().AddExperience(row ? row->experience : record->experience, true, false);
    MasterClassSaveSystemLocal::SaveData();
    // Marked false, the end waits in the queue and the quest check does not run yet; it runs when
    // the server's acceptance marks it true.
    MasterClassSaveServerUser::Instance().ChangesSaveEndMClass(masterClassId, false);
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}

void MasterClassLogicBtn::UpdateUIData() const {
    if (!_isUiUpdateLogic) return;
    MClassOpenPanel::UpdateSkillPanelCategory();
    if (MClassOpenPanel* panel = _mClassOpenPanel.get()) panel->RenderMclassInOld();
    if (PPPlayerEvents* profile = _ppPlayerEvents.get()) profile->OpenProfilePlayerPanel();
}

lp::Task<void> MasterClassLogicBtn::ReportStart(int masterClassId) {
    try {
        const auto answer = co_await HttpClient().StartUserMasterClass(masterClassId);
        if (answer.status == 1) {
            lp::Log::Info("Игрок начал обучение мастер класса  на сервере!");
            MasterClassSaveServerUser::Instance().ChangesSaveMClas(masterClassId, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("startUserMasterClass: ") + error.what());
    }
}

lp::Task<void> MasterClassLogicBtn::ReportFastLearned(int masterClassId, bool wasStarted) {
    // The queues are a function-local static, so this reference stays valid across the awaits
    // below.
    const auto& queues = MasterClassSaveServerUser::Instance();
    try {
        if (!wasStarted) {
            const auto started = co_await HttpClient().StartUserMasterClass(masterClassId);
            // The end is not sent after a refused start; both marks then stay false, as StartStudy
            // and EndLevel left them.
            if (started.status != 1) co_return;
            queues.ChangesSaveMClas(masterClassId, true);
        }
        const auto ended = co_await HttpClient().CompleteUserMClass(masterClassId);
        if (ended.status == 1) {
            lp::Log::Info("Окончание обучение на сервере!");
            queues.ChangesSaveEndMClass(masterClassId, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("completeUserMasterClass: ") + error.what());
    }
}
