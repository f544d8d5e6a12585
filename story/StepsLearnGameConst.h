#pragma once
// The first-steps tutorial's keys and step names.

namespace StepsLearnGameConst {

inline constexpr const char* STEPS_LEARN_GAME_DATA = "StepsLearnGameData";
inline constexpr const char* MEMORY_LAST_STEP = "MemoryLastStep";
inline constexpr const char* MEMORY_LAST_STEP_FINISH = "finish";
inline constexpr const char* GET_JOB = "quest_get_job_janitor";

// The steps, in the order the tutorial passes them ("" before the first).
inline constexpr const char* STEP_THOUGHTS_1 = "Step_CharacterThoughtsScene_1";
inline constexpr const char* STEP_SLG_JOB = "Step_SLGJob";
inline constexpr const char* STEP_SLG_JOB_OR_VACANCIES = "Step_SLGJobOrVacancies";
inline constexpr const char* STEP_LEARN_MODAL_GO_TO_JOB = "Step_LearnModalGoToJob";
inline constexpr const char* STEP_TARGET_BTN = "Step_TargetBtn";
inline constexpr const char* STEP_TARGET_PANEL = "Step_TargetPanel";
inline constexpr const char* STEP_GET_REWARD = "Step_GetReward";
inline constexpr const char* STEP_THOUGHTS_2 = "Step_CharacterThoughtsScene_2";
inline constexpr const char* STEP_THOUGHTS_3 = "Step_CharacterThoughtsScene_3";
inline constexpr const char* STEP_TARGET_BTN_2 = "Step_TargetBtn2";
inline constexpr const char* STEP_TARGET_PANEL_2 = "Step_TargetPanel2";
inline constexpr const char* STEP_SHOW_ARROW_TO_PROFILE = "Step_ShowArrowToProfile";
inline constexpr const char* STEP_OPEN_PROFILE = "Step_OpenProfile";
inline constexpr const char* STEP_OPEN_SKILL = "Step_OpenSkill";
// Accepted on resume; no step of the tutorial stores it.
inline constexpr const char* STEP_OPEN_MASTER_CLASS_LEARN = "Step_OpenMasterClassLearn";

}  // namespace StepsLearnGameConst
