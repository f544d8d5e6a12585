/*
 * Turns player events into category progress, earned achievements, reached count stages and paid
 * rewards. The event methods read their category's row, work out a new value and pass both to
 * AddProgress, which stores a rise and runs CheckCompletedAchievements; a new achievement there
 * leads on to CheckCompletedACountStageAchievements. The two GetRewarded methods mark the row
 * collected, save it, pay and then report in the background. Paying can re-enter this class
 * through the money and diamond progress, so the mark has to be set before the payment.
 */
#include "goals/CalculateProgressAchievements.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "goals/AchievementsConst.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsUserSystem.h"
#include "goals/LoadLocalUserProgressAchievements.h"
#include "goals/UpdatePanelAchievements.h"
#include "goals/UserACountStage.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/CalculateWork.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"

namespace {

// One education stage's counter of finished programs.
struct CheckToEduction {
    int CategoryA = 0;
    int acategoryStageIdElement = 0;
    int CalculateEductionEtype = 0;

    void Calculate(int etype) {
        if (etype == acategoryStageIdElement) ++CalculateEductionEtype;
    }
};

// Truncated toward zero and held to the stored int's range.
int ToStoredValue(double value) {
    // NaN is taken out first, because it would pass both range tests below and casting it to int
    // is undefined.
    if (std::isnan(value)) return 0;
    // Casting a double outside the int range is undefined too, so both bounds are settled before
    // the cast: 3e9 becomes 2147483647, while 12.9 becomes 12 and -3.7 becomes -3.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

lp::Task<void> ReportAchievementCollected(int achievementId) {
    // The object lives in the coroutine's frame, so its HttpClient lasts until the request has
    // ended.
    AchievementsUserSystem system;
    co_await system.ServerRequest(achievementId, 1);
}

lp::Task<void> ReportStageCollected(int stageId) {
    try {
        auto answer = co_await HttpClient().SetUserACountStageRewardIsReceived(stageId);
        // Without status 1 the stage keeps the IsSaveServer false set by GetRewardedACountStage,
        // which leaves it to the sync to report.
        if (answer && answer->status == 1) UserACountStage::SaveData(stageId);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("setUserACountStageRewardIsReceived: ") + error.what());
    }
}

}  // namespace

int CalculateProgressAchievements::ProfessionCategory(int professionId) {
    using namespace AchievementsConst;
    switch (professionId) {
        case 1:
            return wealthy_cleaner_ACATEGORY_ID;
        case 2:
            return wealthy_janitor_ACATEGORY_ID;
        case 3:
            return wealthy_pastry_technologist_ACATEGORY_ID;
        case 4:
            return wealthy_electrician_ACATEGORY_ID;
        case 5:
            return wealthy_accountant_ACATEGORY_ID;
        case 6:
            return wealthy_turner_ACATEGORY_ID;
        case 7:
            return wealthy_lawyer_ACATEGORY_ID;
        case 8:
            return wealthy_economist_ACATEGORY_ID;
        case 9:
            return wealthy_programmer_ACATEGORY_ID;
        default:
            return 0;
    }
}

ACategoryProgress::Data CalculateProgressAchievements::GetProgressToAchievements(int aCategoryId) const {
    if (const auto* row = LoadLocalUserProgressAchievements::Current().Find(aCategoryId)) return *row;
    // This row is a local copy; it reaches the table once AddProgress accepts a higher value for
    // it.
    ACategoryProgress::Data fresh;
    fresh.acategory_id = aCategoryId;
    return fresh;
}

void CalculateProgressAchievements::AddProgress(ACategoryProgress::Data row, double newProgress) {
    // Written as a negated greater-than so that NaN is refused as well, since a comparison with
    // NaN is false.
    if (!(newProgress > static_cast<double>(row.value))) return;
    const int value = ToStoredValue(newProgress);
    // Truncation can undo the rise: from 10, a new value of 10.6 becomes 10 again, and the row is
    // not rewritten.
    if (value <= row.value) return;
    row.value = value;
    LoadLocalUserProgressAchievements::AddProgress(row);
    // The new value must be stored before this check, which reads the thresholds against the table
    // and not against the local row.
    CheckCompletedAchievements();
    if (UpdatePanelAchievements* panel = UpdatePanelAchievements::Instance) {
        // A panel failure stops here: the progress is already stored, and the caller may be in the
        // middle of paying a reward.
        try {
            panel->UpdateProgressPanel();
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("UpdateProgressPanel: ") + error.what());
        }
    }
}

void CalculateProgressAchievements::UpdateSystemMoney() {
    // Lower values are refused by AddProgress, so the row keeps the highest balance seen: 500
    // followed by 300 leaves 500.
    AddProgress(GetProgressToAchievements(AchievementsConst::oligarch_ACATEGORY_ID),
                PlayerAssetManagement::Instance().PlayerMoney);
}

void CalculateProgressAchievements::SpentDiamonds(double addedSoldDiamonds) {
    // Gains, zero and NaN all end here; a gain of diamonds must not count as spending.
    if (!(addedSoldDiamonds < 0)) return;
    const auto row = GetProgressToAchievements(AchievementsConst::A_CATEGORY_SPEND_DIAMONDS);
    // Subtracting a negative change adds its size: a row at 40 with a change of -15 goes to 55.
    AddProgress(row, row.value - addedSoldDiamonds);
}

void CalculateProgressAchievements::InvokeChangesCalculateOneMinute() {
    CalculateStay();
    CalculateWork();
}

void CalculateProgressAchievements::CalculateStay() {
    const auto row = GetProgressToAchievements(AchievementsConst::A_CATEGORY_STAY);
    AddProgress(row, row.value + 1.0);
}

void CalculateProgressAchievements::CalculateWork() {
    const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord();
    // Without a current job there is no income to credit, and the wealth categories stay as they
    // are.
    if (job == nullptr) return;
    const int category = ProfessionCategory(job->profession_id);
    // The leading :: picks the CalculateWork class; without it the name would mean this member
    // function.
    const double income = ::CalculateWork().GetIncomeWorkPlayer();
    const auto row = GetProgressToAchievements(category);
    AddProgress(row, income + row.value);
}

void CalculateProgressAchievements::CalculateHealer(float addhealth) {
    const auto row = GetProgressToAchievements(AchievementsConst::healer_ACATEGORY_ID);
    AddProgress(row, row.value + static_cast<double>(addhealth));
}

void CalculateProgressAchievements::UpdateEductionSystem() {
    // Each entry pairs a progress category with the etype_id counted for it. The counts start from
    // 0 on each call, so a second call with the same programs gives the same totals and
    // AddProgress stores nothing.
    CheckToEduction counters[] = {{AchievementsConst::A_CATEGORY_BACHELOR_1, 1, 0},
                                  {AchievementsConst::A_CATEGORY_MASTER_2, 2, 0},
                                  {AchievementsConst::A_CATEGORY_DOCTORAL_3, 3, 0}};
    // When no education data is held the counters stay 0, and a 0 cannot lower a row that already
    // has progress.
    if (const auto& programs = EducationDirectory::Instance().UserEducationData) {
        for (const auto& [id, program] : *programs) {
            if (!program.is_training_end()) continue;
            for (auto& counter : counters) counter.Calculate(program.etype_id);
        }
    }
    for (const auto& counter : counters)
        AddProgress(GetProgressToAchievements(counter.CategoryA), counter.CalculateEductionEtype);
}

void CalculateProgressAchievements::CheckUpdateAMainScene() {
    UpdateSystemMoney();
    UpdateEductionSystem();
    // AddProgress runs the check only after a rise, so both checks are also run here, to catch
    // thresholds that the loaded values had already reached.
    CheckCompletedAchievements();
    CheckCompletedACountStageAchievements();
    // The stored table, unless it cannot be read: then the directory keeps what it holds.
    auto stored = LoadLocalUserProgressAchievements::GetProgressA();
    if (!stored.Empty()) AchievementsDirectory::Instance().UserACategoryProgress = std::move(stored);
}

void CalculateProgressAchievements::SetUserAchievementsCategory(const AchievementsModel::Data& achievement) {
    AchievementsUserModel::Data record;
    record.achievement_id = achievement.achievement_id;
    record.acategory_id = achievement.acategory_id;
    // The amounts are copied into the player's row, and GetRewardedA pays from that row, so a
    // later change to the catalogue does not alter a reward already earned.
    record.achievement_reward_money = achievement.achievement_reward_money;
    record.achievement_reward_diamonds = achievement.achievement_reward_diamonds;
    record.reward_is_received = 0;
    record.IsSaveServer = false;
    AchievementsDirectory::Instance().UserAchievements.Set(record.achievement_id, record);
    AchievementsUserSystem::SaveData();
}

void CalculateProgressAchievements::CheckCompletedAchievements() {
    auto& directory = AchievementsDirectory::Instance();
    bool earned = false;
    for (const auto& [category, row] : directory.UserACategoryProgress) {
        for (const auto& [id, achievement] : directory.AllAchievements) {
            // A row at 120 earns the thresholds 50 and 100 in one call and leaves 200 for later.
            // An achievement already held is passed over, because entering it again would reset
            // its collected mark.
            if (achievement.acategory_id != row.acategory_id || row.value < achievement.achievement_value ||
                directory.UserAchievements.Contains(achievement.achievement_id))
                continue;
            // This adds to UserAchievements, not to the two tables being walked, so both loops
            // stay valid.
            SetUserAchievementsCategory(achievement);
            earned = true;
        }
    }
    if (earned) CheckCompletedACountStageAchievements();
}

void CalculateProgressAchievements::CheckCompletedACountStageAchievements() {
    auto& directory = AchievementsDirectory::Instance();
    if (directory.UserAchievements.Empty()) return;
    int earned = 0;
    for (const auto& [id, record] : directory.UserAchievements)
        if (record.achievement_id != 0) ++earned;
    for (const auto& [id, stage] : directory.AllACountStages) {
        // With 10 achievements earned, stages asking for 5 and 10 are entered and one asking for
        // 15 waits. A stage already entered is left alone, and one with a count of 0 is not
        // entered here.
        if (stage.achievement_count == 0 || earned < stage.achievement_count ||
            directory.UserACountStages.Contains(stage.acount_stage_id))
            continue;
        UserACountStage::AddCountStage(stage.acount_stage_id);
    }
}

bool CalculateProgressAchievements::GetRewardedA(int achievementsId) {
    auto& directory = AchievementsDirectory::Instance();
    AchievementsUserModel::Data* record = directory.UserAchievements.Find(achievementsId);
    // The achievement must be both earned and still in the catalogue, or nothing is paid.
    if (record == nullptr || !directory.AllAchievements.Contains(achievementsId)) return false;
    if (record->reward_is_received == 1) {
        lp::Log::Error("Награда за достижение уже была получена игроком.");
        return false;
    }
    // Marked and saved before the payment, so a second call for the same achievement stops at the
    // test above and cannot pay twice.
    record->reward_is_received = 1;
    // A new report is due: the sync resends it until the server confirms the collect.
    record->IsSaveServer = false;
    // The amounts are copied out before paying: the payments can earn further achievements, and
    // inserting those into the table may invalidate the pointer.
    const int money = record->achievement_reward_money;
    const int diamonds = record->achievement_reward_diamonds;
    AchievementsUserSystem::SaveData();
    // The payments run the money and diamond progress, which may refresh the panel.
    auto& assets = PlayerAssetManagement::Instance();
    if (money != 0) assets.AddMoney(money, true);
    if (diamonds != 0) assets.AddDiamonds(diamonds, true);
    lp::Spawn(ReportAchievementCollected(achievementsId));
    return true;
}

bool CalculateProgressAchievements::GetRewardedACountStage(const ACountStagesModel::Data& stage) {
    auto& directory = AchievementsDirectory::Instance();
    const int earned = static_cast<int>(directory.UserAchievements.Count());
    const auto* reached = directory.UserACountStages.Find(stage.acount_stage_id);
    if (earned < stage.achievement_count || (reached != nullptr && reached->reward_is_received == 1)) {
        lp::Log::Error("Данная награда была собрана игроком! или же не хватает прогресса! " +
                       std::to_string(stage.achievement_count) + " userPr: " + std::to_string(earned));
        return false;
    }
    // The stage may have no row yet, so it is entered first and then looked up afresh; the earlier
    // pointer may be null.
    UserACountStage::AddCountStage(stage.acount_stage_id);
    auto* entered = directory.UserACountStages.Find(stage.acount_stage_id);
    if (entered == nullptr) return false;
    entered->reward_is_received = 1;
    // Marks the collection as still to be reported, so the sync sends it again if the request
    // below gets no confirmation.
    entered->IsSaveServer = false;
    UserACountStage::SaveData();
    auto& assets = PlayerAssetManagement::Instance();
    if (stage.reward_money != 0) assets.AddMoney(stage.reward_money, true);
    if (stage.reward_diamonds != 0) assets.AddDiamonds(stage.reward_diamonds, true);
    lp::Spawn(ReportStageCollected(stage.acount_stage_id));
    return true;
}
