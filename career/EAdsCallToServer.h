// The advert speed-up of a running education program: each watched video cuts the time left,
// a limited number of times per program. Applied locally; the next seconds report carries it.
#pragma once

#include "career/CalculateTimeToSpeedUp.h"
#include "platform/scene/Ref.h"

class EPSelectProfession;

class EAdsCallToServer {
 public:
    // False when the program has used all its speed-ups.
    static bool ClickToRewardedVideo(int eProgramId, EPSelectProfession* updateEduc);
    static void SetAccelerateUserTraining();

 private:
    static inline int _clickViewingAdsEducId = 0;
    static inline lp::Ref<EPSelectProfession> _updateEduc;
};
