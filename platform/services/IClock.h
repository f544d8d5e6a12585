#pragma once
// The device clock: the local date and time of day (not the play clock).

#include "platform/services/DateTime.h"

namespace lp {

class IClock {
 public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

// The system's local time.
class SystemClock : public IClock {
 public:
    DateTime Now() const override;
};

// A clock that moves only when told to: the test clock.
class ManualClock : public IClock {
 public:
    explicit ManualClock(DateTime now = *DateTime::FromParts(2024, 1, 15, 12, 0, 0)) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    void Advance(TimeSpan span) { now_ = now_ + span; }

 private:
    DateTime now_;
};

}  // namespace lp
