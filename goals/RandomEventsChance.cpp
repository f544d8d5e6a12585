/*
 * Turns the weights and ranges of event rows into results. GetRewardedEventModel picks a row by
 * walking running sums, and GetRewardModel rolls each reward of a row on its own; both draw
 * through GenerateProbabilityValue. Neither keeps state.
 */
#include "goals/RandomEventsChance.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Culture.h"
#include "platform/services/IRandom.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

double ActionEventsDeterminingChance::GenerateProbabilityValue(double min, double max) {
    // Bounds given the wrong way round are accepted, as a cost of -10 to -50 may be: the draw then
    // runs from -50 to -10.
    if (max < min) std::swap(min, max);
    const float draw =
        lp::Services::Random().Range(static_cast<float>(min * 1000.0), static_cast<float>(max * 1000.0));
    return static_cast<double>(draw) / 1000.0;
}

void ActionEventsDeterminingChance::AddCandidate(Candidates& candidates, std::string key,
                                                 const RandomEventModel::Data& row) {
    for (const auto& candidate : candidates)
        if (candidate.first == key) return;
    candidates.emplace_back(std::move(key), row);
}

std::optional<RandomEventModel::Data> ActionEventsDeterminingChance::GetRewardedEventModel(
    const Candidates& candidates) const {
    if (candidates.empty()) return std::nullopt;
    double total = 0.0;
    for (const auto& candidate : candidates) total += std::max(0.0f, candidate.second.probability);
    const double draw = GenerateProbabilityValue(0.0, total);
    double running = 0.0;
    // With weights 20, 30 and 50 a draw of 45 passes the sum 20 and stops at 50, the second
    // candidate. Negative weights count as 0.
    for (const auto& [key, row] : candidates) {
        running += std::max(0.0f, row.probability);
        if (draw <= running) {
            lp::Log::Info("RandomEvent pick: " + key + " at " + std::to_string(draw));
            return row;
        }
    }
    lp::Log::Warning("Структура в случайном событии не была найдена! The last candidate is taken, draw " +
                     std::to_string(draw));
    return candidates.back().second;
}

namespace {

double Roll(float min, float max) {
    if (max == 0.0f) return 0.0;
    return ActionEventsDeterminingChance::GenerateProbabilityValue(min, max);
}

int WholeInt(double value) {
    // Clamped before the cast, because converting a double outside the int range is undefined.
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

EventsRewardModel ActionEventsDeterminingChance::GetRewardModel(const RandomEventModel::Data& row) const {
    EventsRewardModel reward;
    // Integer division cuts to tens: 187.6 becomes 187, then 18, then 180.
    reward.Money = WholeInt(Roll(row.money_min, row.money_max)) / 10 * 10;
    reward.Diamonds = WholeInt(Roll(row.diamonds_min, row.diamonds_max));
    // Rounding to a tenth first lifts 4.96 to 5, where 4.94 ends as 4.
    reward.Health =
        static_cast<float>(std::trunc(lp::Culture::RoundHalfEven(Roll(row.health_min, row.health_max), 1)));
    // A roll of -7.5 gives -0 here, which the zero check below turns into plain 0.
    reward.Exp = static_cast<float>(std::trunc(Roll(row.experience_min, row.experience_max) / 10.0) * 10.0);
    // "-0" stays out of the texts.
    if (reward.Health == 0.0f) reward.Health = 0.0f;
    if (reward.Exp == 0.0f) reward.Exp = 0.0f;
    return reward;
}
