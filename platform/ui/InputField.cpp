#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace lp {

namespace {
std::size_t CodePoints(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char ch : utf8) n += (ch & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    ShowText();
}

void InputField::Focus() {
    if (focused_ || !interactable_ || !isActiveAndEnabled()) return;
    focused_ = true;
    if (Engine::Exists()) Engine::Current().input().SetFocusedField(this);
}

void InputField::Unfocus() {
    if (!focused_) return;
    focused_ = false;
    if (Engine::Exists() && Engine::Current().input().focusedField() == this) {
        Engine::Current().input().SetFocusedField(nullptr);
    }
    onEndEdit.Invoke(text_);
}

bool InputField::Accepts(const std::string& utf8) const {
    if (characterLimit_ > 0 &&
        CodePoints(text_) + CodePoints(utf8) > static_cast<std::size_t>(characterLimit_)) {
        return false;
    }
    if (contentType_ == InputContent::Integer) {
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            char ch = utf8[i];
            bool leadingMinus = ch == '-' && text_.empty() && i == 0;
            if (!std::isdigit(static_cast<unsigned char>(ch)) && !leadingMinus) return false;
        }
    }
    return true;
}

void InputField::Type(const std::string& utf8) {
    if (!focused_ || utf8.empty() || !Accepts(utf8)) return;
    SetText(text_ + utf8);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::string shorter = text_;
    // Drop the whole last UTF-8 character.
    while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80)
        shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    SetText(std::move(shorter));
}

void InputField::ShowText() {
    if (Text* label = textComponent.get()) {
        label->SetText(contentType_ == InputContent::Password ? std::string(CodePoints(text_), '*') : text_);
    }
    if (Text* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (interactable_ && CanvasGroup::EffectiveInteractable(*gameObject())) Focus();
}

void InputField::OnDisable() { Unfocus(); }

}  // namespace lp
