#pragma once
// Fills the home scene's master-class shell: the panel with its card template, and the scene's
// master-class services (the catalogue loader, the completion check and the timer).

struct HomePanelContext;

void BuildMasterClassPanel(const HomePanelContext& context);
