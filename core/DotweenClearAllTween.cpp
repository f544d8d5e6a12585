#include "core/DotweenClearAllTween.h"

#include "core/Snackbar.h"
#include "platform/tween/Tweens.h"

void DotweenClearAllTween::Clear() {
    lp::Tweens::KillAll();
    // The snackbar survives the reload that follows; its stopped fade must not leave it covering
    // the bottom of the screen.
    if (Snackbar* snackbar = Snackbar::Instance()) {
        if (snackbar->_snackbar) snackbar->_snackbar->SettleStoppedFade();
    }
}
