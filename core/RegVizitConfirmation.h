/*
 * Passes the name and screen flag of a report unchanged to the base class's Report; the keys
 * listed here all carry the flag true.
 */
#pragma once
// Visit reports of the job and diamond confirmations.

#include "core/RegVizitComponent.h"

class RegVizitConfirmation : public RegVizitComponent {
 public:
  RegVizitConfirmation() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR, bool isScene) { Report(nameR, isScene); }

  LP_VISIT_KEY_AS(scene_job_confirmation_dismissal, true)
  LP_VISIT_KEY_AS(scene_job_confirmation_employment, true)
  LP_VISIT_KEY_AS(scene_diamond_spending_confirmation, true)
};
