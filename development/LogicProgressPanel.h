// What each block of the self-development progress panel shows, and the badge's count: static
// queries over the education, skill and master-class directories.
#pragma once

#include <string>

struct ProgressBlockState {
    enum class Kind { Running, Available, Closed, WaitingSkill, Nothing };
    Kind kind = Kind::Nothing;
    float fill = 0;         // running: the part done, 0 to 1
    std::string time;       // running: the time still to go
    std::string name;       // the training's name (quoted where the panel quotes it)
    std::string skillName;  // waiting: the skill to learn first
    int price = 0;          // running skill or master class: the diamonds to finish now
    int level = 0;          // closed: the level it opens at (0: no level line)
    int id = 0;             // eprogram_id, lifestyle_id or mclass_level_id
    int categoryId = 0;     // skill: its lifestyle category; master class: its skill's
    int skillId = 0;        // master class: its lifestyle
    std::string acronym;    // education: the profession's icon name
};

class LogicProgressPanel {
 public:
    struct MClassOpenLevel {
        int MasterClass_level_id = 0;
        int OpenLevel = 0;
    };

    // The text between two straight double quotes.
    static std::string ChangesTextValue(const std::string& text) { return "\"" + text + "\""; }

    static ProgressBlockState Education();
    static ProgressBlockState Skill();
    static ProgressBlockState MasterClass();

    // The badge: busy tracks, tracks busy or available, and the sprite name of the tracks.
    struct Badge {
        int busy = 0;
        int total = 0;
        std::string icon;
    };
    static Badge BadgeOf(const ProgressBlockState& education, const ProgressBlockState& skill,
                         const ProgressBlockState& masterClass);
};
