#pragma once
// The window size in pixels.

namespace lp {

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace lp
