/*
 * Holds one process-wide set of callbacks, created on first use with harmless defaults, so callers
 * can invoke them before the home scene has assigned its own. The default confirmation returns
 * false without running the action.
 */
#include "core/ResourcePopupLinks.h"

#include "platform/services/Log.h"

ResourcePopupLinks& ResourcePopupLinks::Get() {
    // The initialisers match the fields by position, so their order must follow the declaration
    // order in the struct.
    static ResourcePopupLinks links{
        [](bool) { lp::Log::Info("No missing-free-time popup in this scene"); },
        [] { lp::Log::Info("No missing-IQ popup in this scene"); },
        [] { lp::Log::Info("No missing-diamonds popup in this scene"); },
        [](const std::function<void()>&, int) {
            lp::Log::Info("No diamond confirmation in this scene");
            return false;
        },
        [](const std::function<void()>&) {},
        [] { lp::Log::Info("No missing-money popup in this scene"); },
    };
    return links;
}
