// What differs between the characters' first-steps tutorials, for the tests and benchmarks that
// play them by taps: the character's place in the selection, its master-class quest, the
// profile's lifestyle block and the skill row the tutorial leads to, the master class it studies,
// and the level-up sheet's arrow at the tutorial's end with the item it sits on.
#pragma once

namespace lp::testing {

struct TutorialCharacter {
    int id;
    int arrowTaps;            // taps of the selection's right arrow from the first character
    const char* quest;        // the master-class quest's card
    const char* block;        // the profile's lifestyle block
    const char* skill;        // the skill copy's row that the block leads to
    const char* masterClass;  // the quest's master class (its level acronym)
    int category;             // the lifestyle category of the block
    const char* levelUpArrow;
    const char* levelUpIcon;  // the level-2 sheet's item of that category, by its icon
};

inline constexpr TutorialCharacter kTutorialCharacters[] = {
    {2, 0, "quest_take_master_class_healthy_fast_food_01", "Nutrition", "Skill_1", "healthy_fast_food_01", 1,
     "ArrowInNewLevelPanelFood", "HomeScene/Skill/healthy_food"},
    {3, 1, "quest_take_master_class_fast_walking_01", "Transportations_Mode", "Skill_6", "fast_walking_01", 2,
     "ArrowInNewLevelPanelTransport", "HomeScene/Skill/bicycle"},
    {4, 2, "quest_take_master_class_save_money_3-room_renting_01", "Housing", "Skill_24",
     "save_money_3-room_renting_01", 6, "ArrowInNewLevelPanelHouse", "HomeScene/Skill/room_renting"},
};

// The character's row; none for a character without a tutorial of its own.
inline const TutorialCharacter* FindTutorialCharacter(int id) {
    for (const TutorialCharacter& character : kTutorialCharacters)
        if (character.id == id) return &character;
    return nullptr;
}

}  // namespace lp::testing
