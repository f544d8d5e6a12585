/*
 * Decides whether a program can start by running a chain of checks in which the first failure ends
 * the call. At most one popup therefore opens per attempt, and the order decides which: a player
 * short of both time and IQ sees only the time popup. The other refusals are only logged. The
 * checks read the catalogue, the player's own records and the player's assets, and reserve or
 * deduct nothing, so a true result holds only for the moment of the call.
 */
#include "career/CheckStartLearnEducation.h"

#include "career/EducationLogic.h"
#include "core/ResourcePopupLinks.h"
#include "platform/services/Log.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"

bool CheckStartLearnEducation::CheckStartLearn(int eProgramId) {
    const ResponseEductionModel::Data* row = EducationDirectory::Instance().EducationData.Find(eProgramId);
    if (row == nullptr) {
        lp::Log::Error("CheckStartLearn: no catalogue row " + std::to_string(eProgramId));
        return false;
    }
    if (!CheckingForPreviouslyStudiedSpecialtiesSimilarType(*row)) {
        lp::Log::Error(
            "ERROR CLIENT SIDE: PLAYER NO EDUCTION PREVIOUS SPECIALITY: ОШИБКА НА СТОРОНЕ КЛИЕНТА: У ИГРОКА "
            "НЕТ "
            "ОБРАЗОВАНИЯ, ПРЕДЫДУЩЕЙ СПЕЦИАЛЬНОСТИ");
        return false;
    }
    if (!CheckingFreeTimeToPlayer(*row)) {
        ResourcePopupLinks::Get().OpenNotEnoughTimePopupWindow(false);
        lp::Log::Error("У ИГРОКА НЕ ХВАТАЕТ ВРЕМЕНИ ДЛЯ СТАРТА ОБУЧЕНИЯ");
        return false;
    }
    if (!CheckSufficiencyIQPoint(*row)) {
        ResourcePopupLinks::Get().OpenNotEnoughIQPopupWindow();
        lp::Log::Error("У ИГРОКА НЕ ХВАТАЕТ IQ ДЛЯ СТАРТА ОБУЧЕНИЯ");
        return false;
    }
    lp::Log::Info("CheckInvoke");
    if (!CheckKnowledgeEducation(eProgramId)) {
        lp::Log::Error("Данная программа уже была изучена/запущена игроком!");
        return false;
    }
    if (!CheckOpeningLevel(*row)) {
        lp::Log::Error("CheckStartLearn: the player's level is below the program's opening level");
        return false;
    }
    if (!CheckNothingRunning()) {
        lp::Log::Error("CheckStartLearn: another program is running");
        return false;
    }
    return true;
}

// The first type, or a missing table of records, passes at once. Otherwise the type just below
// must be finished in the same faculty: a row of type 3 in faculty 2 needs a record of type 2 in
// faculty 2 with no training seconds left.
bool CheckStartLearnEducation::CheckingForPreviouslyStudiedSpecialtiesSimilarType(
    const ResponseEductionModel::Data& row) const {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    if (!table || row.etype_id == 1) return true;
    for (const auto& [id, record] : *table)
        if (record.training_seconds <= 0 && record.efaculty_id == row.efaculty_id &&
            record.etype_id == row.etype_id - 1)
            return true;
    return false;
}

bool CheckStartLearnEducation::CheckingFreeTimeToPlayer(const ResponseEductionModel::Data& row) const {
    // The catalogue stores a time cost as a negative number, so the sign is turned: a free_time of
    // -4 needs at least 4 free.
    return PlayerAssetManagement::Instance().PlayerFreeTime >= -row.free_time;
}

bool CheckStartLearnEducation::CheckSufficiencyIQPoint(const ResponseEductionModel::Data& row) const {
    return row.iq <= PlayerAssetManagement::Instance().PlayerIQ();
}

bool CheckStartLearnEducation::CheckKnowledgeEducation(int eProgramId) const {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    // Any record blocks a new start, whether the program is running or finished.
    return !table || !table->Contains(eProgramId);
}

bool CheckStartLearnEducation::CheckOpeningLevel(const ResponseEductionModel::Data& row) const {
    // Opening levels of 1 and below, including 0, count as no restriction.
    return row.opens_character_level_id <= 1 ||
           PlayerAssetManagement::Instance().PlayerLevel >= row.opens_character_level_id;
}

bool CheckStartLearnEducation::CheckNothingRunning() const {
    // The value -1 stands for no running program; any other result blocks the start.
    return EducationLogic::CheckLearnEducation() == -1;
}
