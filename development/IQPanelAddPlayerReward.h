#pragma once
// The IQ test's pending rewards: the reward of the last right answer and the reward of a new
// record. Each is kept from the moment it is earned until it is paid, either by its window
// (0.3 s after it opens) or by a fallback 5 s after it was earned, whichever comes first, so it
// is paid exactly once. Process-wide; its timed work runs on the surviving routine host.

#include <optional>
#include <string>

#include "platform/services/JsonRecord.h"
#include "platform/time/Routine.h"

class IQPanelAddPlayerReward {
 public:
    static constexpr double kFallbackSeconds = 5.0;

    struct RewardIQTestPlayer {
        int money = 0;
        int exp = 0;
        int diamonds = 0;
        int iqAttempts = 0;

        LP_JSON_RECORD(RewardIQTestPlayer, money, exp, diamonds, iqAttempts)
    };

    static IQPanelAddPlayerReward& Instance();

    void AddRewardNextTo(const RewardIQTestPlayer& reward);
    void AddRewardEndIQTest(const RewardIQTestPlayer& reward);
    void GetRewardNextTo();
    void GetRewardEndIQTest();
    static void AddPlayerReward(const std::optional<RewardIQTestPlayer>& reward);

    // Drops both pending rewards unpaid (a fresh process).
    void Clear() {
        _nextTo.fallback.Stop();
        _endTest.fallback.Stop();
        _nextTo = {};
        _endTest = {};
    }

    bool HasRewardNextTo() const { return _nextTo.reward.has_value(); }
    bool HasRewardEndIQTest() const { return _endTest.reward.has_value(); }

 private:
    struct Pending {
        std::optional<RewardIQTestPlayer> reward;
        lp::RoutineHandle fallback;
    };

    void Record(Pending& pending, const RewardIQTestPlayer& reward, const std::string& kind);
    void Pay(Pending& pending, const std::string& kind);

    Pending _nextTo;
    Pending _endTest;
};
