/*
 * Lays two hidden, tappable covers over a button, each explaining in the snackbar why the feature
 * is closed. Add tags the button and has Cover build each one with its own tap handler; the covers
 * stay inactive until other code shows them.
 */
#include "player/AccessCovers.h"

#include "core/Snackbar.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/ButtonsStatusesDictionary.h"

namespace accesscovers {

namespace {

constexpr lp::Color kCover = lp::Color::FromRgb(0x12161E, 0.78f);

void Say(const std::string& text) {
    // Without a snackbar the tap is still taken, but nothing is shown.
    if (Snackbar* snackbar = Snackbar::Instance()) snackbar->OpenSnackbar(text, "", "");
}

lp::GameObject* Cover(const std::string& name, lp::GameObject* button, const std::string& picture,
                      std::function<void()> onTap) {
    lp::Image* cover = uikit::Image(name, button, {0.5f, 0.5f}, {0, 0}, kCover);
    cover->gameObject()->GetComponent<lp::RectTransform>()->Stretch();
    const lp::Vector2 size = button->GetComponent<lp::RectTransform>()->sizeDelta();
    // The icon is a square of 60% of the shorter side: a 200 by 50 button gets 30 by 30.
    const float side = std::min(size.x, size.y) * 0.6f;
    lp::Image* icon =
        uikit::Image("Icon", cover->gameObject(), {0.5f, 0.5f}, {side, side}, lp::Color::clear());
    // Taps must land on the cover, which carries the button.
    icon->SetRaycastTarget(false);
    // Stays transparent if the picture cannot be shown, instead of becoming a white square.
    if (uikit::ShowPicture(icon, picture)) icon->SetColor(lp::Color::white());
    cover->gameObject()->AddComponent<lp::Button>()->onClick.AddListener(std::move(onTap));
    cover->gameObject()->SetActive(false);
    return cover->gameObject();
}

}  // namespace

std::string LockReason(const std::string& acronym) {
    const auto* row = ButtonsStatusesDictionary::Instance().BSDictionary->Find(acronym);
    // A feature without a row reads as level 0.
    return lp::Services::Localization().Format(kTable, kLockKey, row ? row->character_level : 0);
}

void Add(lp::GameObject* button, const std::string& acronym) {
    if (button == nullptr) return;
    button->SetTag(acronym);
    // The lock comes last: drawn above the offline cover and reached first by a tap.
    Cover("NoConnectBg", button, kOfflinePicture,
          [] { Say(lp::Services::Localization().Get(kTable, kOfflineKey)); });
    // The acronym is captured by value because the handler outlives this call; the level is looked
    // up at each tap.
    Cover("CloseBg", button, kLockPicture, [acronym] { Say(LockReason(acronym)); });
}

}  // namespace accesscovers
