/*
 * Drives the sheet through tweens and pointer events: OpenPanel raises it and records where it
 * came to rest, OnDrag lowers it from there, and OnEndDrag closes it or springs it back. The
 * pointer handlers share _startPostion, the point from which a drag is measured. Tween callbacks
 * hold a Ref and test it, because the sheet can be gone before they run.
 */
#include "core/SliderPanel.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/FeatureLinks.h"
#include "core/SoundConst.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

// The saved-test link is asked only for a sheet marked as the IQ test's; other sheets are never
// locked.
bool SliderPanel::IsLockedIQTest(bool isIQTestSwipPanel) {
    return isIQTestSwipPanel && FeatureLinks::Get().IsIQTestSaved();
}

// The flag latches once the bottom offset reaches 0. With offsets of -40, -5 and 3 in successive
// updates, the first two pass untouched, the third is set to 0, and later updates are held there.
void SliderPanel::ApplyPin(lp::RectTransform* panel, bool& pinned) {
    if (panel->offsetMin().y >= 0) pinned = true;
    if (!pinned) return;
    panel->SetOffsetMin({panel->offsetMin().x, 0});
    panel->SetOffsetMax({panel->offsetMax().x, 0});
}

void SliderPanel::OpenPanel() {
    // The flag is set before the movement starts, so a repeated call during the opening is ignored
    // too.
    if (_isOpen) return;
    _isOpen = true;
    if (_black_bg) {
        _black_bg->SetActive(true);
        if (auto* image = _black_bg->GetComponent<lp::Image>())
            lp::Tweens::Fade(image, _transparent, kOpenSeconds);
    }
    if (!_panel) return;
    // Movements are never killed: a close given during this opening runs beside it, and each
    // tween's completion still runs, so _panelPos and the events follow every movement.
    lp::Ref<SliderPanel> self(this);
    lp::Tweens::MoveY(_panel->gameObject(), 0.0f, kOpenSeconds)
        .OnUpdate([self] {
            if (self && self->_panel) ApplyPin(self->_panel.get(), self->_isFixedPanel);
        })
        .OnComplete([self] {
            if (!self || !self->_panel) return;
            lp::Vector2 anchored = self->_panel->anchoredPosition();
            self->_panelPos = lp::Vector3(anchored.x, anchored.y, 0);
            self->EndOpenLogic.Invoke();
            // A handler of EndOpenLogic may have destroyed the sheet, so self is tested again.
            // Clearing the pin lets the next opening rise from below.
            if (self) self->_isFixedPanel = false;
        });
}

void SliderPanel::ClosePanel() {
    if (_black_bg) {
        if (auto* image = _black_bg->GetComponent<lp::Image>()) lp::Tweens::Fade(image, 0.0f, kCloseSeconds);
    }
    // With _isMomentClose the sheet counts as closed at once, and OpenPanel is accepted while the
    // closing still runs. Otherwise it is refused until finish has run.
    if (_isMomentClose) _isOpen = false;
    lp::Ref<SliderPanel> self(this);
    auto finish = [self] {
        if (!self) return;
        self->_isOpen = false;
        if (self->_black_bg) self->_black_bg->SetActive(false);
        self->EndCloseLogic.Invoke();
    };
    // Without a panel there is no tween to complete, so finish is run directly and EndCloseLogic
    // still fires.
    if (!_panel) {
        finish();
        return;
    }
    lp::Tweens::MoveY(_panel->gameObject(), kClosedWorldY, kCloseSeconds).OnComplete(finish);
}

void SliderPanel::OnPointerDown(const lp::PointerEventData& data) {
    if (IsLockedIQTest(_isIQTestSwipPanel)) {
        InvokeSwipInIQPanel.Invoke();
        return;
    }
    _startPostion = lp::Vector3(data.position.x, data.position.y, 0);
}

void SliderPanel::OnInitializePotentialDrag(const lp::PointerEventData& data) {
    // A drag that begins on a child (a button of the sheet) measures from this touch, never from
    // an older press.
    _startPostion = lp::Vector3(data.pressPosition.x, data.pressPosition.y, 0);
}

void SliderPanel::OnDrag(const lp::PointerEventData& data) {
    // Only a pointer below the starting point moves the sheet. With a resting y of 0, a start at
    // 500 and the pointer at 380, y becomes -120.
    if (!_panel || !(_startPostion.y > data.position.y)) return;
    float y = _panelPos.y - (_startPostion.y - data.position.y);
    _panel->SetAnchoredPosition({_panel->anchoredPosition().x, y});
}

void SliderPanel::OnEndDrag(const lp::PointerEventData& data) {
    if (IsLockedIQTest(_isIQTestSwipPanel)) {
        SpringBack();
        InvokeSwipInIQPanel.Invoke();
        return;
    }
    // The limit itself closes: from a start at 500, a release at 200 closes the sheet, while one
    // at 201 springs it back.
    if (_startPostion.y - data.position.y >= kCloseDragPixels) {
        ClosePanel();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_SCREEN_SWAP);
        return;
    }
    SpringBack();
}

void SliderPanel::SpringBack() {
    if (!_panel) return;
    lp::Ref<SliderPanel> self(this);
    // This movement has a pin of its own, kept alive by the callback, so it leaves _isFixedPanel
    // to the opening.
    auto pinned = std::make_shared<bool>(false);
    lp::Tweens::MoveY(_panel->gameObject(), 0.0f, kSpringSeconds).OnUpdate([self, pinned] {
        if (self && self->_panel) ApplyPin(self->_panel.get(), *pinned);
    });
}
