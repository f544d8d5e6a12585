#pragma once
// Fills the home screen's "ProfilePlayerPanel" shell (and the tutorial's copy of it): the
// player's profile sheet with its nickname editor, tabs, lifestyle category buttons, hint circles
// and help popups.

#include "core/HomePanelRegistry.h"

void BuildProfilePanel(const HomePanelContext& context);
