// The long-lived owner of education: loads the catalogue and the player's programs, counts the
// running programs down once per second of play, completes them, runs the server sync, keeps the
// education screen's card timers and the display values other panels read. The first copy
// survives scene changes; a later one hands over its scene's profession column and goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "career/SaveServerEducationData.h"
#include "career/SaveServerUserProgram.h"
#include "core/models/ResponseEductionModel.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class EPRenderProfessionBlock;

class EducationLogic : public lp::Component {
 public:
    static constexpr const char* KEY_SET_START_USER_PROGRAM =
        SaveServerUserProgram::KEY_SET_START_USER_PROGRAM;
    static constexpr const char* KEY_SET_END_USER_PROGRAM = SaveServerUserProgram::KEY_SET_END_USER_PROGRAM;
    static constexpr const char* PLAYER_SAVE_EDUCATION = "player_save_education";

    // The live copy; none before the first home scene.
    static EducationLogic* Instance();
    static inline std::string StartRedTag = "<color=#e5484d>";
    static inline std::string EndRedTag = "</color>";

    // Scene values.
    lp::Ref<EPRenderProfessionBlock> _epRenderProfessionBlock;
    std::string GreenRect = "HomeScene/EducationPanel/GreenRect";
    std::string RedRect = "HomeScene/EducationPanel/RedRect";
    lp::Color GrayColor{0.67f, 0.68f, 0.71f, 1.0f};
    lp::Color OrangeColor{1.0f, 0.6f, 0.1f, 1.0f};
    std::string StarYellowTag = "<color=#ffeb04>";
    std::string StarOrangeTag = "<color=#ff9a1a>";
    std::string _starRedTag = "<color=#e5484d>";
    std::string _endRedTag = "</color>";

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void UpdateTimeEducation();
    void InitEducationData();
    static void ClearUserData();
    void AddTimer(lp::GameObject* timer);
    void ClearFindTimer();
    void UpdateRenderEducation();
    // The first program not ended; -1 when none.
    static int CheckLearnEducation();
    void SetRequestEducationInServer() { _saveServerEducationData.EmergencyUpdateServerEProgram(); }
    // The first catalogue row of the stage; none when there is none.
    static const ResponseEductionModel::Data* GetDataEducation(int eTypeId);

    SaveServerEducationData& Sync() { return _saveServerEducationData; }
    double _applicationAllTime = 0.0;

 private:
    void CompleteProgram(UserEProgramsModel::Data& record);

    std::vector<lp::Ref<lp::GameObject>> _allTimerEducation;
    SaveServerUserProgram _saveUserProgram;
    SaveServerEducationData _saveServerEducationData;
    bool _isLive = false;
};
