#pragma once
// A text label. The text may hold <color=#rrggbb>...</color> spans and <br> line breaks;
// runs() splits it into coloured pieces for drawing, plainText() drops the tags.

#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/ui/Graphic.h"

namespace lp {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRun {
    std::string text;  // no tags; a run ends at a colour change or a line break
    Color color;
    bool lineBreakAfter = false;
};

class Text : public Graphic {
 public:
    Text() : Graphic(Kind::Text) {}
    explicit Text(std::string text) : Graphic(Kind::Text), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        SceneVersion::BumpLook();
    }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { Change(fontSize_, size); }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { Change(bold_, bold); }
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign a) { Change(alignment_, a); }

    std::vector<TextRun> runs() const;
    std::string plainText() const;

 private:
    template <class T>
    static void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SceneVersion::BumpLook();
    }

    std::string text_;
    float fontSize_ = 40;
    bool bold_ = false;
    TextAlign alignment_ = TextAlign::MiddleCenter;
};

}  // namespace lp
