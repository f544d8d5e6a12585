#pragma once
// Sets up the shipped services of the desktop programs in one call: the SQLite store and the
// log file in the data folder, files, the curl transport, the system clock, random numbers, the
// device, string tables from the assets, and the SDK stand-ins. Audio is left to the caller (the
// SDL2_mixer backend lives with the window; headless runs use NullAudio).

#include <filesystem>
#include <optional>

namespace lp {

struct DesktopServicesOptions {
  // --data DIR; the XDG data folder when empty.
  std::optional<std::filesystem::path> dataFolder;
  // --assets DIR; the folder next to the binary when empty.
  std::optional<std::filesystem::path> assetsRoot;
  bool headless = false;
};

// Returns the data folder in use.
std::filesystem::path InstallDesktopServices(const DesktopServicesOptions& options);

}  // namespace lp
