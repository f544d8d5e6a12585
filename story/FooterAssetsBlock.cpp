/*
 * Opens the rating sheet without closing other panels, so it has to activate _homePanels itself.
 * If the rating shell is unfilled, it logs and returns before anything changes.
 */
#include "story/FooterAssetsBlock.h"

#include "core/FeatureLinks.h"
#include "core/HomePanels.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

void FooterAssetsBlock::OpenRatingPanel() {
    if (!_isRatingInBuild) {
        lp::Log::Info(HomePanelNames::RatingPanel + " is not in this build");
        return;
    }
    if (_homePanels) _homePanels->SetActive(true);
    if (_ratingPanel) _ratingPanel->SetActive(true);
    if (_ratingPanelSwiperWrapper) _ratingPanelSwiperWrapper->OpenPanel();
    FeatureLinks::Get().Viziting("scene_rating", true);
}
