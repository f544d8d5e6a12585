#pragma once
// Fills the home screen's "QuestsPanel" shell: the quest cards, the badge on the quests button,
// the three catalogue loaders and the controller that renders the panel when the scene starts.

struct HomePanelContext;

void BuildQuestsPanel(const HomePanelContext& context);
