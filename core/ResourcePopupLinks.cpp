#include "core/ResourcePopupLinks.h"

#include "platform/services/Log.h"

ResourcePopupLinks& ResourcePopupLinks::Get() {
    static ResourcePopupLinks links{
        [](bool) { lp::Log::Info("No missing-free-time popup in this scene"); },
        [] { lp::Log::Info("No missing-IQ popup in this scene"); },
    };
    return links;
}
