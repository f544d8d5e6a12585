/*
 * Puts the whole play clock back to its starting values, timeScale included.
 */
#include "platform/time/Time.h"

namespace lp {

void Time::Reset() {
    timeScale = 1.0f;
    delta_ = 0;
    unscaledDelta_ = 0;
    fixedDelta_ = kFixedDelta;
    time_ = 0;
    fixedTime_ = 0;
    unscaledTime_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace lp
