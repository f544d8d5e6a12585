#pragma once
// Keeper of the running IQ test, stored under "SaveIQModel" so that leaving the panel or the
// game resumes it.

#include <optional>
#include <string>

#include "platform/services/JsonRecord.h"

struct UserIQTestRunningData {
    int id = 0;
    std::string started;
    double solutionSecondsMax = 0;
    int allPoint = 0;
    bool isOpenHints = false;
    bool haveHint = false;
    int countQuestion = 0;
    bool isStartIqTest = false;
    int minusPointInOneSecond = 0;
    int priceHint = 0;
    int priceNextTo = 0;
    bool IsNotCorrectAnswer = false;
    int rewardMoney = 0;
    int rewardExp = 0;
    int addPointIqTestInOneTest = 0;
    int countRightAnswer = 0;
    bool isActiveIqTest = false;

    LP_JSON_RECORD(UserIQTestRunningData, id, started, solutionSecondsMax, allPoint, isOpenHints, haveHint,
                   countQuestion, isStartIqTest, minusPointInOneSecond, priceHint, priceNextTo,
                   IsNotCorrectAnswer, rewardMoney, rewardExp, addPointIqTestInOneTest, countRightAnswer,
                   isActiveIqTest)
};

class SavingIQTest {
 public:
    static constexpr const char* SAVE_IQ_MODEL = "SaveIQModel";

    static inline std::optional<UserIQTestRunningData> SaveD;

    // The running test, or none when no test is saved.
    static std::optional<UserIQTestRunningData> Load();
    // Keeps the record as the running test (fields in their declared order).
    static void Save(const UserIQTestRunningData& record);
    // Forgets the running test.
    static void DelData();
};
