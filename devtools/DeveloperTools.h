#pragma once
// The developer tools of a development build: a "DEV" button on the home screen's header opens a
// sheet with every cheat, shortcut and probe and the probes' latest results.

#include <string>

namespace DeveloperTools {

inline const std::string kCanvas = "DeveloperCanvas";
inline const std::string kSheet = "DeveloperSheet";
inline const std::string kTools = "DeveloperTools";

// Builds the tools into every home scene that opens from now on; the game calls it at start.
void Register();
// The canvas with the button, the sheet and the tools' object, in the scene being built or open.
void Build();

}  // namespace DeveloperTools
