#pragma once
// Fills the home screen's "IQTestPanel" shell with the IQ sheet: the preview, the running
// question, their dialogs, reward and end panels, the leave confirmation and the retry offer.
// "Panel/IQBg" of the shell is shown exactly while the IQ sheet is up (the random events wait
// while it is).

#include "core/HomePanelRegistry.h"

void BuildIQTestPanel(const HomePanelContext& context);
