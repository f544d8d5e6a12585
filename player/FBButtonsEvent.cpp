/*
 * Routes a rating by its star count. A full one ends the review quest and opens the store page, a
 * lower one opens the letter sheet, and both end by closing the rating sheet.
 */
#include "player/FBButtonsEvent.h"

#include "core/OpenPlayMarket.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerLinks.h"

void FBButtonsEvent::OpenLetterOfSupportPanel() {
    // With no star source the count is 0, so the player is led to the letter.
    const int stars = _stars ? _stars->_selectedNumberStar : 0;
    if (stars < StarsEvent::kAllStars) {
        // The quest stays open on this path: LSButtonsEvent ends it once a letter has gone out.
        if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_feedback_remark();
        menukit::OpenSheet(_letterOfSupportSwiperWrapper, _letterOfSupportBtnBurger);
    } else {
        SuccessfulCompletionQuest();
        lp::IDevice& device = lp::Services::Device();
        device.OpenURL(OpenPlayMarket::kStorePage + device.AppIdentifier());
    }
    ClosePanel();
}

void FBButtonsEvent::ClosePanel() { menukit::CloseSheet(_feedbackSwiperWrapper, _feedbackBtnBurger); }

void FBButtonsEvent::SuccessfulCompletionQuest() {
    PlayerLinks::Get().EndQuestSystemTarget("quest_leave_review_about_game");
}
