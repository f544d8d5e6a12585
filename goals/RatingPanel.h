// Fills the home scene's "RatingPanel" shell: the list of the active players with the player's
// own fixed rows, and the guest profile sheet its entries open. The same builder puts the random
// events on the home screen (see RandomEventsPopup.h).
#pragma once

struct HomePanelContext;

void BuildRatingPanel(const HomePanelContext& context);
// The rating shell's registered builder: the rating panel, then the random events.
void BuildRatingAndRandomEvents(const HomePanelContext& context);
