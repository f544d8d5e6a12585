#pragma once
// One-off visit report of the level-up.

#include "core/RegVizitComponent.h"

class RegVizitUpLevel : public RegVizitComponent {
 public:
  RegVizitUpLevel() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR) { Report(nameR, false); }

  LP_VISIT_KEY(scene_hero_level_up)
};
