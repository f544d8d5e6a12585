// Fills the home screen's "SkillPanel" shell: the skill panel with its cards, and the loaders
// and the completion check of the skills, which live in the home scene.
#pragma once

struct HomePanelContext;

void BuildSkillPanel(const HomePanelContext& context);
