// Whether the player may start an education program now; a missing resource opens its popup.
#pragma once

#include "core/models/ResponseEductionModel.h"

class CheckStartLearnEducation {
 public:
    bool CheckStartLearn(int eProgramId);

    bool CheckingForPreviouslyStudiedSpecialtiesSimilarType(const ResponseEductionModel::Data& row) const;
    bool CheckingFreeTimeToPlayer(const ResponseEductionModel::Data& row) const;
    bool CheckSufficiencyIQPoint(const ResponseEductionModel::Data& row) const;
    bool CheckKnowledgeEducation(int eProgramId) const;
    // The card offers a start only at the opening level and while nothing runs; a stale card or
    // another caller must not get past that either.
    bool CheckOpeningLevel(const ResponseEductionModel::Data& row) const;
    bool CheckNothingRunning() const;
};
