// Every request method of HttpClient against the recording transport: the operation name, the
// fields in order with their value forms and uid sources, and the strict or lenient convention.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/GetPlayerDataFromServer.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/ACategoryProgress.h"
#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsModel.h"
#include "core/models/AchievementsUserModel.h"
#include "core/models/ApiVersionModel.h"
#include "core/models/AppearancesModel.h"
#include "core/models/ButtonsStatusesModel.h"
#include "core/models/CharacterLevelModel.h"
#include "core/models/CharacterLifestylesModel.h"
#include "core/models/FactoryQualificationsExperienceModel.h"
#include "core/models/FactoryQualificationsModel.h"
#include "core/models/GameSettingsModel.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/MClassCharModel.h"
#include "core/models/PropertyModel.h"
#include "core/models/QuestRewards.h"
#include "core/models/QuestTypesModel.h"
#include "core/models/QuestsAvailableToUser.h"
#include "core/models/QuestsModel.h"
#include "core/models/RandomEventModel.h"
#include "core/models/RatingDataModel.h"
#include "core/models/ResponseDataModel.h"
#include "core/models/ResponseEductionModel.h"
#include "core/models/ResponseGetUserServerSideOperations.h"
#include "core/models/ResponseLifestylesModel.h"
#include "core/models/ResponsePlayerAssetModel.h"
#include "core/models/ResponseRegVisitModel.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/ResponseTasksDataModel.h"
#include "core/models/ResponseUserObituary.h"
#include "core/models/ResponseVacanciesDataModel.h"
#include "core/models/SkillModel.h"
#include "core/models/SkillTraningModel.h"
#include "core/models/UserEProgramsModel.h"
#include "core/models/UserExperienceModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "core/models/UserLifestyleModel.h"
#include "core/models/UserProfileModel.h"
#include "core/models/UserPropertyModel.h"
#include "platform/scene/Engine.h"
#include "platform/services/Culture.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "platform/time/Spawn.h"
#include "tests/support/ProcessState.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// How one call ended.
struct Outcome {
    // Await sets this after the other fields, so a test that sees it true can rely on the rest.
    bool done = false;
    bool raised = false;    // HttpClientException
    bool noRecord = false;  // a lenient method's empty answer
    // Stays 0 when the call raised, gave no record, or returned a type without a status member.
    int status = 0;
};

// Tells at compile time whether a call's result type is a std::optional, which is how a method
// reports that it has no record. The general case answers no.
template <class T>
struct IsOptional : std::false_type {};
// Matches std::optional of whatever record type, so Await needs no list of models.
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Turns a call of any result type into a Task<void> that only fills in the outcome, so one row
// type can hold all methods. Both parameters are taken by value: the coroutine may be suspended
// over several frames, and its own copies keep the task and the outcome alive until it resumes.
template <class T>
lp::Task<void> Await(lp::Task<T> call, std::shared_ptr<Outcome> outcome) {
    try {
        T answer = co_await std::move(call);
        // The test has to be constexpr, because has_value() would not compile for a method that
        // returns a plain record.
        if constexpr (IsOptional<T>::value) {
            outcome->noRecord = !answer.has_value();
            if (answer) {
                // For a record without a status member the requires expression is false and the
                // assignment is dropped, so such models still compile here.
                if constexpr (requires { answer->status; }) outcome->status = answer->status;
            }
        } else if constexpr (requires { answer.status; }) {
            outcome->status = answer.status;
        }
    } catch (const HttpClientException&) {
        // Catches just the client's own exception type. Another type would leave the coroutine
        // before done is set, and the check on done in the table test would then fail.
        outcome->raised = true;
    }
    // Reached on both paths, after an answer and after a caught exception, and kept last so that
    // done implies a complete outcome.
    outcome->done = true;
}

using Call = std::function<std::shared_ptr<Outcome>(const HttpClient&)>;

// Starts the call and returns without waiting for its end. The outcome is shared between the
// caller and the coroutine, so neither has to outlive the other. The caller has to run engine
// frames until done is true before it reads the other fields.
template <class T>
std::shared_ptr<Outcome> Start(lp::Task<T> call) {
    auto outcome = std::make_shared<Outcome>();
    lp::Spawn(Await(std::move(call), outcome));
    return outcome;
}

// Wraps the call in a lambda so that building the table sends nothing, and each use of the row
// makes a new request. The lambda captures nothing, so the arguments must be literals or constants
// at namespace scope such as kArg; a local of Rows() would not compile.
#define CALL(expr) [](const HttpClient& c) { return Start(c.expr); }

// Says how a method ends when the transport fails: Strict raises HttpClientException, Lenient
// returns an empty optional. With a good answer the two are expected to end alike.
enum Convention { Strict, Lenient };

// One method call with the request it must produce. Several rows may use the same method, to show
// how its form changes with the arguments.
struct Row {
    const char* name;
    Call call;
    // The operation name sent to the server, often unlike the C++ name: GetDataPlayerAsync sends
    // getUser. It also selects the scripted answer in the transport.
    std::string method;
    // The pairs after the leading method pair, which the test adds itself. Order counts.
    Fields fields;
    Convention convention;
};

// The two uids differ so that a row shows where its uid came from: this one is the saved
// preference, kArg the method's argument.
const std::string kStored = "stored-uid";
const std::string kArg = "arg-uid";

// The expected wire form of each method, one row per call. The convention belongs to the C++
// method and not to the server operation: setUserACategoryProgress is sent by two lenient methods
// and by the strict SetUserSurvivalTimeCategoryProgress. That last one also takes the value first,
// so (3, 20) goes out as category 20 with value 3, while SetUserAchievementsCategoryProgress(5,
// 70) is category 5 with value 70.
std::vector<Row> Rows() {
    // These values are what the TestDevice installed by the fixture has to report, so a change
    // there must be repeated here.
    const Fields device = {{"app_version", "1.0.0"},
                           {"app_store", "GooglePlay"},
                           {"device_operating_system", "Linux test"},
                           {"device_model", "test device"},
                           {"device_uid", "0123456789abcdef0123456789abcdef"}};
    // The visit sends uid and scene first and the device pairs after them: 2 + 5 pairs, or 8 on
    // the wire with the method pair.
    Fields regVisit = {{"uid", kStored}, {"scene", "scene_main"}};
    regVisit.insert(regVisit.end(), device.begin(), device.end());
    // Values are compared as text. A double goes out in its short form, so 52.5 is "52.5" and 100
    // is "100" without a fraction. Missing diamonds still send their field, with an empty value.
    // An empty uid argument falls back to the stored uid in most rows that pass one, but
    // GoToWorkAsync sends it empty. GetUserHRRecordsAsync leaves out its filters for (false, 0)
    // and adds both for (true, 3).
    return {
        // Foundation.
        {"GetApiVersionAsync", CALL(GetApiVersionAsync()), "getAPIVersion", {}, Lenient},
        {"GetGameSettingsAsync", CALL(GetGameSettingsAsync()), "getServerSettings", {}, Lenient},
        {"RegistrationVisitAsync", CALL(RegistrationVisitAsync("scene_main")), "regVisit", regVisit, Strict},
        {"SetFireBaseToken",
         CALL(SetFireBaseToken(kArg, "ru", "tok")),
         "updateFirebaseToken",
         {{"uid", kArg}, {"fcm_token", "tok"}, {"language", "ru"}},
         Strict},
        // Player and account.
        {"CreateGuestAsync", CALL(CreateGuestAsync()), "createGuest", {}, Lenient},
        {"GetDataPlayerAsync", CALL(GetDataPlayerAsync()), "getUser", {{"uid", kStored}}, Lenient},
        {"SetUserAsync",
         CALL(SetUserAsync(10500, 7, 52.5, 7.25, 2, 3.5, 4, "{\"a\":1}", kArg)),
         "setUser",
         {{"uid", kArg},
          {"money", "10500"},
          {"diamonds", "7"},
          {"health", "52.5"},
          {"free_time", "7.25"},
          {"iq_attempts", "2"},
          {"experience", "3.5"},
          {"level", "4"},
          {"clientside_data", "{\"a\":1}"}},
         Strict},
        {"SetUserAsync without diamonds",
         CALL(SetUserAsync(-1, std::nullopt, 100, -2, 0, -1234567.125, 1, "", kArg)),
         "setUser",
         {{"uid", kArg},
          {"money", "-1"},
          {"diamonds", ""},
          {"health", "100"},
          {"free_time", "-2"},
          {"iq_attempts", "0"},
          {"experience", "-1234567.125"},
          {"level", "1"},
          {"clientside_data", ""}},
         Strict},
        {"EnterToGameAsync",
         CALL(EnterToGameAsync("a@b.c", " pw ")),
         "checkAuth",
         {{"email", "a@b.c"}, {"pwd", " pw "}},
         Strict},
        {"RegistrationPlayerAsync",
         CALL(RegistrationPlayerAsync("a@b.c", "pw")),
         "createAccount",
         {{"uid", kStored}, {"email", "a@b.c"}, {"pwd", "pw"}},
         Strict},
        {"CheckNicknameAsync",
         CALL(CheckNicknameAsync("Вася")),
         "checkNickname",
         {{"nickname", "Вася"}},
         Strict},
        {"UpdateNicknameAsync",
         CALL(UpdateNicknameAsync(" Вася ")),
         "updateNickname",
         {{"nickname", " Вася "}, {"uid", kStored}},
         Strict},
        {"SendLetterAsync",
         CALL(SendLetterAsync("a@b.c", "hello & bye")),
         "createUserRemark",
         {{"uid", kStored}, {"remark", "hello & bye"}, {"email", "a@b.c"}},
         Strict},
        {"AddUserExperienceAsyncNotProfession",
         CALL(AddUserExperienceAsyncNotProfession(-12.5)),
         "addUserExperience",
         {{"uid", kStored}, {"experience", "-12.5"}},
         Strict},
        {"GetCharacterLevelAsync", CALL(GetCharacterLevelAsync()), "getCharacterLevels", {}, Lenient},
        {"GetUserProfileAsync",
         CALL(GetUserProfileAsync("Вася")),
         "getUserProfile",
         {{"nickname", "Вася"}},
         Strict},
        {"SetUserActiveAppearanceIDAsync",
         CALL(SetUserActiveAppearanceIDAsync(kArg, 3)),
         "setUserActiveAppearanceID",
         {{"uid", kArg}, {"appearance_id", "3"}},
         Strict},
        {"SetCharacterIdAsync",
         CALL(SetCharacterIdAsync(kArg, 4)),
         "setUserCharacterID",
         {{"uid", kArg}, {"character_id", "4"}},
         Strict},
        {"GetUserACategoryProgress",
         CALL(GetUserACategoryProgress(kArg)),
         "getUserACategoryProgress",
         {{"uid", kArg}},
         Strict},
        {"GetUserACategoryProgress, stored uid",
         CALL(GetUserACategoryProgress("")),
         "getUserACategoryProgress",
         {{"uid", kStored}},
         Strict},
        {"GetUserServerSideOperations",
         CALL(GetUserServerSideOperations()),
         "getUserServerSideOperations",
         {{"uid", kStored}},
         Strict},
        {"SetUserServerSideOperationsReceived",
         CALL(SetUserServerSideOperationsReceived("812,813")),
         "setUserServerSideOperationsReceived",
         {{"uid", kStored}, {"records_ids", "812,813"}},
         Lenient},
        // Life story.
        {"GetAppearancesAsync", CALL(GetAppearancesAsync()), "getAppearances", {}, Strict},
        {"GetCharacterLifestylesAsync",
         CALL(GetCharacterLifestylesAsync()),
         "getCharacterLifestyles",
         {},
         Strict},
        {"GetButtonsStatusesAsync",
         CALL(GetButtonsStatusesAsync()),
         "getCharacterLevelSceneStatuses",
         {},
         Strict},
        {"GetUserObituaryAsync",
         CALL(GetUserObituaryAsync("")),
         "getUserObituary",
         {{"uid", kStored}},
         Strict},
        {"GetUserObituaryAsync, given uid",
         CALL(GetUserObituaryAsync(kArg)),
         "getUserObituary",
         {{"uid", kArg}},
         Strict},
        // Career.
        {"GetEducationProgram", CALL(GetEducationProgram()), "getEPrograms", {}, Lenient},
        {"GetUserEProgramsAsync",
         CALL(GetUserEProgramsAsync(kArg)),
         "getUserEPrograms",
         {{"uid", kArg}},
         Strict},
        {"StartUserTraining",
         CALL(StartUserTraining(11)),
         "startUserTraining",
         {{"uid", kStored}, {"eprogram_id", "11"}},
         Lenient},
        {"CancelUserTraining",
         CALL(CancelUserTraining(11)),
         "cancelUserTraining",
         {{"uid", kStored}, {"eprogram_id", "11"}},
         Lenient},
        {"CompleteUserTraining",
         CALL(CompleteUserTraining(11)),
         "completeUserTraining",
         {{"uid", kStored}, {"eprogram_id", "11"}},
         Strict},
        {"SetUserTrainingSecondsPassed",
         CALL(SetUserTrainingSecondsPassed(11, 600)),
         "setUserTrainingSecondsPassed",
         {{"uid", kStored}, {"eprogram_id", "11"}, {"seconds_passed", "600"}},
         Strict},
        {"GetVacanciesAsync", CALL(GetVacanciesAsync()), "getVacancies", {}, Lenient},
        {"GoToWorkAsync",
         CALL(GoToWorkAsync("", 5)),
         "goToWork",
         {{"uid", ""}, {"vacancy_id", "5"}},
         Lenient},
        {"DismissalEmployeeAsync",
         CALL(DismissalEmployeeAsync("", 5)),
         "dismissalEmployee",
         {{"uid", kStored}, {"vacancy_id", "5"}},
         Strict},
        {"GetUserHRRecordsAsync, all",
         CALL(GetUserHRRecordsAsync("", false, 0)),
         "getUserHRRecords",
         {{"uid", kStored}},
         Strict},
        {"GetUserHRRecordsAsync, active",
         CALL(GetUserHRRecordsAsync(kArg, true, 3)),
         "getUserHRRecords",
         {{"uid", kArg}, {"profession_id", "3"}, {"only_active", "1"}},
         Strict},
        {"GetUserExperienceAsync",
         CALL(GetUserExperienceAsync(3)),
         "getUserExperience",
         {{"uid", kStored}, {"profession_id", "3"}},
         Lenient},
        {"AddUserExperienceAsync",
         CALL(AddUserExperienceAsync(3, 40, "")),
         "addUserExperience",
         {{"uid", kStored}, {"profession_id", "3"}, {"experience", "40"}},
         Strict},
        {"GetFactoryQualificationsAsync",
         CALL(GetFactoryQualificationsAsync()),
         "getFactoryQualifications",
         {},
         Lenient},
        {"GetFactoryQualificationsExperienceAsync",
         CALL(GetFactoryQualificationsExperienceAsync()),
         "getFactoryQualificationsExperience",
         {},
         Lenient},
        // Self-development and property.
        {"GetLifestylesAsync", CALL(GetLifestylesAsync()), "getLifestyles", {}, Strict},
        {"GetLifestylesAvailableToCharacter",
         CALL(GetLifestylesAvailableToCharacter(2)),
         "getLifestylesAvailableToCharacter",
         {{"character_id", "2"}},
         Lenient},
        {"GetUserSkills", CALL(GetUserSkills()), "getUserSkills", {{"uid", kStored}}, Lenient},
        {"StartUserSkill",
         CALL(StartUserSkill(6)),
         "startUserSkill",
         {{"uid", kStored}, {"lifestyle_id", "6"}},
         Strict},
        {"SetUserSkillSecondsPassed",
         CALL(SetUserSkillSecondsPassed(6, -30)),
         "setUserSkillSecondsPassed",
         {{"uid", kStored}, {"lifestyle_id", "6"}, {"seconds_passed", "-30"}},
         Lenient},
        {"CompleteUserSkill",
         CALL(CompleteUserSkill(6)),
         "completeUserSkill",
         {{"uid", kStored}, {"lifestyle_id", "6"}},
         Strict},
        {"SetUserSkillActive",
         CALL(SetUserSkillActive(6)),
         "setUserSkillActive",
         {{"uid", kStored}, {"lifestyle_id", "6"}},
         Strict},
        {"GetMClassesAvailableToCharacter, band",
         CALL(GetMClassesAvailableToCharacter(3, 15, 30)),
         "getMasterClassesAvailableToCharacter",
         {{"character_id", "3"}, {"character_level_id_from", "15"}, {"character_level_id_to", "30"}},
         Lenient},
        {"GetMClassesAvailableToCharacter, open band",
         CALL(GetMClassesAvailableToCharacter(3, 30)),
         "getMasterClassesAvailableToCharacter",
         {{"character_id", "3"}, {"character_level_id_from", "30"}},
         Lenient},
        {"getUserMasterClasses",
         CALL(getUserMasterClasses()),
         "getUserMasterClasses",
         {{"uid", kStored}},
         Lenient},
        {"StartUserMasterClass",
         CALL(StartUserMasterClass(8)),
         "startUserMasterClass",
         {{"uid", kStored}, {"mclass_level_id", "8"}},
         Strict},
        {"SetUserMasterClassSecondsPassed",
         CALL(SetUserMasterClassSecondsPassed(8, 12)),
         "setUserMasterClassSecondsPassed",
         {{"uid", kStored}, {"mclass_level_id", "8"}, {"seconds_passed", "12"}},
         Strict},
        {"CompleteUserMClass",
         CALL(CompleteUserMClass(8)),
         "completeUserMasterClass",
         {{"uid", kStored}, {"mclass_level_id", "8"}},
         Strict},
        {"SetUserIQCategoryProgress",
         CALL(SetUserIQCategoryProgress(120)),
         "setUserACategoryProgress",
         {{"uid", kStored}, {"acategory_id", "19"}, {"acategory_value", "120"}},
         Lenient},
        {"GetProperty", CALL(GetProperty()), "getProperty", {}, Lenient},
        {"GetUserProperty", CALL(GetUserProperty()), "getUserProperty", {{"uid", kStored}}, Lenient},
        {"BuyUserProperty",
         CALL(BuyUserProperty(9)),
         "buyUserProperty",
         {{"uid", kStored}, {"property_id", "9"}},
         Lenient},
        {"SellUserProperty",
         CALL(SellUserProperty(9)),
         "sellUserProperty",
         {{"uid", kStored}, {"property_id", "9"}},
         Lenient},
        {"SetUserPropertyActive",
         CALL(SetUserPropertyActive(9, 0)),
         "setUserPropertyActive",
         {{"uid", kStored}, {"property_id", "9"}, {"active", "0"}},
         Lenient},
        // Goals and rewards.
        {"GetQuests", CALL(GetQuests()), "getQuests", {}, Lenient},
        {"GetQuestTypes", CALL(GetQuestTypes()), "getQuestTypes", {}, Lenient},
        {"GetQuestRewards", CALL(GetQuestRewards()), "getQuestRewards", {}, Lenient},
        {"GetQuestsAvailableToUser",
         CALL(GetQuestsAvailableToUser()),
         "getQuestsAvailableToUser",
         {{"uid", kStored}},
         Strict},
        {"setUserQuestHowCompleted",
         CALL(setUserQuestHowCompleted(-1, 0)),
         "setUserQuest",
         {{"uid", kStored}, {"quest_id", "-1"}, {"reward_is_received", "0"}},
         Lenient},
        {"ReceiveQuestReward",
         CALL(ReceiveQuestReward(4)),
         "receiveQuestReward",
         {{"uid", kStored}, {"quest_id", "4"}},
         Lenient},
        {"GetNextRandomQuestAvailableToUser",
         CALL(GetNextRandomQuestAvailableToUser()),
         "getNextRandomQuestAvailableToUser",
         {{"uid", kStored}},
         Lenient},
        {"GetTasksAsync", CALL(GetTasksAsync("")), "getUserTasks", {{"uid", kStored}}, Strict},
        {"ActivateUserTaskAsync",
         CALL(ActivateUserTaskAsync(kArg, 2)),
         "activateUserTask",
         {{"uid", kArg}, {"task_id", "2"}},
         Strict},
        {"GetPresentTaskAsync",
         CALL(GetPresentTaskAsync(kArg, 2)),
         "receiveTaskReward",
         {{"uid", kArg}, {"task_id", "2"}},
         Strict},
        {"AccelerateUserTask",
         CALL(AccelerateUserTask(2)),
         "accelerateUserTask",
         {{"uid", kStored}, {"task_id", "2"}},
         Lenient},
        {"RefreshUserTasks",
         CALL(RefreshUserTasks(1)),
         "refreshUserTasks",
         {{"uid", kStored}, {"forced", "1"}},
         Lenient},
        {"GetAchievements", CALL(GetAchievements()), "getAchievements", {}, Lenient},
        {"GetUserAchievements",
         CALL(GetUserAchievements("")),
         "getUserAchievements",
         {{"uid", kStored}},
         Strict},
        {"SetUserAchievement",
         CALL(SetUserAchievement(14, 1)),
         "setUserAchievement",
         {{"uid", kStored}, {"achievement_id", "14"}, {"reward_is_received", "1"}},
         Lenient},
        {"SetUserAchievementRewardIsReceived",
         CALL(SetUserAchievementRewardIsReceived(14)),
         "setUserAchievementRewardIsReceived",
         {{"uid", kStored}, {"achievement_id", "14"}},
         Lenient},
        {"SetUserAchievementsCategoryProgress",
         CALL(SetUserAchievementsCategoryProgress(5, 70)),
         "setUserACategoryProgress",
         {{"uid", kStored}, {"acategory_id", "5"}, {"acategory_value", "70"}},
         Lenient},
        {"SetUserSurvivalTimeCategoryProgress",
         CALL(SetUserSurvivalTimeCategoryProgress(3, 20)),
         "setUserACategoryProgress",
         {{"uid", kStored}, {"acategory_id", "20"}, {"acategory_value", "3"}},
         Strict},
        {"GetACountStages", CALL(GetACountStages()), "getACountStages", {}, Lenient},
        {"GetUserACountStages",
         CALL(GetUserACountStages()),
         "getUserACountStages",
         {{"uid", kStored}},
         Lenient},
        {"SetUserACountStageRewardIsReceived",
         CALL(SetUserACountStageRewardIsReceived(2)),
         "setUserACountStageRewardIsReceived",
         {{"uid", kStored}, {"acount_stage_id", "2"}},
         Lenient},
        {"GetRatingDataAsync", CALL(GetRatingDataAsync()), "getTotalRating", {{"only_active", "1"}}, Strict},
        // No feature calls these.
        {"GetLivestylesDataAsync",
         CALL(GetLivestylesDataAsync("")),
         "getUserLifestyle",
         {{"uid", kStored}},
         Lenient},
        {"SetUserLifestyleAsync",
         CALL(SetUserLifestyleAsync(std::vector<int>{1, 2, 3})),
         "setUserLifestyleClientSide",
         {{"uid", kStored}, {"lifestyle_ids", "1,2,3"}},
         Strict},
    };
}

// Gives each test a client environment with a stored uid, a base URL and a recording transport, so
// that a call reaches the point of sending and its form can be read back.
class HttpClientOperations : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override {
        // The store must be replaced before the uid and the assets flag are written below, or they
        // would land in the store that was there before.
        lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
        // Services and the fixture share this one transport, so answers scripted through
        // transport_ reach the client and the forms it sends show up in sent().
        lp::Services::SetHttp(transport_);
        lp::Services::SetDevice(std::make_shared<lp::TestDevice>());
        // A decimal-comma culture: the doubles must still go out with a point.
        lp::Culture::SetCurrent(lp::Culture::RuRU());
        // Methods that take no uid read it from this key, which is why their rows expect kStored.
        PlayerPrefsSafe::SetString("PlayerUID", kStored);
        // A base URL has to be set, because without one the client fails the request before it
        // reaches the transport.
        HttpClient::SetServerPath("http://127.0.0.1:1/");
        // SetUserAsync sends nothing while this flag is false, so the setUser rows in the table
        // depend on it. The test for that case switches it off again.
        GetPlayerDataFromServer().AssetsData(true);
    }

    // Advances the engine until the call ends, for at most 50 frames of 0.02 s, that is one second
    // of play time. It returns without complaint when the limit is reached, so callers have to
    // check done themselves.
    void RunUntilDone(const Outcome& outcome) {
        for (int frame = 0; frame < 50 && !outcome.done; ++frame) engine_.Frame(0.02);
    }

    // Declared after processState_ and so destroyed before it: the engine is gone by the time the
    // process state scope ends.
    lp::Engine engine_;
    // Created with the fixture, so it already exists when SetUp hands it to Services.
    std::shared_ptr<lp::RecordingTransport> transport_ = std::make_shared<lp::RecordingTransport>();
};

// Runs each row twice, once answered and once with a failed transport. The first run checks the
// form, the second the convention.
TEST_F(HttpClientOperations, EveryMethodSendsItsFieldsInOrderWithItsConvention) {
    HttpClient client;
    // The rows are held in a local for the whole loop, since row.name and row.call are used by
    // reference in it.
    std::vector<Row> rows = Rows();
    for (const Row& row : rows) {
        // Names the row in each failure message; without it a failed check in the loop would not
        // tell which method is meant.
        SCOPED_TRACE(row.name);
        // Answered: the form as sent, and the record.
        transport_->ClearSent();
        // A body with nothing but a status has to be enough for every record type in the table:
        // the checks below expect a record from each row, whatever other fields its model has.
        transport_->AnswerOnce(row.method, R"({"status":1})");
        auto answered = row.call(client);
        RunUntilDone(*answered);
        // An ASSERT, because the outcome has no meaning before the call has ended and the checks
        // below would only add noise.
        ASSERT_TRUE(answered->done);
        EXPECT_FALSE(answered->raised);
        // This matters for methods that return an optional: a body that failed to convert would
        // show up here as an empty answer.
        EXPECT_FALSE(answered->noRecord);
        // Exactly one request per call. It is an ASSERT because the next check reads the first
        // element, which does not exist if nothing was sent.
        ASSERT_EQ(transport_->sent().size(), 1u);
        // The method pair must come first in every form, so it is put in front of the row's own
        // pairs.
        Fields expected = {{"method", row.method}};
        expected.insert(expected.end(), row.fields.begin(), row.fields.end());
        // Compares whole vectors of pairs, so a missing, extra, renamed or swapped field fails as
        // well as a wrong value.
        EXPECT_EQ(transport_->sent()[0].form.fields(), expected);

        // A failed transport: strict methods raise, lenient ones give no record.
        transport_->FailOnce(row.method, lp::HttpResult::ConnectionError);
        // Calls the same row again, which starts a separate request with its own outcome. The form
        // of this run stays in the transport until the next row clears it.
        auto failed = row.call(client);
        RunUntilDone(*failed);
        ASSERT_TRUE(failed->done);
        // Together with the next check this demands exactly one kind of ending. A strict row needs
        // raised true and noRecord false, a lenient row the reverse, so a method that did neither
        // would fail too.
        EXPECT_EQ(failed->raised, row.convention == Strict);
        EXPECT_EQ(failed->noRecord, row.convention == Lenient);
    }
}

TEST_F(HttpClientOperations, SetUserSendsNothingBeforeTheAssetsAreBound) {
    // Undoes what SetUp did; the flag is read when SetUserAsync is called, so it has to be false
    // before that.
    GetPlayerDataFromServer().AssetsData(false);
    HttpClient client;
    auto outcome = Start(client.SetUserAsync(1, 1, 1, 1, 1, 1, 1, "", kArg));
    RunUntilDone(*outcome);
    EXPECT_TRUE(outcome->done);
    // SetUserAsync raises on a failed transport, yet here it ends quietly with an empty optional.
    // Callers therefore have to expect no record as well as an exception.
    EXPECT_TRUE(outcome->noRecord);
    // Rules out that a form was sent and its answer dropped: the call has to stop before the
    // transport.
    EXPECT_TRUE(transport_->sent().empty());
}

TEST_F(HttpClientOperations, AnEmptyStoredUidIsStillSent) {
    // Written after SetUp has stored kStored, so this empty text is what the method finds.
    PlayerPrefsSafe::SetString("PlayerUID", "");
    HttpClient client;
    auto outcome = Start(client.GetDataPlayerAsync());
    RunUntilDone(*outcome);
    ASSERT_EQ(transport_->sent().size(), 1u);
    // The uid pair stays in the form with an empty value. Leaving it out would change the form the
    // server gets, and this comparison would fail.
    EXPECT_EQ(transport_->sent()[0].form.fields(), (Fields{{"method", "getUser"}, {"uid", ""}}));
}

TEST_F(HttpClientOperations, LifestyleIdsAreJoinedAndKept) {
    // No list and an empty list both give the empty text, so a caller cannot tell them apart in
    // the result.
    EXPECT_EQ(HttpClient::GetDataString(std::nullopt), "");
    EXPECT_EQ(HttpClient::GetDataString(std::vector<int>{}), "");
    // Numbers are joined by single commas without blanks, and a negative id keeps its sign.
    EXPECT_EQ(HttpClient::GetDataString(std::vector<int>{4, -1, 12}), "4,-1,12");
    // GetDataString also saves what it joined under this key. The value read is that of the latest
    // call, so this check has to follow the one with 4, -1 and 12.
    EXPECT_EQ(PlayerPrefsSafe::GetString("SetUserLifestyleAsync"), "4,-1,12");
    // The fallback that the table rows with an empty uid rely on: an empty argument gives the
    // stored uid, any other text is passed through as it is.
    EXPECT_EQ(HttpClient::GetUidPlayer(""), kStored);
    EXPECT_EQ(HttpClient::GetUidPlayer(kArg), kArg);
}

}  // namespace
