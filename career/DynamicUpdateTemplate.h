// A program card's state: its level line, its education line and which buttons it offers.
#pragma once

#include <string>

#include "core/models/ResponseEductionModel.h"
#include "platform/scene/Ref.h"

class EductionTemplate;
class EducationTemplateModel;

class DynamicUpdateTemplate {
 public:
    DynamicUpdateTemplate(ResponseEductionModel::Data data, lp::Ref<EducationTemplateModel> newUi)
        : _data(std::move(data)), _newUi(std::move(newUi)) {}

    void UpdateTemplate(EductionTemplate& card);
    // Shows the education line; true when the education needed is reached.
    bool ChangesFullnesEducation(const ResponseEductionModel::Data& row, EducationTemplateModel& lines);
    void ChangesButtonState(EductionTemplate& card, bool isOpenStartButton);
    // The highest stage the player finished in the faculty, or none.
    static const ResponseEductionModel::Data* GetFacultyIdCurrentE(int efacultyId);
    static const ResponseEductionModel::Data* GetEFacultyType(int eFacultyType);
    // The level line; true when the level is reached.
    static bool LevelReached(int level, int required) { return level >= required || required == 1; }

 private:
    ResponseEductionModel::Data _data;
    lp::Ref<EducationTemplateModel> _newUi;
};
