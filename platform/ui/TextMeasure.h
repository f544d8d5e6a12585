#pragma once
// How much room a text takes as the window draws it: its markup laid out in lines at a pixel
// size, wrapped at blanks within a width. The window's fonts answer it (platform/sdl); checks of
// the screens' layout ask it where no window draws.

#include <string_view>

namespace lp {

class ITextMeasure {
 public:
    struct Extent {
        int width = 0;   // of the widest line
        int height = 0;  // of all the lines
        int lines = 0;
        // A word wider than the width had to be split between its characters.
        bool wordSplit = false;
    };

    virtual ~ITextMeasure() = default;
    // maxWidth <= 0: no wrapping.
    virtual Extent Measure(std::string_view markup, int pixelSize, bool bold, int maxWidth) = 0;
};

}  // namespace lp
