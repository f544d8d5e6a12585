#pragma once
// The eight visit-report components that pure-layout panels carry. Each offers one report method
// per key (named after it) for the scene to bind to its `_regVizit` event or to a button.

#include "core/RegVizitComponent.h"

// Visit reports of the job and diamond confirmations.
class RegVizitConfirmation : public RegVizitComponent {
 public:
    RegVizitConfirmation() : RegVizitComponent(true) {}
    void SerReq(const std::string& nameR, bool isScene) { Report(nameR, isScene); }

    LP_VISIT_KEY_AS(scene_job_confirmation_dismissal, true)
    LP_VISIT_KEY_AS(scene_job_confirmation_employment, true)
    LP_VISIT_KEY_AS(scene_diamond_spending_confirmation, true)
};

// Visit reports of the end-of-life screens.
class RegVizitInEndGame : public RegVizitComponent {
 public:
    RegVizitInEndGame() : RegVizitComponent(true) {}
    void SerReq(const std::string& nameR, bool isScene) { Report(nameR, isScene); }

    LP_VISIT_KEY_AS(scene_gameover_bankruptcy, true)
    LP_VISIT_KEY_AS(scene_gameover_death, true)
    LP_VISIT_KEY_AS(scene_gameover_death_button_start_over, false)
    LP_VISIT_KEY_AS(scene_gameover_death_confirmation_start_over, true)
};

// Visit reports of the IQ test. Its event comes from the scene, not from the component.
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

// One-off visit reports of profile actions.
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

// Screen reports of the help panels.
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

// Screen reports of the menu sheets and their buttons.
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

// One-off visit reports of the task buttons.
class RegVizitTask : public RegVizitComponent {
 public:
    RegVizitTask() : RegVizitComponent(true) {}
    void SerReq(const std::string& nameR) { Report(nameR, false); }

    LP_VISIT_KEY(scene_button_begin)
    LP_VISIT_KEY(scene_button_collect)
};

// One-off visit report of the level-up.
class RegVizitUpLevel : public RegVizitComponent {
 public:
    RegVizitUpLevel() : RegVizitComponent(true) {}
    void SerReq(const std::string& nameR) { Report(nameR, false); }

    LP_VISIT_KEY(scene_hero_level_up)
};
