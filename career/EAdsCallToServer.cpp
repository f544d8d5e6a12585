/*
 * Offers a rewarded video for a running program and shortens the program once the reward arrives.
 * ClickToRewardedVideo stores the program id and the screen in static members, checks the limit
 * and shows the video; SetAccelerateUserTraining is the reward callback that reads them back.
 * There is room for one request, so a later click replaces the program and screen that a pending
 * reward will use.
 */
#include "career/EAdsCallToServer.h"

#include <exception>
#include <stdexcept>

#include "career/EPSelectProfession.h"
#include "core/AppodealInitialization.h"
#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "core/SoundConst.h"
#include "platform/services/Log.h"
#include "player/EducationDirectory.h"

bool EAdsCallToServer::ClickToRewardedVideo(int eProgramId, EPSelectProfession* updateEduc) {
    _clickViewingAdsEducId = eProgramId;
    _updateEduc = updateEduc;
    const auto& table = EducationDirectory::Instance().UserEducationData;
    const UserEProgramsModel::Data* record = table ? table->Find(eProgramId) : nullptr;
    const int limit = GameSettings::Instance()->GetValues().training_acceleration_limit;
    if (record != nullptr && record->acceleration_count < limit) {
        // The callback and the reward's name are set before the video is shown, so they are in
        // place when it ends.
        AppodealInitialization::EndAdsRewardEvent([] { SetAccelerateUserTraining(); });
        AppodealInitialization::NameTypeReward("Education: " + std::to_string(eProgramId));
        AppodealInitialization::Instance().OneShowAdvertising();
        return true;
    }
    lp::Log::Error("По этой профессии игрок уже достиг максимального число ускорений.");
    return false;
}

void EAdsCallToServer::SetAccelerateUserTraining() {
    try {
        auto& table = EducationDirectory::Instance().UserEducationData;
        // Looked up again by id: the table may have been replaced while the video played, and a
        // pointer kept from the click would then dangle.
        UserEProgramsModel::Data* record = table ? table->Find(_clickViewingAdsEducId) : nullptr;
        if (record == nullptr)
            throw std::runtime_error("no program " + std::to_string(_clickViewingAdsEducId));
        // A program that ended while the video played keeps its end: one second back would
        // charge it for good and block the next stage.
        if (record->is_training_end() || record->training_seconds <= 0)
            throw std::runtime_error("program " + std::to_string(_clickViewingAdsEducId) + " is not running");
        const double cut = CalculateTimeToSpeedUp::Calculate(record->training_seconds);
        lp::Log::Info("Education_Debug: seconds_passed " + std::to_string(record->seconds_passed) + " cut " +
                      std::to_string(cut) + " left " +
                      std::to_string(record->training_seconds - static_cast<int>(cut)));
        // The cut is truncated to whole seconds, so 90.7 takes off 90.
        record->training_seconds -= static_cast<int>(cut);
        // Keeps the cut itself from finishing the program, since zero or less is read as finished
        // elsewhere. With 50 seconds left and a cut of 60 the result is -10, which becomes 1.
        if (record->training_seconds <= 0) record->training_seconds = 1;
        record->acceleration_count += 1;
        lp::Log::Info("Education_Debug: cut " + std::to_string(cut));
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_BOOST);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Education_Debug: Ошибка в ускорении образования: ") + error.what());
    }
    // Stands outside the try block so the cards are redrawn after a failure too. The reference is
    // tested because the screen may have gone during the video.
    if (_updateEduc) _updateEduc->SelectProfession(false);
}
