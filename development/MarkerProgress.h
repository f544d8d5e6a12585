// The home screen's self-development badge: once a second, how many of the three tracks
// (education, skill, master class) are busy out of those that have something to do, and the
// picture of the tracks' states.
#pragma once

#include <string>

#include "development/OncePerSecond.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MarkerProgress : public lp::Component {
 public:
    static inline const std::string PATH_PROJECT_SELF_DEVELOPMENT_ICON = "HomeScene/SelfDevelopment/";
    static inline const std::string _greenImage = "HomeScene/SelfDevelopment/marker_green";
    static inline const std::string _redImage = "HomeScene/SelfDevelopment/marker_red";

    lp::Ref<lp::Text> _progressMarker;
    lp::Ref<lp::Image> _backgroundImage;
    lp::Ref<lp::Image> _mainIcon;

    void Start() override;
    void FixedUpdate() override;
    void UpdateMarker();

 private:
    OncePerSecond _second;
};
