// Builds the level-up sheet's contents into its shell's list and returns the sheet's component.
#pragma once

namespace lp {
class GameObject;
}
class OpenNewLevelPanel;

// `panel` is the object the component goes on (hidden by ClosePanel); `list` receives the contents.
OpenNewLevelPanel* BuildNewLevelPanel(lp::GameObject& panel, lp::GameObject& list);
