// The names the random events use: outcome types and the visit names of the popup's views.
#pragma once

namespace RandomEventsConst {
inline constexpr const char* OUTCOME_TYPE_QUESTION = "outcome_type_question";
inline constexpr const char* OUTCOME_TYPE_POSITIVE = "outcome_type_positive";
inline constexpr const char* OUTCOME_TYPE_NEGATIVE = "outcome_type_negative";
inline constexpr const char* OUTCOME_TYPE_NEUTRAL = "outcome_type_neutral";
inline constexpr const char* SCENE_RANDOM_EVENT = "scene_random_event";
inline constexpr const char* SCENE_OUTCOME_POSITIVE = "scene_random_event_outcome_positive";
inline constexpr const char* SCENE_OUTCOME_NEGATIVE = "scene_random_event_outcome_negative";
inline constexpr const char* SCENE_OUTCOME_NEUTRAL = "scene_random_event_outcome_neutral";
// Where the popup's texts live.
inline constexpr const char* STRING_TABLE = "MessagePanels";
// The reward button's label: a gain is taken, a loss (or nothing) accepted.
inline constexpr const char* TAKE_KEY = "random_event_take";
inline constexpr const char* ACCEPT_KEY = "random_event_accept";
}  // namespace RandomEventsConst
