// The level number and the progress bar toward the next level on the home screen's HUD.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CalculatePLayerLevel.h"

class ViewPLayerLevel : public lp::Component {
 public:
    lp::Ref<lp::Image> sliderLevel;
    lp::Ref<lp::Text> _levelPlayer;
    bool _isLoadDataToFile = false;

    void FixedUpdate() override;
    void FullingLevelData(const CalculatePLayerLevel::AllDataLevel& allDataLevel);

 private:
    void Draw();

    bool _drawPending = false;
};
