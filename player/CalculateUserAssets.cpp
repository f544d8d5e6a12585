/*
 * Collects what lifestyle, job and education give or take per minute and carries the sum to the
 * player's assets. The sum takes two routes: SetTotalCalculationActive records it as the current
 * rates and caches it, while RemoveActive books one minute of it onto the balances. GetCalculate
 * starts from the cache where it can; UpdateActiveTotalCalculateRes computes afresh and so renews
 * the cache after a change.
 */
#include "player/CalculateUserAssets.h"

#include <exception>
#include <optional>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "platform/services/Log.h"
#include "player/AssetArithmetic.h"
#include "player/CalculateLifeStyle.h"
#include "player/CalculateWork.h"
#include "player/EductionCalculate.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"

CalculateUserAssets::CalculateUserAssets() : CalculateUserAssets(std::make_unique<CalculateLifeStyle>()) {}

CalculateUserAssets::CalculateUserAssets(std::unique_ptr<ICalculate> lifeStyleSource) {
    // Only this source can be swapped; the job and education sources are the same for both
    // constructors, so a candidate lifestyle is weighed against the player's real remaining
    // economy.
    _calculates.push_back(std::move(lifeStyleSource));
    _calculates.push_back(std::make_unique<CalculateWork>());
    _calculates.push_back(std::make_unique<EductionCalculate>());
}

PlayerActive CalculateUserAssets::CalculateUserResource() {
    PlayerActive sum;
    for (auto& source : _calculates) {
        const PlayerActive part = source->CalculateData();
        sum.Money += part.Money;
        sum.FreeTime += part.FreeTime;
        sum.AddExpVacancy += part.AddExpVacancy;
        sum.Health += part.Health;
        // Judged by the net money of a source, not by its single items, and kept with its sign.
        // Parts of -30, 50 and -10 give Money 10 and ExpensesPlayer -40.
        if (part.Money <= 0) sum.ExpensesPlayer += part.Money;
    }
    return sum;
}

void CalculateUserAssets::SetTotalCalculationActive(PlayerActive addAssetsUserActive) {
    auto& assets = PlayerAssetManagement::Instance();
    // The asset gets whole money, while the record cached below keeps its fraction.
    assets.SetTotalMoneyValue(AssetArithmetic::TruncateToInt(addAssetsUserActive.Money));
    assets.SetTotalLifeValue(addAssetsUserActive.Health);
    assets.SetFreeTime(AssetArithmetic::FreeTimeLeft(addAssetsUserActive.FreeTime), false);
    SaveCalculate(addAssetsUserActive);
}

void CalculateUserAssets::RemoveActive(const PlayerActive& addAssetsUserActive) {
    auto& assets = PlayerAssetManagement::Instance();
    assets.AddMoney(AssetArithmetic::TruncateToInt(addAssetsUserActive.Money), false);
    assets.SetHealth(addAssetsUserActive.Health, false);
    // Free time is set from the totals rather than added up, so repeating this every minute does
    // not use it up further.
    assets.SetFreeTime(AssetArithmetic::FreeTimeLeft(addAssetsUserActive.FreeTime), false);
    assets.AddExperience(addAssetsUserActive.AddExpVacancy, false, true);

    // The same experience was just added to the player; here it also goes to the profession of the
    // current job. Without a job this part is skipped, and a failure is only logged, so the asset
    // update at the end still runs.
    if (const auto* record = JobDictionary::Instance().CurrentRecord()) {
        try {
            if (!PlayerLinks::Get().AddExpProfession(
                    record->profession_id,
                    AssetArithmetic::TruncateToInt(addAssetsUserActive.AddExpVacancy))) {
                lp::Log::Warning(
                    "RemoveActive: no profession-experience service in this scene; the job experience of "
                    "this minute is not added to the profession");
            }
        } catch (const std::exception& e) {
            lp::Log::Error(std::string("RemoveActive: adding the profession experience failed: ") + e.what());
        }
    }
    assets.UpdateDataInFile(true);
}

void CalculateUserAssets::SaveCalculate(PlayerActive addAssetsUserActive) {
    // The record was passed by value, so the mark goes onto the stored copy alone. Readers of the
    // cache ignore a record without it.
    addAssetsUserActive.isSaveData = true;
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSET_CALCULATION,
                                                       addAssetsUserActive);
}

void CalculateUserAssets::GetCalculate() {
    std::optional<PlayerActive> cached;
    try {
        cached = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerActive>(
            PlayerConst::PLAYER_ASSET_CALCULATION);
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("GetCalculate: the stored totals do not read and are computed again: ") +
                       e.what());
    }
    // An unreadable cache leaves cached empty and leads to a fresh sum, which is then stored in
    // its place. Unlike the read, that computation is not guarded here, so an error from a source
    // reaches the caller.
    SetTotalCalculationActive(cached && cached->isSaveData ? *cached : CalculateUserResource());
}

void CalculateUserAssets::UpdateActiveTotalCalculateRes() {
    PlayerActive totals;
    try {
        totals = CalculateUserResource();
    } catch (const std::exception& e) {
        // Callers go on with their flow (a scene change, a panel update): the totals stay as they were.
        lp::Log::Error(std::string("UpdateActiveTotalCalculateRes: a source failed; the totals stay: ") +
                       e.what());
        return;
    }
    // Reached only with a complete sum; errors raised while writing the totals are not caught
    // here.
    SetTotalCalculationActive(totals);
}
