#pragma once
// Finds pictures by resource path ("Icons/coin" -> <assets>/Icons/coin.png).

#include <string>

namespace lp {

class Resources {
 public:
  static void SetAssetsDir(std::string dir);
  static const std::string& assetsDir();
  static bool SpriteExists(const std::string& path);
  // The file of a sprite; empty when there is none.
  static std::string SpriteFile(const std::string& path);
};

}  // namespace lp
