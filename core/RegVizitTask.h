#pragma once
// One-off visit reports of the task buttons.

#include "core/RegVizitComponent.h"

class RegVizitTask : public RegVizitComponent {
 public:
  RegVizitTask() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR) { Report(nameR, false); }

  LP_VISIT_KEY(scene_button_begin)
  LP_VISIT_KEY(scene_button_collect)
};
