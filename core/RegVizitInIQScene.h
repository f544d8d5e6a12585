/*
 * Forwards name and flag to the base class's Report, with false for the two answer-result keys and
 * true for the other keys. Unlike the sibling report classes, it passes false to the base
 * constructor and overrides RequiresListener to return true.
 */
#pragma once
// Visit reports of the IQ test. Its event comes from the scene, not from the component.

#include "core/RegVizitComponent.h"

class RegVizitInIQScene : public RegVizitComponent {
 public:
  RegVizitInIQScene() : RegVizitComponent(false) {}
  void SerReq(const std::string& nameR, bool isScene) { Report(nameR, isScene); }

  LP_VISIT_KEY_AS(scene_iq_test, true)
  LP_VISIT_KEY_AS(scene_iq_test_buy_attempt, true)
  LP_VISIT_KEY_AS(scene_iq_test_completion, true)
  LP_VISIT_KEY_AS(scene_iq_test_end, true)
  LP_VISIT_KEY_AS(scene_iq_test_hint, true)
  LP_VISIT_KEY_AS(scene_iq_test_new_record, true)
  LP_VISIT_KEY_AS(scene_iq_test_no_attempts, true)
  LP_VISIT_KEY_AS(scene_iq_test_question, true)
  LP_VISIT_KEY_AS(scene_iq_test_question_false, false)
  LP_VISIT_KEY_AS(scene_iq_test_question_right, false)
  LP_VISIT_KEY_AS(scene_iq_test_time_over, true)

 protected:
  bool RequiresListener() const override { return true; }
};
