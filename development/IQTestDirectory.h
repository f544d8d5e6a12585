#pragma once
// The IQ test's question pool: the built-in question, answer and hint tables in process-wide maps,
// loaded by LoadIQData when the home scene starts, and the test's constants.

#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedDictionary.h"
#include "platform/scene/Component.h"
#include "platform/services/JsonRecord.h"

// One question: its texts, the seconds allowed, its picture (also the key of its hint), the
// points it is worth and whether it offers a hint (have_hint 1).
struct IQQuestion {
    int id = 0;
    std::string text_en;
    std::string text_ru;
    std::string text_pt;
    double solution_seconds_max = 0;
    std::string image_name;
    double points = 0;
    double have_hint = 0;

    LP_JSON_RECORD(IQQuestion, id, text_en, text_ru, text_pt, solution_seconds_max, image_name, points,
                   have_hint)
};

// One answer of a question; Answer 1 marks the right one.
struct IQTestQuestion {
    int IqQuestionId = 0;
    std::string ImageName;
    int Answer = 0;

    LP_JSON_RECORD(IQTestQuestion, IqQuestionId, ImageName, Answer)
};

// One hint, tied to its question by the question's picture name.
struct IQHintsModelData {
    std::string KeyImage;
    std::string hintEn;
    std::string hintRu;
    std::string hintPt;

    LP_JSON_RECORD(IQHintsModelData, KeyImage, hintEn, hintRu, hintPt)
};

namespace IQConst {
inline constexpr int ADD_ATTEMPTS_IQ_POINT_TIME = 1200;
inline constexpr int MAX_IQ_ATTEMPTS = 3;
inline constexpr const char* SAVE_IQ_MODEL = "SaveIQModel";
inline constexpr const char* PATH_PROJECT_IQ_ICON = "HomeScene/IQPanel/IQQuestions/";
inline constexpr const char* PATH_PROJECT_ANSWER_IQ_BTN = "HomeScene/IQPanel/IQAnswer/";
inline constexpr int A_CATEGORY_ID_IQ_POINT = 19;
inline constexpr const char* IQ_LOCALIZATION_TABLE = "IQPanel";
inline constexpr const char* IQ_ATTEMPTS = "attempts";
inline constexpr const char* IQ_ATTEMPTS1 = "attempts1";
inline constexpr const char* IQ_ATTEMPTS2 = "attempts2";
}  // namespace IQConst

class IQTestDirectory {
 public:
    static IQTestDirectory& Instance();

    OrderedDictionary<int, IQQuestion> IQQuestionData;
    OrderedDictionary<int, std::vector<IQTestQuestion>> IQAnswerData;
    OrderedDictionary<int, IQHintsModelData> IQHintsData;
};

// Loads the three built-in tables into the directory when its scene starts.
class LoadIQData : public lp::Component {
 public:
    static constexpr const char* kQuestionsAsset = "data/IQQuestions.json";
    static constexpr const char* kAnswersAsset = "data/IQAnswers.json";
    static constexpr const char* kHintsAsset = "data/IQHints.json";

    void Start() override { GetAllIqData(); }

    // Questions first: the hints find their questions by picture name.
    static void GetAllIqData();
    // Each takes a bare JSON array. A table that does not parse or repeats a key is logged and
    // leaves the maps as they were (the hints then stay empty).
    static bool GetQuestionData(std::string_view table);
    static bool GetAnswerBtnData(std::string_view table);
    static bool GetIQHintsData(std::string_view table);
};
