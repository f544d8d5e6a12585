/*
 * Sends its reports to the base class's Report with the screen flag fixed to false, so callers of
 * SerReq supply just the name.
 */
#pragma once
// One-off visit reports of profile actions.

#include "core/RegVizitComponent.h"

class RegVizitProfile : public RegVizitComponent {
 public:
  RegVizitProfile() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR) { Report(nameR, false); }

  LP_VISIT_KEY(dietary_needs_decision)
  LP_VISIT_KEY(healthy_fast_food)
  LP_VISIT_KEY(learning_master_class)
  LP_VISIT_KEY(enhance_master_class)
  LP_VISIT_KEY(achievement_award_received)
  LP_VISIT_KEY(goal_achievement_reward)
  LP_VISIT_KEY(get_healthy_now)
};
