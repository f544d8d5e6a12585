// Education lookups shared by the screen, the navigation and the progress panel.
#pragma once

#include <vector>

#include "core/models/ResponseEductionModel.h"

class EducationUtil {
 public:
    // The player has a program not ended.
    static bool CheckLearnEducation();
    // The program to suggest when nothing runs; none when the player has taken every program.
    static const ResponseEductionModel::Data* OpenNotLearningEducation();
    static int GetFacultyId(const std::vector<int>& taken);
    // The first row of each profession, by opening level (ties keep catalogue order).
    static std::vector<const ResponseEductionModel::Data*> GetSortFacultyList();
    // Programs the player has no record of, within the player's level (the badge's number).
    static int CountOpenPrograms();
};
