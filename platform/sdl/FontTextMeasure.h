// The window's text measure: the text painter's own layout with the fonts it draws with, so a
// text measured here takes on screen the room it is said to take.
#pragma once

#include <string>

#include "platform/sdl/TextPainter.h"
#include "platform/ui/TextMeasure.h"

namespace lp::sdl {

class FontTextMeasure : public ITextMeasure {
 public:
    explicit FontTextMeasure(const std::string& assetsDir) : painter_(assetsDir) {}

    bool hasFont() const { return painter_.hasFont(); }
    Extent Measure(std::string_view markup, int pixelSize, bool bold, int maxWidth) override;

 private:
    TextPainter painter_;
};

}  // namespace lp::sdl
