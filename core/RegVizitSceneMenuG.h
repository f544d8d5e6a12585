/*
 * Sends its reports to the base class's Report with the screen flag fixed to true, so callers of
 * SerReq supply just the name. The button keys, such as scene_menu_account_button_ok, go the same
 * way as the sheets and carry the same flag.
 */
#pragma once
// Screen reports of the menu sheets and their buttons.

#include "core/RegVizitComponent.h"

class RegVizitSceneMenuG : public RegVizitComponent {
 public:
  RegVizitSceneMenuG() : RegVizitComponent(true) {}
  void SerReq(const std::string& nameR) { Report(nameR, true); }

  LP_VISIT_KEY(scene_menu)
  LP_VISIT_KEY(scene_menu_account)
  LP_VISIT_KEY(scene_menu_account_button_already_registered)
  LP_VISIT_KEY(scene_menu_account_button_login)
  LP_VISIT_KEY(scene_menu_account_button_not_registered_yet)
  LP_VISIT_KEY(scene_menu_account_button_ok)
  LP_VISIT_KEY(scene_menu_account_button_play_as_guest)
  LP_VISIT_KEY(scene_menu_account_button_register_now)
  LP_VISIT_KEY(scene_menu_feedback)
  LP_VISIT_KEY(scene_menu_feedback_remark)
  LP_VISIT_KEY(scene_menu_language)
  LP_VISIT_KEY(scene_menu_link_community_vk)
  LP_VISIT_KEY(scene_menu_security)
  LP_VISIT_KEY(scene_login)
  LP_VISIT_KEY(scene_menu_support)
  LP_VISIT_KEY(scene_registration)
};
