#pragma once
// Fills the home screen's "MainAchievementsPanel" shell: the achievement and count-stage lists,
// the badge on the achievements button, the panel updater, the achievement sync and the two
// catalogue loaders.

struct HomePanelContext;

void BuildAchievementsPanel(const HomePanelContext& context);
