#include "career/CareerRegistration.h"

#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EducationLogic.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobExpManager.h"
#include "player/PlayerLinks.h"

void RegisterCareer() {
    PlayerLinks& links = PlayerLinks::Get();
    links.IsLoadingUserProgramData = [] { return ELoadUserProgram::IsLoadingUserProgramData; };
    links.isLoadFacultyEProgram = [] { return EFacultyLoadEducationProgram::isLoadFacultyEProgram; };
    links.isLoadUserHRRecords = [] { return JPLoadUserHRRecords::isLoadUserData; };
    links.AddExpProfession = [](int professionId, int addExp) {
        if (JobExpManager::Instanse == nullptr) return false;
        JobExpManager::Instanse->AddExpProfession(professionId, addExp);
        return true;
    };
    links.ClearEducationUserData = [] { EducationLogic::ClearUserData(); };
}
