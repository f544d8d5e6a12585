/*
 * Keeps two independent slots, one per kind of reward, that share Record and Pay. Record stores a
 * reward and arms a timer; Pay, called for a window or by that timer, empties the slot before
 * crediting the player. The emptied slot is what makes the later of the two calls harmless.
 */
#include "development/IQPanelAddPlayerReward.h"

#include <utility>

#include "core/StartCoroutinesConst.h"
#include "platform/services/Log.h"
#include "player/PlayerAssetManagement.h"

namespace {
constexpr const char* kNextTo = "AddRewardNextTo";
constexpr const char* kEndTest = "AddRewardEndIQTest";
}  // namespace

IQPanelAddPlayerReward& IQPanelAddPlayerReward::Instance() {
    static IQPanelAddPlayerReward holder;
    return holder;
}

void IQPanelAddPlayerReward::AddRewardNextTo(const RewardIQTestPlayer& reward) {
    Record(_nextTo, reward, kNextTo);
}

void IQPanelAddPlayerReward::AddRewardEndIQTest(const RewardIQTestPlayer& reward) {
    Record(_endTest, reward, kEndTest);
}

void IQPanelAddPlayerReward::GetRewardNextTo() { Pay(_nextTo, kNextTo); }

void IQPanelAddPlayerReward::GetRewardEndIQTest() { Pay(_endTest, kEndTest); }

void IQPanelAddPlayerReward::Record(Pending& pending, const RewardIQTestPlayer& reward,
                                    const std::string& kind) {
    // The old timer must go first, or it would pay the newer reward early: with rewards recorded
    // at 0 s and 3 s, the fallback fires at 8 s, not 5 s.
    pending.fallback.Stop();
    // A reward still unpaid was earned all the same: it is paid before the newer one is kept.
    if (pending.reward) AddPlayerReward(std::exchange(pending.reward, std::nullopt));
    lp::Log::Info("IQ_Reward Запись награды в " + kind + ": " + lp::RecordToText(reward));
    pending.reward = reward;
    // Without a host no timer is armed, and the reward waits for its window or the next Record.
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
        // The timer carries only which slot it serves and finds the holder again through
        // Instance().
        const bool nextTo = &pending == &_nextTo;
        pending.fallback = host->InvokeAfter(kFallbackSeconds, [nextTo] {
            IQPanelAddPlayerReward& self = Instance();
            self.Pay(nextTo ? self._nextTo : self._endTest, nextTo ? kNextTo : kEndTest);
        });
    }
}

void IQPanelAddPlayerReward::Pay(Pending& pending, const std::string& kind) {
    pending.fallback.Stop();
    if (!pending.reward) return;
    lp::Log::Info("IQ_Reward Получение награды в " + kind + ": " + lp::RecordToText(*pending.reward));
    AddPlayerReward(std::exchange(pending.reward, std::nullopt));
}

void IQPanelAddPlayerReward::AddPlayerReward(const std::optional<RewardIQTestPlayer>& reward) {
    if (!reward) return;
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    // Zero amounts are skipped, so a reward of money alone touches no other asset.
    if (reward->money != 0) assets.AddMoney(reward->money, true);
    if (reward->exp != 0) assets.AddExperience(reward->exp, true, false);
    if (reward->diamonds != 0) assets.AddDiamonds(reward->diamonds, true);
    if (reward->iqAttempts != 0) assets.AddIQAttempts(reward->iqAttempts);
}
