#pragma once
// The developer probes: each runs a request, a parser or a formatter and keeps the result in its
// fields (and the log) for the developer sheet to show.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/models/ResponsePlayerAssetModel.h"
#include "core/models/ResponseTasksDataModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/DateTime.h"
#include "platform/time/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class GetAllMclassData : public lp::Component {
 public:
    int CurrentCharacterId = 0;
    std::string GetAllData;
    // Completes at once and changes nothing.
    lp::Task<void> GetMclass();
};

class GetNextTimeFromServer : public lp::Component {
 public:
    std::string dataTime;
    // "getUser": keeps the answer's next task refresh.
    lp::Task<void> GetNextTimeFromServerM();
};

class TestCalculateValue : public lp::Component {
 public:
    int ValueKMoney = 100000;
    int ValueKDiamonds = 10000;
    // 1 "ru", 2 "en", 3 "pt"; any other stores no valid code.
    int LocValue = 1;
    std::string Result;

    void Calculate();
    void ChangesLocValue();
};

class TestColor : public lp::Component {
 public:
    lp::Ref<lp::Image> MainImage;
    std::string nameImage;
    float r = 255;
    float g = 163;
    float b = 181;

    void ChangesImage();
};

class TestConvertData : public lp::Component {
 public:
    std::string fileConvert;
    std::optional<ResponsePlayerAssetModel> classConvert;

    void ConvertClass();
};

class TestConvertText : public lp::Component {
 public:
    std::string ConvertTextT;
    std::string EndConvertTextT;

    // The first 10 characters.
    void ConvertText();
};

class TestConvertTime : public lp::Component {
 public:
    std::string Time = "2024-08-08 12:12:52";
    std::string EndTimeValue;

    // The time from the moment to now as a duration text.
    void TestTime();
};

class TestDataParse : public lp::Component {
 public:
    std::string DataTimes = "2024-05-19 17:45:43";
    std::optional<lp::DateTime> _parseData;

    void ParseData();
};

class TestGetUserSkill : public lp::Component {
 public:
    static inline const std::string ACRONYM_SAVE_EDUCATION = "skill_save";
    static inline const std::string ACRONYM_SAVE_MASTER_CLASS = "mc_player_save";

    // A "getUserSkills" answer to parse.
    std::string Text;
    std::string GetValue;

    // "getUserMasterClasses": its rows replace the stored master-class trainings.
    lp::Task<void> GetDataServer();
    // The rows of Text replace the stored skill trainings.
    void Convert();
};

namespace Test {

class GetAllTask : public lp::Component {
 public:
    // The task list loader's rows; absent until the tasks exist in the scene.
    std::function<std::vector<ResponseTasksDataModel::Data>()> _loadTasks;
    std::vector<ResponseTasksDataModel::Data> _allTask;

    void GetCurrentAllTask();
    void AddPlayerDiamonds();
    // Money to 0: bankrupt.
    void ChangesMoney();
    // Health to 0.
    void ChangesHealth();
};

class GetJobPlayer : public lp::Component {
 public:
    // A pending gain of 5 experience for profession 1 (or 3).
    void GenerateExp();
    void GenerateExp3Proff();
    lp::Task<void> GetServerJobPlayer();
};

// Logs where an image sits relative to a canvas, every physics tick while both are set.
class TestMoveUIElement : public lp::Component {
 public:
    lp::Ref<lp::RectTransform> myImage;
    lp::Ref<lp::RectTransform> myCanvas;

    void FixedUpdate() override;
};

}  // namespace Test
