/*
 * Shortens or hides secrets before they are logged. MaskSecretFields walks a JSON tree recursively
 * and picks the treatment by field name. It changes the tree in place, so a caller that still
 * needs the real values must pass a copy.
 */
#include "platform/services/LogMask.h"

namespace lp {

namespace {

constexpr std::size_t kShownCharacters = 4;

}  // namespace

std::string ShortSecret(std::string_view secret) {
    if (secret.size() <= kShownCharacters) return std::string(secret);
    return std::string(secret.substr(0, kShownCharacters)) + "...";
}

std::string MaskedEmail(std::string_view email) {
    if (email.empty()) return {};
    const auto at = email.rfind('@');
    if (at == std::string_view::npos || at == 0) return "***";
    return std::string(email.substr(0, 1)) + "***" + std::string(email.substr(at));
}

void MaskSecretFields(OrderedJson& json) {
    if (json.is_array()) {
        for (auto& item : json) MaskSecretFields(item);
        return;
    }
    if (!json.is_object()) return;
    for (auto& [key, value] : json.items()) {
        if (value.is_string()) {
            // A reference into value itself; the masked string is built in full before the
            // assignment replaces it.
            const auto& text = value.get_ref<const std::string&>();
            if (key == "email") {
                value = MaskedEmail(text);
            } else if (key == "uid" || key == "fcm_token") {
                value = ShortSecret(text);
            } else if (key == "pwd") {
                value = "***";
            }
        } else {
            MaskSecretFields(value);
        }
    }
}

}  // namespace lp
