#include "player/PPPlayerEvents.h"

#include "platform/services/Log.h"

void PPPlayerEvents::OpenProfilePlayerPanel() { lp::Log::Info("ProfilePlayerPanel is not in this build"); }

void PPPlayerEvents::UpdateProfileInLocalData() {}
