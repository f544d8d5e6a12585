// Fills the "HealingPanel" shell: the health packages for money, for diamonds and for an advert.
#pragma once

struct HomePanelContext;

void BuildHealingPanel(const HomePanelContext& context);
