// The system quests' guidance on the home scene's menu: the menu builder with the guidance's
// arrows placed on the header's menu button and the menu's entries, and the start buttons' way to
// them.
#pragma once

#include <string>

struct HomePanelContext;

// Builds the menu (MenuSheets::BuildForHome), then its guidance.
void BuildMenuWithQuestGuidance(const HomePanelContext& context);
// A system quest's start button: the rename guidance on the profile, or the menu guidance.
void GoToSystemQuest(const std::string& acronym);
