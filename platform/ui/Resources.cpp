#include "platform/ui/Resources.h"

#include <filesystem>

namespace lp {

namespace {
std::string& Dir() {
  static std::string dir = "assets";
  return dir;
}
}  // namespace

void Resources::SetAssetsDir(std::string dir) { Dir() = std::move(dir); }

const std::string& Resources::assetsDir() { return Dir(); }

std::string Resources::SpriteFile(const std::string& path) {
  // A resource path names a picture under the assets folder; anything climbing out is refused.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
  std::error_code error;
  for (const char* ext : {".png", ".jpg"}) {
    std::filesystem::path file = std::filesystem::path(Dir()) / (path + ext);
    if (std::filesystem::is_regular_file(file, error)) return file.string();
  }
  return {};
}

bool Resources::SpriteExists(const std::string& path) { return !SpriteFile(path).empty(); }

}  // namespace lp
