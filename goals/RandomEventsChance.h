// The chance part of random events: weighted picks among an option's outcome types and outcomes,
// and the roll of an outcome's reward within its ranges. Draws come from the platform's random
// source, so tests seed or script them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/models/RandomEventModel.h"

// The reward an outcome pays (negative values cost); kept on the device only.
struct EventsRewardModel {
    int Money = 0;
    int Diamonds = 0;
    float Health = 0.0f;
    float Exp = 0.0f;
};

class ActionEventsDeterminingChance {
 public:
    // Candidates in the order they were added, each under its key.
    using Candidates = std::vector<std::pair<std::string, RandomEventModel::Data>>;

    // A candidate picked with a chance in proportion to its probability. When the draw finds none
    // (rounding at the top of the range) the last candidate is taken; none only without candidates.
    std::optional<RandomEventModel::Data> GetRewardedEventModel(const Candidates& candidates) const;

    // The reward of an outcome, rolled within its ranges: money cut toward zero to tens, diamonds
    // whole, health rounded to a tenth (halves to even) and then whole, experience cut to tens. A
    // value whose max is 0 stays 0.
    EventsRewardModel GetRewardModel(const RandomEventModel::Data& row) const;

    // A uniform draw between min and max in thousandths, both ends included.
    static double GenerateProbabilityValue(double min, double max);

    // Adds a row under the key unless the key is there already (the first row of a key counts).
    static void AddCandidate(Candidates& candidates, std::string key, const RandomEventModel::Data& row);
};
