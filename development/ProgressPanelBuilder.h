// Fills the home screen's self-development progress popup with its three blocks, and puts the
// self-development button with its badge on the home screen.
#pragma once

struct HomePanelContext;

void BuildProgressPanelContent(const HomePanelContext& context);
