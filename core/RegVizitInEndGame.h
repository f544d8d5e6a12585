/*
 * Hands name and flag on to the base class's Report; the start-over button's key carries false,
 * while the three screen keys beside it carry true.
 */
#pragma once
// Visit reports of the end-of-life screens.

#include "core/RegVizitComponent.h"

class RegVizitInEndGame : public RegVizitComponent {
 public:
  RegVizitInEndGame() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR, bool isScene) { Report(nameR, isScene); }

  LP_VISIT_KEY_AS(scene_gameover_bankruptcy, true)
  LP_VISIT_KEY_AS(scene_gameover_death, true)
  LP_VISIT_KEY_AS(scene_gameover_death_button_start_over, false)
  LP_VISIT_KEY_AS(scene_gameover_death_confirmation_start_over, true)
};
