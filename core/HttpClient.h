#pragma once
// The game-server client. Every request is a form POST to the one base URL chosen at start-up,
// and every answer is a JSON object parsed into an answer record. Two failure conventions exist:
// the strict request raises HttpClientException, the lenient one yields no record. Each server
// operation has its own request method (the section at the end of the class). A request's task
// holds everything it needs, so it may outlive the client object that made it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HttpClientException.h"
#include "core/ISerializationOption.h"
#include "platform/services/Http.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"
#include "platform/time/Task.h"

struct ACategoryProgress;
struct ACountStagesModel;
struct AchievementsModel;
struct AchievementsUserModel;
struct ApiVersionModel;
struct AppearancesModel;
struct ButtonsStatusesModel;
struct CharacterLevelModel;
struct CharacterLifestylesModel;
struct FactoryQualificationsExperienceModel;
struct FactoryQualificationsModel;
struct GameSettingsModel;
struct MCTrainingModel;
struct MClassCharModel;
struct PropertyModel;
struct QuestRewards;
struct QuestTypesModel;
struct QuestsAvailableToUser;
struct QuestsModel;
struct RandomEventModel;
struct RatingDataModel;
struct ResponseDataModel;
struct ResponseEductionModel;
struct ResponseGetUserServerSideOperations;
struct ResponseLifestylesModel;
struct ResponsePlayerAssetModel;
struct ResponseRegVisitModel;
struct ResponseStatusModel;
struct ResponseTasksDataModel;
struct ResponseUserObituary;
struct ResponseVacanciesDataModel;
struct SkillModel;
struct SkillTraningModel;
struct UserEProgramsModel;
struct UserExperienceModel;
struct UserHRRecordsModel;
struct UserLifestyleModel;
struct UserProfileModel;
struct UserPropertyModel;

class HttpClient {
 public:
    HttpClient();
    explicit HttpClient(std::shared_ptr<const ISerializationOption> serializationOption);

    // The base URL: unset until start-up chooses one (reads as ""), "" while the game runs
    // without a server. Every write is logged, an unchanged value too.
    static const std::string& ServerPath();
    static bool IsServerPathSet();
    static void SetServerPath(const std::string& url);
    // Back to unset, as at process start (the test harness boots the game more than once).
    static void ResetServerPath();

    // The strict request: a transport failure, and an answer that is not a JSON object, raise
    // HttpClientException with the failure's result name.
    template <lp::JsonRecordType Answer>
    lp::Task<Answer> PostAndConvert(lp::Form formData) const;

    // The lenient request: every failure gives no record and the line "ErrorParse:
    // PostAndConvert". With isRequest false a transport failure raises as in the strict request.
    template <lp::JsonRecordType Answer>
    lp::Task<std::optional<Answer>> PostAndConvert(lp::Form formData, bool isRequest) const;

    // The Content-Type of every request, from the serialization option.
    std::string ContentType() const { return _serializationOption->ContentType(); }

    // ---- Server operations: one method per operation, defined in HttpClientOperations.cpp ----
    // Each builds its form before it returns (so the task needs nothing of the client) and
    // returns PostAndConvert's task. Strict methods yield the record, lenient ones an optional.

    // The uid argument, or the stored "PlayerUID" when the argument is empty.
    static std::string GetUidPlayer(const std::string& uid);
    // The ids joined by "," without spaces, also stored under "SetUserLifestyleAsync"; "" for
    // no list.
    static std::string GetDataString(const std::optional<std::vector<int>>& lifestyleIds);

    // Foundation.
    lp::Task<std::optional<ApiVersionModel>> GetApiVersionAsync() const;
    lp::Task<std::optional<GameSettingsModel>> GetGameSettingsAsync() const;
    lp::Task<ResponseRegVisitModel> RegistrationVisitAsync(const std::string& scene) const;
    lp::Task<ResponseStatusModel> SetFireBaseToken(const std::string& uid, const std::string& language,
                                                   const std::string& token) const;

    // Player and account.
    lp::Task<std::optional<ResponsePlayerAssetModel>> CreateGuestAsync() const;
    lp::Task<std::optional<ResponsePlayerAssetModel>> GetDataPlayerAsync() const;
    // Sends nothing, and yields no record, until the assets are bound to a server account.
    lp::Task<std::optional<ResponseStatusModel>> SetUserAsync(int money, std::optional<int> diamonds,
                                                              double health, double freeTime, int iqAttempts,
                                                              double exp, int level,
                                                              const std::string& clientsideData,
                                                              const std::string& uid) const;
    lp::Task<ResponseDataModel> EnterToGameAsync(const std::string& email, const std::string& password) const;
    lp::Task<ResponseStatusModel> RegistrationPlayerAsync(const std::string& email,
                                                          const std::string& password) const;
    lp::Task<ResponseStatusModel> CheckNicknameAsync(const std::string& nickName) const;
    lp::Task<ResponseStatusModel> UpdateNicknameAsync(const std::string& nickName) const;
    lp::Task<ResponseStatusModel> SendLetterAsync(const std::string& email, const std::string& message) const;
    lp::Task<ResponseStatusModel> AddUserExperienceAsyncNotProfession(double experience) const;
    lp::Task<std::optional<CharacterLevelModel>> GetCharacterLevelAsync() const;
    lp::Task<UserProfileModel> GetUserProfileAsync(const std::string& nickName) const;
    lp::Task<ResponseStatusModel> SetUserActiveAppearanceIDAsync(const std::string& uid,
                                                                 int appearanceId) const;
    lp::Task<ResponseStatusModel> SetCharacterIdAsync(const std::string& uid, int characterId) const;
    lp::Task<ACategoryProgress> GetUserACategoryProgress(const std::string& uid) const;
    lp::Task<ResponseGetUserServerSideOperations> GetUserServerSideOperations() const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserServerSideOperationsReceived(
        const std::string& parameters) const;

    // Life story.
    lp::Task<AppearancesModel> GetAppearancesAsync() const;
    lp::Task<CharacterLifestylesModel> GetCharacterLifestylesAsync() const;
    lp::Task<ButtonsStatusesModel> GetButtonsStatusesAsync() const;
    lp::Task<ResponseUserObituary> GetUserObituaryAsync(const std::string& uid) const;

    // Career.
    lp::Task<std::optional<ResponseEductionModel>> GetEducationProgram() const;
    lp::Task<UserEProgramsModel> GetUserEProgramsAsync(const std::string& uid) const;
    lp::Task<std::optional<ResponseStatusModel>> StartUserTraining(int eprogram_id) const;
    lp::Task<std::optional<ResponseStatusModel>> CancelUserTraining(int eprogram_id) const;
    lp::Task<ResponseStatusModel> CompleteUserTraining(int eprogram_id) const;
    lp::Task<ResponseStatusModel> SetUserTrainingSecondsPassed(int eprogram_id, int seconds_passed) const;
    lp::Task<std::optional<ResponseVacanciesDataModel>> GetVacanciesAsync() const;
    // Raises GoToWorkServerMethod::IsRequestServerParameters while the request is being started.
    lp::Task<std::optional<ResponseStatusModel>> GoToWorkAsync(const std::string& uid, int vacancyId) const;
    lp::Task<ResponseStatusModel> DismissalEmployeeAsync(const std::string& uid, int vacancyId) const;
    lp::Task<UserHRRecordsModel> GetUserHRRecordsAsync(const std::string& uid, bool onlyActive,
                                                       int professionId) const;
    lp::Task<std::optional<UserExperienceModel>> GetUserExperienceAsync(int professionId) const;
    lp::Task<ResponseStatusModel> AddUserExperienceAsync(int professionId, int experience,
                                                         const std::string& uid) const;
    lp::Task<std::optional<FactoryQualificationsModel>> GetFactoryQualificationsAsync() const;
    lp::Task<std::optional<FactoryQualificationsExperienceModel>> GetFactoryQualificationsExperienceAsync()
        const;

    // Self-development and property.
    lp::Task<ResponseLifestylesModel> GetLifestylesAsync() const;
    lp::Task<std::optional<SkillModel>> GetLifestylesAvailableToCharacter(int character_id) const;
    lp::Task<std::optional<SkillTraningModel>> GetUserSkills() const;
    lp::Task<ResponseStatusModel> StartUserSkill(int lifestyle_id) const;
    lp::Task<std::optional<MClassCharModel>> SetUserSkillSecondsPassed(int lifestyle_id,
                                                                       int seconds_passed) const;
    lp::Task<MClassCharModel> CompleteUserSkill(int lifestyle_id) const;
    lp::Task<ResponseStatusModel> SetUserSkillActive(int lifestyle_id) const;
    lp::Task<std::optional<MClassCharModel>> GetMClassesAvailableToCharacter(int character_id,
                                                                             int character_level_id_from,
                                                                             int character_level_id_to) const;
    lp::Task<std::optional<MClassCharModel>> GetMClassesAvailableToCharacter(
        int character_id, int character_level_id_from) const;
    lp::Task<std::optional<MCTrainingModel>> getUserMasterClasses() const;
    lp::Task<MClassCharModel> StartUserMasterClass(int mclass_level_id) const;
    lp::Task<MClassCharModel> SetUserMasterClassSecondsPassed(int mclass_level_id, int seconds_passed) const;
    lp::Task<MClassCharModel> CompleteUserMClass(int mclass_level_id) const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserIQCategoryProgress(int value) const;
    lp::Task<std::optional<PropertyModel>> GetProperty() const;
    lp::Task<std::optional<UserPropertyModel>> GetUserProperty() const;
    lp::Task<std::optional<ResponseStatusModel>> BuyUserProperty(int property_id) const;
    lp::Task<std::optional<ResponseStatusModel>> SellUserProperty(int property_id) const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserPropertyActive(int property_id, int active) const;

    // Goals and rewards.
    lp::Task<std::optional<QuestsModel>> GetQuests() const;
    lp::Task<std::optional<QuestTypesModel>> GetQuestTypes() const;
    lp::Task<std::optional<QuestRewards>> GetQuestRewards() const;
    lp::Task<QuestsAvailableToUser> GetQuestsAvailableToUser() const;
    // Logs the quest id first.
    lp::Task<std::optional<ResponseStatusModel>> setUserQuestHowCompleted(int quest_id,
                                                                          int reward_is_received) const;
    lp::Task<std::optional<ResponseStatusModel>> ReceiveQuestReward(int quest_id) const;
    lp::Task<std::optional<RandomEventModel>> GetNextRandomQuestAvailableToUser() const;
    lp::Task<ResponseTasksDataModel> GetTasksAsync(const std::string& uid) const;
    lp::Task<ResponseStatusModel> ActivateUserTaskAsync(const std::string& uid, int taskId) const;
    lp::Task<ResponseStatusModel> GetPresentTaskAsync(const std::string& uid, int taskId) const;
    lp::Task<std::optional<ResponseStatusModel>> AccelerateUserTask(int task_id) const;
    lp::Task<std::optional<ResponseStatusModel>> RefreshUserTasks(int forced) const;
    lp::Task<std::optional<AchievementsModel>> GetAchievements() const;
    lp::Task<AchievementsUserModel> GetUserAchievements(const std::string& uid) const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserAchievement(int achievement_id,
                                                                    int reward_is_received) const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserAchievementRewardIsReceived(int achievement_id) const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserAchievementsCategoryProgress(int acategory_id,
                                                                                     int value) const;
    lp::Task<ResponseStatusModel> SetUserSurvivalTimeCategoryProgress(int value, int acategory_id) const;
    lp::Task<std::optional<ACountStagesModel>> GetACountStages() const;
    lp::Task<std::optional<ACountStagesModel>> GetUserACountStages() const;
    lp::Task<std::optional<ResponseStatusModel>> SetUserACountStageRewardIsReceived(
        int acount_stage_id) const;
    lp::Task<RatingDataModel> GetRatingDataAsync() const;

    // No feature calls these two.
    lp::Task<std::optional<UserLifestyleModel>> GetLivestylesDataAsync(const std::string& uid) const;
    lp::Task<ResponseStatusModel> SetUserLifestyleAsync(
        const std::optional<std::vector<int>>& lifestyleIds) const;
    // ---- end of the server operations ----

 private:
    // The answer text with white space trimmed. A transport failure raises HttpClientException
    // or, with isGetRequest, gives the failure's result name as the text.
    static lp::Task<std::string> Post(lp::Form formData, bool isGetRequest, std::string contentType);
    // The answer record; none when the text is not a JSON object.
    template <lp::JsonRecordType Answer>
    static std::optional<Answer> ReadAnswer(const std::string& text);
    template <lp::JsonRecordType Answer>
    static lp::Task<Answer> Strict(lp::Form formData, std::string contentType);
    template <lp::JsonRecordType Answer>
    static lp::Task<std::optional<Answer>> Lenient(lp::Form formData, bool isRequest,
                                                   std::string contentType);

    std::shared_ptr<const ISerializationOption> _serializationOption;
};

template <lp::JsonRecordType Answer>
lp::Task<Answer> HttpClient::PostAndConvert(lp::Form formData) const {
    return Strict<Answer>(std::move(formData), ContentType());
}

template <lp::JsonRecordType Answer>
lp::Task<std::optional<Answer>> HttpClient::PostAndConvert(lp::Form formData, bool isRequest) const {
    return Lenient<Answer>(std::move(formData), isRequest, ContentType());
}

template <lp::JsonRecordType Answer>
std::optional<Answer> HttpClient::ReadAnswer(const std::string& text) {
    const auto json = lp::Json::parse(text, nullptr, false);
    Answer answer{};
    if (json.is_discarded() || !lp::ReadRecord(json, answer)) return std::nullopt;
    return answer;
}

template <lp::JsonRecordType Answer>
lp::Task<Answer> HttpClient::Strict(lp::Form formData, std::string contentType) {
    const std::string text = co_await Post(std::move(formData), false, std::move(contentType));
    std::optional<Answer> answer = ReadAnswer<Answer>(text);
    // A body that is not a JSON object fails like a broken transfer, so that the callers'
    // handling of HttpClientException covers it.
    if (!answer) throw HttpClientException(std::string(lp::ToString(lp::HttpResult::DataProcessingError)));
    co_return std::move(*answer);
}

template <lp::JsonRecordType Answer>
lp::Task<std::optional<Answer>> HttpClient::Lenient(lp::Form formData, bool isRequest,
                                                    std::string contentType) {
    const std::string text = co_await Post(std::move(formData), isRequest, std::move(contentType));
    std::optional<Answer> answer = ReadAnswer<Answer>(text);
    if (!answer) lp::Log::Info("ErrorParse: PostAndConvert");
    co_return answer;
}
