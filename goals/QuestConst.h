// The fixed vocabulary of quests: kinds, icons, system quests and reward items.
#pragma once

namespace QuestConst {
inline constexpr const char* GET_JOB = "get_job";
inline constexpr const char* LEARN_SKILL = "learn_skill";
inline constexpr const char* ACTIVATE_SKILL = "activate_skill";
inline constexpr const char* GET_ACHIEVEMENT = "get_achievement";
inline constexpr const char* TAKE_MASTER_CLASS = "take_master_class";
inline constexpr const char* GET_CHARACTER_LEVEL = "get_character_level";
inline constexpr const char* ICON_GET_LEVEL_ACRONUM = "quest_get_character_level";
inline constexpr const char* ICON_QUEST_WATCH_ADS = "quest_watch_ads";
inline constexpr const char* QUEST_WATCH_ADS = "quest_watch_ads";
inline constexpr const char* QUEST_CHANGE_CHARACTER_NAME = "quest_change_character_name";
inline constexpr const char* QUEST_LEAVE_REVIEW_ABOUT_GAME = "quest_leave_review_about_game";
inline constexpr const char* QUEST_SUBSCRIBE_VK = "quest_subscribe_vk";
inline constexpr const char* QUEST_LINK_EMAIL = "quest_link_email";
inline constexpr const char* QUEST_GET_JOB_JANITOR = "quest_get_job_janitor";
inline constexpr const char* MONEY_REWARD_ACR = "money";
inline constexpr const char* DIAMONDS_REWARD_ACR = "diamonds";
inline constexpr const char* IQ_ATTEMPTS_REWARD_ACR = "iq_attempts";
inline constexpr const char* QUESTS_Debug = "Quest_debug: ";
inline constexpr const char* LOC_TABLE_KEY = "TargetsPanel";
// A card's line naming the quest it follows, with the predecessor's name as {0}.
inline constexpr const char* FOLLOWS_KEY = "quest_follows";

// The system quests, in the order the panel lists them.
inline constexpr const char* kSystemQuests[] = {QUEST_CHANGE_CHARACTER_NAME, QUEST_LEAVE_REVIEW_ABOUT_GAME,
                                                QUEST_SUBSCRIBE_VK, QUEST_LINK_EMAIL};
}  // namespace QuestConst
