// Builds the home screen's random events: the popup (question, three option buttons, outcome with
// its reward lines) on a canvas of its own above the home panels, and the generator that offers
// events to an employed player.
#pragma once

struct HomePanelContext;

void BuildRandomEvents(const HomePanelContext& context);
