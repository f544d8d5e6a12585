#pragma once
// Screen reports of the help panels.

#include "core/RegVizitComponent.h"

class RegVizitSceneHelp : public RegVizitComponent {
 public:
  RegVizitSceneHelp() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR) { Report(nameR, true); }

  LP_VISIT_KEY(scene_help_achievements)
  LP_VISIT_KEY(scene_help_business)
  LP_VISIT_KEY(scene_help_education)
  LP_VISIT_KEY(scene_help_job)
  LP_VISIT_KEY(scene_help_rating)
  // The budget help keeps the method name of its former stock-market screen.
  void scene_help_stock_market() { SerReq("scene_help_budget"); }
  LP_VISIT_KEY(scene_help_shop)
  LP_VISIT_KEY(scene_help_training_select_appearance)
  LP_VISIT_KEY(scene_help_training_select_character)
  LP_VISIT_KEY(scene_help_quests)
  LP_VISIT_KEY(scene_help_iq_test)
  LP_VISIT_KEY(scene_help_profile_choosing_skill)
  LP_VISIT_KEY(scene_help_profile_master_classes)
  LP_VISIT_KEY(scene_help_health)
  LP_VISIT_KEY(scene_help_job_tasks)
  LP_VISIT_KEY(scene_achievements)
};
