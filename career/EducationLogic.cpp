#include "career/EducationLogic.h"

#include <exception>

#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EPRenderProfessionBlock.h"
#include "career/SaveSystemEducationLocal.h"
#include "core/PlayerPrefsSafe.h"
#include "core/TimerComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Survivors.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/AssetCalculation.h"
#include "player/EducationDirectory.h"
#include "player/PlayerLinks.h"

EducationLogic* EducationLogic::Instance() { return lp::SurvivorInstance<EducationLogic>(); }

void EducationLogic::Awake() {
    EducationLogic* live = Instance();
    if (live && live != this) {
        // The live copy keeps counting; it takes this scene's column so completions redraw it.
        if (_epRenderProfessionBlock) live->_epRenderProfessionBlock = _epRenderProfessionBlock;
    }
    if (!lp::KeepFirstCopy(this)) return;
    _isLive = true;
    StartRedTag = _starRedTag;
    EndRedTag = _endRedTag;
}

void EducationLogic::Start() {
    if (!_isLive) return;
    try {
        EFacultyLoadEducationProgram::LoadFactoryQualificationsData();
        InitEducationData();
        _saveServerEducationData.StartUpdateToServerEProgram(*this);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("EducationLogic: ") + error.what());
    }
}

void EducationLogic::FixedUpdate() {
    if (!_isLive || Instance() != this) return;
    if (_applicationAllTime + 1.0 < static_cast<float>(lp::Time::time())) {
        _applicationAllTime += 1.0;
        UpdateTimeEducation();
    }
}

void EducationLogic::OnDestroy() {
    if (!_isLive) return;
    ClearFindTimer();
    _allTimerEducation.clear();
}

void EducationLogic::InitEducationData() {
    ELoadUserProgram().LoadLocalUserData();
    PlayerLinks::Get().UpdateEductionSystem();
}

void EducationLogic::UpdateTimeEducation() {
    auto& table = EducationDirectory::Instance().UserEducationData;
    if (!table || table->Empty() || PlayerLinks::Get().IsDead()) return;
    for (auto& [id, record] : *table) {
        try {
            if (record.is_training_end()) continue;
            if (record.training_seconds > 1) {
                record.training_seconds -= 1;
                SaveSystemEducationLocal::SaveData();
            } else {
                CompleteProgram(record);
            }
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("EducationLogic: ") + error.what());
        }
    }
}

void EducationLogic::CompleteProgram(UserEProgramsModel::Data& record) {
    record.training_seconds = 0;
    record.EndTraining();
    _saveUserProgram.ChangesSaveEndEProgram(record.eprogram_id, false);
    SaveSystemEducationLocal::SaveData();
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
    _saveServerEducationData.StartUpdateToServerEProgram(*this);
    UpdateRenderEducation();
    PlayerLinks::Get().UpdateEductionSystem();
}

void EducationLogic::ClearUserData() {
    SaveServerUserProgram::Instance().ClearSaveLogic();
    PlayerPrefsSafe::SetString(PLAYER_SAVE_EDUCATION, "");
    EducationDirectory::Instance().ClearUserEducation();
    if (EducationLogic* live = Instance()) {
        live->_saveServerEducationData.CheckDataUpdateServer();
        live->ClearFindTimer();
    }
}

void EducationLogic::AddTimer(lp::GameObject* timer) {
    std::erase_if(_allTimerEducation, [](const lp::Ref<lp::GameObject>& entry) { return !entry; });
    _allTimerEducation.emplace_back(timer);
}

void EducationLogic::ClearFindTimer() {
    for (auto& entry : _allTimerEducation) {
        if (!entry) continue;
        if (auto* timer = entry->GetComponent<TimerComponents>()) timer->StopTimer();
    }
}

void EducationLogic::UpdateRenderEducation() {
    if (_epRenderProfessionBlock) _epRenderProfessionBlock->UpdateRenderBlock();
}

int EducationLogic::CheckLearnEducation() {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    if (!table) return -1;
    for (const auto& [id, record] : *table)
        if (!record.is_training_end()) return record.eprogram_id;
    return -1;
}

const ResponseEductionModel::Data* EducationLogic::GetDataEducation(int eTypeId) {
    for (const auto& [id, row] : EducationDirectory::Instance().EducationData)
        if (row.etype_id == eTypeId) return &row;
    return nullptr;
}
