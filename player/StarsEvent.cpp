/*
 * Resets the star row on Awake and redraws the whole sheet from the chosen number on each
 * selection, so stars can be lowered as well as raised.
 */
#include "player/StarsEvent.h"

#include "player/MenuSheetKit.h"

void StarsEvent::Awake() {
    menukit::Show(_buttonSend, false);
    _selectedNumberStar = 0;
    for (const auto& star : _stars) {
        if (star) star->SetSprite(_defaultStar);
    }
}

void StarsEvent::SelectStar(int n) {
    _selectedNumberStar = n;
    menukit::Show(_buttonSend, true);
    const bool good = n >= kAllStars;
    if (_buttonSend) {
        if (auto* image = _buttonSend->GetComponent<lp::Image>())
            image->SetSprite(good ? _greenBtn : _orangeBtn);
    }
    menukit::Show(_titleButtonGood, good);
    menukit::Show(_titleButtonBad, !good);
    if (_contentBgManGirld) _contentBgManGirld->SetSprite(good ? _man_girld_good : _man_girld_bad);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // Indexes start at 0: n = 3 lights stars 0 to 2 and resets 3 and 4.
        if (_stars[i]) _stars[i]->SetSprite(static_cast<int>(i) < n ? _activeStar : _defaultStar);
    }
}
