#pragma once
// Random numbers: ints with the upper bound excluded, floats with both ends included.

#include <cstdint>
#include <random>

namespace lp {

class IRandom {
 public:
    virtual ~IRandom() = default;
    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // In [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // In [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    virtual void Seed(std::uint64_t seed) = 0;
};

class SeededRandom : public IRandom {
 public:
    SeededRandom() : engine_(std::random_device{}()) {}
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    void Seed(std::uint64_t seed) override { engine_.seed(seed); }

 private:
    std::mt19937_64 engine_;
};

}  // namespace lp
