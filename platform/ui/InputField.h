#pragma once
// A one-line text entry: a tap focuses it, typed text goes to the focused field, and leaving it
// (enter, or a press elsewhere) ends the edit.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

namespace lp {

enum class InputContent { Standard, Integer, Password, Email };

// It takes the press itself, as a button does: a press that went to a pressable parent (a sheet
// that can be dragged) would leave the tap no click for the field.
class InputField : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text; fires onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    InputContent contentType() const { return contentType_; }
    void SetContentType(InputContent type) { contentType_ = type; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // The label that shows the text, and the one shown while it is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;

    bool isFocused() const { return focused_; }
    void Focus();
    // Ends the edit: fires onEndEdit with the text.
    void Unfocus();
    // Typed characters (UTF-8) and erasing, from the front end or tests.
    void Type(const std::string& utf8);
    void Backspace();

    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

 private:
    bool Accepts(const std::string& utf8) const;
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;  // 0: no limit
    InputContent contentType_ = InputContent::Standard;
    bool interactable_ = true;
    bool focused_ = false;
};

}  // namespace lp
