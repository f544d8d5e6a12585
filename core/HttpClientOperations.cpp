// The request methods of HttpClient, one per server operation: each builds the operation's form
// ("method" first, then its fields in order) and sends it strict or lenient.

#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/GoToWorkServerMethod.h"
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
#include "platform/services/Culture.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"

namespace {

// An operation's form, built field by field in the order the server expects.
class Fields {
 public:
    // Adding the method name in the constructor guarantees that it precedes the other fields,
    // whatever the caller chains afterwards.
    explicit Fields(const char* method) { form_.Add("method", method); }

    Fields& Text(const char* name, const std::string& value) {
        form_.Add(name, value);
        return *this;
    }
    Fields& Int(const char* name, int value) { return Text(name, std::to_string(value)); }
    // A missing value still sends the field, with empty text: 5 goes out as "5", nullopt as "".
    // Flag differs here, since it drops the field altogether.
    Fields& OptionalInt(const char* name, std::optional<int> value) {
        return Text(name, value ? std::to_string(*value) : std::string());
    }
    // A point in every culture: a decimal comma would be misread by the server.
    Fields& Double(const char* name, double value) {
        return Text(name, lp::Culture::Invariant().FormatDouble(value));
    }
    // "1" when set; otherwise the field is left out.
    Fields& Flag(const char* name, bool on) { return on ? Text(name, "1") : *this; }
    // The protected store's uid, read now.
    Fields& StoredUid() { return Text("uid", PlayerPrefsSafe::GetString(Global::PLAYER_UID)); }
    // Sends the uid exactly as given, an empty one too. Callers that want the stored uid as a
    // fallback pass the argument through GetUidPlayer first.
    Fields& Uid(const std::string& uid) { return Text("uid", uid); }

    // Moves the form out of the builder, so this has to be the last call of a chain and is made
    // once per builder.
    lp::Form Done() { return std::move(form_); }

 private:
    lp::Form form_;
};

// Gives a skipped operation the same return type as a sent one, without touching the transport.
// SetUserAsync uses it while the assets are not bound.
template <class Answer>
lp::Task<std::optional<Answer>> NoAnswer() {
    co_return std::nullopt;
}

// Adapts a strict request to an optional return type without making it lenient: the record is
// present whenever the task completes, and HttpClientException still passes through to the
// awaiting caller. The inner task is taken by value, so it lives as long as this coroutine.
template <class Answer>
lp::Task<std::optional<Answer>> AsOptional(lp::Task<Answer> strict) {
    co_return co_await std::move(strict);
}

}  // namespace

// A non-empty argument wins and is not checked; the stored uid is read just for an empty one. With
// "" a caller therefore addresses the player of this device, with another uid a different player.
std::string HttpClient::GetUidPlayer(const std::string& uid) {
    return uid.empty() ? PlayerPrefsSafe::GetString(Global::PLAYER_UID) : uid;
}

// Turns {3, 7, 12} into "3,7,12". No list and an empty list both give "", but they differ in the
// store: without a list the function returns early and the earlier stored text stays, while an
// empty list overwrites it with "".
std::string HttpClient::GetDataString(const std::optional<std::vector<int>>& lifestyleIds) {
    if (!lifestyleIds) return "";
    std::string joined;
    for (size_t i = 0; i < lifestyleIds->size(); ++i) {
        // The comma goes in front of each id but the first, so a single id 5 gives "5" and no
        // comma trails.
        if (i > 0) joined += ",";
        joined += std::to_string((*lifestyleIds)[i]);
    }
    // The stored copy is written as a side effect of building the text, before a request is sent.
    PlayerPrefsSafe::SetString("SetUserLifestyleAsync", joined);
    return joined;
}

// ---- Foundation ----

lp::Task<std::optional<ApiVersionModel>> HttpClient::GetApiVersionAsync() const {
    // The second argument does two things here and in the calls below: its presence selects the
    // lenient overload with the optional result, and its value true makes a transport failure end
    // as an empty optional instead of an exception. Leaving it out selects the strict overload.
    return PostAndConvert<ApiVersionModel>(Fields("getAPIVersion").Done(), true);
}

// Needs no player: the form holds the method name alone, so the settings can be asked for before a
// uid is stored.
lp::Task<std::optional<GameSettingsModel>> HttpClient::GetGameSettingsAsync() const {
    return PostAndConvert<GameSettingsModel>(Fields("getServerSettings").Done(), true);
}

// Strict, so a failed visit report raises HttpClientException to whoever awaits it. The uid and
// the device details are read while the form is built, not when the answer arrives. The app_store
// field is a constant and is not asked of the device.
lp::Task<ResponseRegVisitModel> HttpClient::RegistrationVisitAsync(const std::string& scene) const {
    lp::IDevice& device = lp::Services::Device();
    return PostAndConvert<ResponseRegVisitModel>(
        Fields("regVisit")
            .StoredUid()
            .Text("scene", scene)
            .Text("app_version", device.AppVersion())
            .Text("app_store", Global::GOOGLE_PLAY)
            .Text("device_operating_system", device.OperatingSystem())
            .Text("device_model", device.Model())
            .Text("device_uid", device.UniqueId())
            .Done());
}

// The parameters come as language, then token, but the form sends the token first. Both are
// strings, so swapped arguments would compile without a warning. The uid is sent as given, with no
// fallback to the stored one.
lp::Task<ResponseStatusModel> HttpClient::SetFireBaseToken(const std::string& uid,
                                                           const std::string& language,
                                                           const std::string& token) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("updateFirebaseToken").Uid(uid).Text("fcm_token", token).Text("language", language).Done());
}

// ---- Player and account ----

lp::Task<std::optional<ResponsePlayerAssetModel>> HttpClient::CreateGuestAsync() const {
    // Sends no uid, unlike GetDataPlayerAsync below, although both answers are read into the same
    // record type. Nothing is stored here; keeping whatever the answer brings is left to the
    // caller.
    return PostAndConvert<ResponsePlayerAssetModel>(Fields("createGuest").Done(), true);
}

lp::Task<std::optional<ResponsePlayerAssetModel>> HttpClient::GetDataPlayerAsync() const {
    // The uid is copied into the form at the call, so a change of the stored uid while the request
    // runs does not affect it.
    return PostAndConvert<ResponsePlayerAssetModel>(Fields("getUser").StoredUid().Done(), true);
}

lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserAsync(int money, std::optional<int> diamonds,
                                                                      double health, double freeTime,
                                                                      int iqAttempts, double exp, int level,
                                                                      const std::string& clientsideData,
                                                                      const std::string& uid) const {
    // The assets reach the server only once they are bound to a server account. Every copy of
    // the load flags reads the same stored marks as PlayerAssetManagement's own.
    if (!GetPlayerDataFromServer().AssetsData()) return NoAnswer<ResponseStatusModel>();
    // The strict overload is chosen although the method returns an optional. An empty result
    // therefore means that nothing was sent, while a transport failure or an unreadable answer
    // raises HttpClientException; callers have to handle both. Missing diamonds go out as an empty
    // field, not as 0, and the uid is sent as given.
    return AsOptional(PostAndConvert<ResponseStatusModel>(Fields("setUser")
                                                              .Uid(uid)
                                                              .Int("money", money)
                                                              .OptionalInt("diamonds", diamonds)
                                                              .Double("health", health)
                                                              .Double("free_time", freeTime)
                                                              .Int("iq_attempts", iqAttempts)
                                                              .Double("experience", exp)
                                                              .Int("level", level)
                                                              .Text("clientside_data", clientsideData)
                                                              .Done()));
}

// Sends the credentials without a uid, since the stored one may belong to a different player than
// the account being entered. The password field is called "pwd" on the wire.
lp::Task<ResponseDataModel> HttpClient::EnterToGameAsync(const std::string& email,
                                                         const std::string& password) const {
    return PostAndConvert<ResponseDataModel>(
        Fields("checkAuth").Text("email", email).Text("pwd", password).Done());
}

// Takes the same credentials as EnterToGameAsync but adds the stored uid, so the uid has to be in
// the store before this is called; otherwise the field carries whatever the store gives for a
// missing entry.
lp::Task<ResponseStatusModel> HttpClient::RegistrationPlayerAsync(const std::string& email,
                                                                  const std::string& password) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("createAccount").StoredUid().Text("email", email).Text("pwd", password).Done());
}

// Asks about the name alone, without saying who asks. Being strict, it lets a caller tell a failed
// request, which raises, from a server answer about the name.
lp::Task<ResponseStatusModel> HttpClient::CheckNicknameAsync(const std::string& nickName) const {
    return PostAndConvert<ResponseStatusModel>(Fields("checkNickname").Text("nickname", nickName).Done());
}

lp::Task<ResponseStatusModel> HttpClient::UpdateNicknameAsync(const std::string& nickName) const {
    // The nickname comes before the uid here.
    return PostAndConvert<ResponseStatusModel>(
        Fields("updateNickname").Text("nickname", nickName).StoredUid().Done());
}

// The parameter order is email, then message, while the form has the message first, under the
// field name "remark". Both arguments are strings, so the compiler will not notice if they are
// swapped.
lp::Task<ResponseStatusModel> HttpClient::SendLetterAsync(const std::string& email,
                                                          const std::string& message) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("createUserRemark").StoredUid().Text("remark", message).Text("email", email).Done());
}

// Uses the same server method as AddUserExperienceAsync. What sets the two apart on the wire is
// the missing profession_id, and that the amount may have a fraction here: 2.5 is sent with a
// decimal point, while the other method takes whole numbers.
lp::Task<ResponseStatusModel> HttpClient::AddUserExperienceAsyncNotProfession(double experience) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("addUserExperience").StoredUid().Double("experience", experience).Done());
}

// The level table does not depend on the player, so no uid is sent. A failure gives an empty
// optional.
lp::Task<std::optional<CharacterLevelModel>> HttpClient::GetCharacterLevelAsync() const {
    return PostAndConvert<CharacterLevelModel>(Fields("getCharacterLevels").Done(), true);
}

// The player is looked up by nickname and not by uid, so this also serves for profiles of other
// players.
lp::Task<UserProfileModel> HttpClient::GetUserProfileAsync(const std::string& nickName) const {
    return PostAndConvert<UserProfileModel>(Fields("getUserProfile").Text("nickname", nickName).Done());
}

// The uid is sent as given; an empty one is not replaced by the stored uid. SetCharacterIdAsync
// below follows the same rule.
lp::Task<ResponseStatusModel> HttpClient::SetUserActiveAppearanceIDAsync(const std::string& uid,
                                                                         int appearanceId) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("setUserActiveAppearanceID").Uid(uid).Int("appearance_id", appearanceId).Done());
}

// Differs from the appearance setter above in the server method and in the id field it fills; the
// two ids are plain ints and are not interchangeable.
lp::Task<ResponseStatusModel> HttpClient::SetCharacterIdAsync(const std::string& uid, int characterId) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("setUserCharacterID").Uid(uid).Int("character_id", characterId).Done());
}

// Accepts "" for the player of this device, because GetUidPlayer replaces it by the stored uid
// before the form is built.
lp::Task<ACategoryProgress> HttpClient::GetUserACategoryProgress(const std::string& uid) const {
    return PostAndConvert<ACategoryProgress>(
        Fields("getUserACategoryProgress").Uid(GetUidPlayer(uid)).Done());
}

// Fetches the operations that SetUserServerSideOperationsReceived later acknowledges. The fetch is
// strict and the acknowledgement lenient, so just the fetch needs an exception handler.
lp::Task<ResponseGetUserServerSideOperations> HttpClient::GetUserServerSideOperations() const {
    return PostAndConvert<ResponseGetUserServerSideOperations>(
        Fields("getUserServerSideOperations").StoredUid().Done());
}

// The ids arrive as ready text and are sent unchanged under "records_ids"; their format is the
// caller's duty. An empty optional means that no readable confirmation came back, not that the
// server missed the request.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserServerSideOperationsReceived(
    const std::string& parameters) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("setUserServerSideOperationsReceived").StoredUid().Text("records_ids", parameters).Done(),
        true);
}

// ---- Life story ----

lp::Task<AppearancesModel> HttpClient::GetAppearancesAsync() const {
    // Strict without parameters: the caller gets a record or an HttpClientException, never an
    // empty result to test for.
    return PostAndConvert<AppearancesModel>(Fields("getAppearances").Done());
}

lp::Task<CharacterLifestylesModel> HttpClient::GetCharacterLifestylesAsync() const {
    return PostAndConvert<CharacterLifestylesModel>(Fields("getCharacterLifestyles").Done());
}

// The server method has a different name from this one, which matters when matching client calls
// with requests.
lp::Task<ButtonsStatusesModel> HttpClient::GetButtonsStatusesAsync() const {
    return PostAndConvert<ButtonsStatusesModel>(Fields("getCharacterLevelSceneStatuses").Done());
}

// An empty uid asks for the stored player's own obituary; a given uid asks for that player's.
lp::Task<ResponseUserObituary> HttpClient::GetUserObituaryAsync(const std::string& uid) const {
    return PostAndConvert<ResponseUserObituary>(Fields("getUserObituary").Uid(GetUidPlayer(uid)).Done());
}

// ---- Career ----

lp::Task<std::optional<ResponseEductionModel>> HttpClient::GetEducationProgram() const {
    // The programme catalogue is the same request for all players. GetUserEProgramsAsync below is
    // the per-player counterpart, and is strict where this one is lenient.
    return PostAndConvert<ResponseEductionModel>(Fields("getEPrograms").Done(), true);
}

// Sends the uid as given, unlike GetUserObituaryAsync: passing "" sends an empty uid and does not
// fall back to the stored one.
lp::Task<UserEProgramsModel> HttpClient::GetUserEProgramsAsync(const std::string& uid) const {
    return PostAndConvert<UserEProgramsModel>(Fields("getUserEPrograms").Uid(uid).Done());
}

// Lenient like CancelUserTraining, whereas completing a training and reporting its seconds are
// strict. Code that runs all four has to expect both an empty optional and an exception.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::StartUserTraining(int eprogram_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("startUserTraining").StoredUid().Int("eprogram_id", eprogram_id).Done(), true);
}

// An empty optional leaves open whether the server cancelled the training, since the answer may
// have been lost after the request arrived.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::CancelUserTraining(int eprogram_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("cancelUserTraining").StoredUid().Int("eprogram_id", eprogram_id).Done(), true);
}

// Strict: a caller that goes on past the await knows that a status record was read. What the
// status says is still for the caller to check.
lp::Task<ResponseStatusModel> HttpClient::CompleteUserTraining(int eprogram_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("completeUserTraining").StoredUid().Int("eprogram_id", eprogram_id).Done());
}

// Both arguments are ints, the programme first and the seconds second; neither is range-checked
// before it is sent.
lp::Task<ResponseStatusModel> HttpClient::SetUserTrainingSecondsPassed(int eprogram_id,
                                                                       int seconds_passed) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserTrainingSecondsPassed")
                                                   .StoredUid()
                                                   .Int("eprogram_id", eprogram_id)
                                                   .Int("seconds_passed", seconds_passed)
                                                   .Done());
}

// Lists vacancies without naming the player, so the answer cannot depend on a uid sent from here.
lp::Task<std::optional<ResponseVacanciesDataModel>> HttpClient::GetVacanciesAsync() const {
    return PostAndConvert<ResponseVacanciesDataModel>(Fields("getVacancies").Done(), true);
}

lp::Task<std::optional<ResponseStatusModel>> HttpClient::GoToWorkAsync(const std::string& uid,
                                                                       int vacancyId) const {
    // The flag covers just this synchronous stretch, in which the form is built and the task is
    // created. This method is no coroutine and does not wait for the answer.
    GoToWorkServerMethod::IsRequestServerParameters = true;
    // The task is kept in a local so that the flag can be lowered before it is handed back.
    // Returning it directly would skip the reset.
    auto request = PostAndConvert<ResponseStatusModel>(
        Fields("goToWork").Uid(uid).Int("vacancy_id", vacancyId).Done(), true);
    // By the time the caller gets the task the flag is false again, so code that awaits the answer
    // cannot use it to tell whether the request is still running.
    GoToWorkServerMethod::IsRequestServerParameters = false;
    return request;
}

// Accepts an empty uid and falls back to the stored one. GoToWorkAsync, its counterpart, sends the
// uid as given, so the same argument can address different players in the two calls.
lp::Task<ResponseStatusModel> HttpClient::DismissalEmployeeAsync(const std::string& uid,
                                                                 int vacancyId) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("dismissalEmployee").Uid(GetUidPlayer(uid)).Int("vacancy_id", vacancyId).Done());
}

lp::Task<UserHRRecordsModel> HttpClient::GetUserHRRecordsAsync(const std::string& uid, bool onlyActive,
                                                               int professionId) const {
    // A named builder is used because one of the fields depends on a condition, which a single
    // call chain could not express.
    Fields fields("getUserHRRecords");
    fields.Uid(GetUidPlayer(uid));
    // Ids below 1 mean "no profession filter" and leave the field out. With professionId 0 and
    // onlyActive false the form holds just the method and the uid; with 3 and true it also gets
    // profession_id "3" and only_active "1".
    if (professionId >= 1) fields.Int("profession_id", professionId);
    fields.Flag("only_active", onlyActive);
    return PostAndConvert<UserHRRecordsModel>(fields.Done());
}

// The profession id is sent whatever its value, so 0 reaches the server as "0" and is not dropped
// as in GetUserHRRecordsAsync.
lp::Task<std::optional<UserExperienceModel>> HttpClient::GetUserExperienceAsync(int professionId) const {
    return PostAndConvert<UserExperienceModel>(
        Fields("getUserExperience").StoredUid().Int("profession_id", professionId).Done(), true);
}

// The profession variant of the experience request: the server method is shared with
// AddUserExperienceAsyncNotProfession, and the profession_id field marks the difference. The uid
// comes last among the parameters but goes first in the form after the method name, with ""
// meaning the stored player.
lp::Task<ResponseStatusModel> HttpClient::AddUserExperienceAsync(int professionId, int experience,
                                                                 const std::string& uid) const {
    return PostAndConvert<ResponseStatusModel>(Fields("addUserExperience")
                                                   .Uid(GetUidPlayer(uid))
                                                   .Int("profession_id", professionId)
                                                   .Int("experience", experience)
                                                   .Done());
}

// Neither this request nor the one for the experience table below names a player. Each can come
// back empty on its own, so having one table does not imply having the other.
lp::Task<std::optional<FactoryQualificationsModel>> HttpClient::GetFactoryQualificationsAsync() const {
    return PostAndConvert<FactoryQualificationsModel>(Fields("getFactoryQualifications").Done(), true);
}

lp::Task<std::optional<FactoryQualificationsExperienceModel>>
HttpClient::GetFactoryQualificationsExperienceAsync() const {
    return PostAndConvert<FactoryQualificationsExperienceModel>(
        Fields("getFactoryQualificationsExperience").Done(), true);
}

// ---- Self-development and property ----

lp::Task<ResponseLifestylesModel> HttpClient::GetLifestylesAsync() const {
    // Strict, while the version filtered by character below is lenient and reads a different
    // record type.
    return PostAndConvert<ResponseLifestylesModel>(Fields("getLifestyles").Done());
}

// The selection depends on the character id alone; no uid is sent, so the player's own skills have
// to come from GetUserSkills.
lp::Task<std::optional<SkillModel>> HttpClient::GetLifestylesAvailableToCharacter(int character_id) const {
    return PostAndConvert<SkillModel>(
        Fields("getLifestylesAvailableToCharacter").Int("character_id", character_id).Done(), true);
}

// The per-player half of the skill data, tied to the uid stored at the moment of the call.
lp::Task<std::optional<SkillTraningModel>> HttpClient::GetUserSkills() const {
    return PostAndConvert<SkillTraningModel>(Fields("getUserSkills").StoredUid().Done(), true);
}

// The skill is identified by its lifestyle_id, the same key that the progress, completion and
// activation requests below use.
lp::Task<ResponseStatusModel> HttpClient::StartUserSkill(int lifestyle_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("startUserSkill").StoredUid().Int("lifestyle_id", lifestyle_id).Done());
}

// Lenient, unlike SetUserTrainingSecondsPassed: a lost progress report gives an empty optional and
// does not raise. The answer is read as an MClassCharModel, not as a plain status.
lp::Task<std::optional<MClassCharModel>> HttpClient::SetUserSkillSecondsPassed(int lifestyle_id,
                                                                               int seconds_passed) const {
    return PostAndConvert<MClassCharModel>(Fields("setUserSkillSecondsPassed")
                                               .StoredUid()
                                               .Int("lifestyle_id", lifestyle_id)
                                               .Int("seconds_passed", seconds_passed)
                                               .Done(),
                                           true);
}

// Strict although the progress report above is lenient, so a failed completion raises and cannot
// be overlooked by ignoring an empty optional.
lp::Task<MClassCharModel> HttpClient::CompleteUserSkill(int lifestyle_id) const {
    return PostAndConvert<MClassCharModel>(
        Fields("completeUserSkill").StoredUid().Int("lifestyle_id", lifestyle_id).Done());
}

// Carries no on/off value, just the id; there is no counterpart here for switching a skill off.
lp::Task<ResponseStatusModel> HttpClient::SetUserSkillActive(int lifestyle_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("setUserSkillActive").StoredUid().Int("lifestyle_id", lifestyle_id).Done());
}

// Both level bounds are sent as given, with no check that the first is not above the second. All
// three arguments are ints, so their order matters: character, from, to.
lp::Task<std::optional<MClassCharModel>> HttpClient::GetMClassesAvailableToCharacter(
    int character_id, int character_level_id_from, int character_level_id_to) const {
    return PostAndConvert<MClassCharModel>(Fields("getMasterClassesAvailableToCharacter")
                                               .Int("character_id", character_id)
                                               .Int("character_level_id_from", character_level_id_from)
                                               .Int("character_level_id_to", character_level_id_to)
                                               .Done(),
                                           true);
}

// Calls the same server method as the overload above but leaves character_level_id_to out of the
// form. For character 4 and level 2 the fields are character_id "4" and character_level_id_from
// "2"; the upper bound is absent, not empty or 0.
lp::Task<std::optional<MClassCharModel>> HttpClient::GetMClassesAvailableToCharacter(
    int character_id, int character_level_id_from) const {
    return PostAndConvert<MClassCharModel>(Fields("getMasterClassesAvailableToCharacter")
                                               .Int("character_id", character_id)
                                               .Int("character_level_id_from", character_level_id_from)
                                               .Done(),
                                           true);
}

// Lenient read of the player's own master classes, whereas starting, reporting and completing one
// below are strict.
lp::Task<std::optional<MCTrainingModel>> HttpClient::getUserMasterClasses() const {
    return PostAndConvert<MCTrainingModel>(Fields("getUserMasterClasses").StoredUid().Done(), true);
}

// The key is mclass_level_id, so a request names a level of a master class. The two methods below
// expect the same kind of id.
lp::Task<MClassCharModel> HttpClient::StartUserMasterClass(int mclass_level_id) const {
    return PostAndConvert<MClassCharModel>(
        Fields("startUserMasterClass").StoredUid().Int("mclass_level_id", mclass_level_id).Done());
}

// Strict, where the matching report for skills is lenient; the two cannot share error handling
// even though both yield an MClassCharModel.
lp::Task<MClassCharModel> HttpClient::SetUserMasterClassSecondsPassed(int mclass_level_id,
                                                                      int seconds_passed) const {
    return PostAndConvert<MClassCharModel>(Fields("setUserMasterClassSecondsPassed")
                                               .StoredUid()
                                               .Int("mclass_level_id", mclass_level_id)
                                               .Int("seconds_passed", seconds_passed)
                                               .Done());
}

// The server method spells out "MasterClass" where this name shortens it.
lp::Task<MClassCharModel> HttpClient::CompleteUserMClass(int mclass_level_id) const {
    return PostAndConvert<MClassCharModel>(
        Fields("completeUserMasterClass").StoredUid().Int("mclass_level_id", mclass_level_id).Done());
}

// The category is fixed to 19 and not taken from the caller. The form is the same one that
// SetUserAchievementsCategoryProgress(19, value) would build, so a change to the shared server
// method affects both, and SetUserSurvivalTimeCategoryProgress as well.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserIQCategoryProgress(int value) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserACategoryProgress")
                                                   .StoredUid()
                                                   .Text("acategory_id", "19")
                                                   .Int("acategory_value", value)
                                                   .Done(),
                                               true);
}

// The general property list, without a uid. GetUserProperty below adds the stored uid and reads a
// different record type.
lp::Task<std::optional<PropertyModel>> HttpClient::GetProperty() const {
    return PostAndConvert<PropertyModel>(Fields("getProperty").Done(), true);
}

lp::Task<std::optional<UserPropertyModel>> HttpClient::GetUserProperty() const {
    return PostAndConvert<UserPropertyModel>(Fields("getUserProperty").StoredUid().Done(), true);
}

// An empty optional does not prove that the purchase failed: the server may have carried it out
// before the answer was lost. A caller that needs certainty can read GetUserProperty again.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::BuyUserProperty(int property_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("buyUserProperty").StoredUid().Int("property_id", property_id).Done(), true);
}

// Names just the property; no price is sent, and the same doubt about an empty answer applies as
// for buying.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SellUserProperty(int property_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("sellUserProperty").StoredUid().Int("property_id", property_id).Done(), true);
}

// The active value is an int and is sent in both states: 0 goes out as "0". Fields::Flag would
// drop the field when off, and the server could then not see the request to deactivate.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserPropertyActive(int property_id,
                                                                               int active) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserPropertyActive")
                                                   .StoredUid()
                                                   .Int("property_id", property_id)
                                                   .Int("active", active)
                                                   .Done(),
                                               true);
}

// ---- Goals and rewards ----

lp::Task<std::optional<QuestsModel>> HttpClient::GetQuests() const {
    // Quests, quest types and quest rewards come from three separate lenient requests without a
    // uid, so a caller combining them has to cope with any one of them missing.
    return PostAndConvert<QuestsModel>(Fields("getQuests").Done(), true);
}

lp::Task<std::optional<QuestTypesModel>> HttpClient::GetQuestTypes() const {
    return PostAndConvert<QuestTypesModel>(Fields("getQuestTypes").Done(), true);
}

lp::Task<std::optional<QuestRewards>> HttpClient::GetQuestRewards() const {
    return PostAndConvert<QuestRewards>(Fields("getQuestRewards").Done(), true);
}

// Strict, unlike the quest requests around it, and tied to the stored uid.
lp::Task<QuestsAvailableToUser> HttpClient::GetQuestsAvailableToUser() const {
    return PostAndConvert<QuestsAvailableToUser>(Fields("getQuestsAvailableToUser").StoredUid().Done());
}

lp::Task<std::optional<ResponseStatusModel>> HttpClient::setUserQuestHowCompleted(
    int quest_id, int reward_is_received) const {
    // Written before the request is made, so the line shows up even when no server is set and
    // nothing is sent.
    lp::Log::Info("setUserQuestHowCompleted: quest_id " + std::to_string(quest_id));
    // The server method is "setUserQuest", and reward_is_received goes out as the number given, 0
    // included, without a range check.
    return PostAndConvert<ResponseStatusModel>(Fields("setUserQuest")
                                                   .StoredUid()
                                                   .Int("quest_id", quest_id)
                                                   .Int("reward_is_received", reward_is_received)
                                                   .Done(),
                                               true);
}

// Asks for the reward by quest id alone; the reward itself is not part of the form. An empty
// optional leaves open whether it was granted.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::ReceiveQuestReward(int quest_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("receiveQuestReward").StoredUid().Int("quest_id", quest_id).Done(), true);
}

// Lenient, so an empty optional stands for a failed request or an unreadable answer. A server
// reply that is a JSON object still gives a record, even if it offers no event.
lp::Task<std::optional<RandomEventModel>> HttpClient::GetNextRandomQuestAvailableToUser() const {
    return PostAndConvert<RandomEventModel>(Fields("getNextRandomQuestAvailableToUser").StoredUid().Done(),
                                            true);
}

// Accepts "" for the stored player. The two task actions below do not, so a uid that works here
// may have to be resolved with GetUidPlayer before it is passed to them.
lp::Task<ResponseTasksDataModel> HttpClient::GetTasksAsync(const std::string& uid) const {
    return PostAndConvert<ResponseTasksDataModel>(Fields("getUserTasks").Uid(GetUidPlayer(uid)).Done());
}

// The uid is sent as given, an empty one included.
lp::Task<ResponseStatusModel> HttpClient::ActivateUserTaskAsync(const std::string& uid, int taskId) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("activateUserTask").Uid(uid).Int("task_id", taskId).Done());
}

// The server method is "receiveTaskReward"; the C++ name does not show that this call claims the
// reward of a task.
lp::Task<ResponseStatusModel> HttpClient::GetPresentTaskAsync(const std::string& uid, int taskId) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("receiveTaskReward").Uid(uid).Int("task_id", taskId).Done());
}

// Takes the stored uid and is lenient, whereas activating a task takes the uid as an argument and
// is strict.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::AccelerateUserTask(int task_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("accelerateUserTask").StoredUid().Int("task_id", task_id).Done(), true);
}

// The forced value is sent as a number in either state, so 0 arrives as "0" and does not drop out
// of the form.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::RefreshUserTasks(int forced) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("refreshUserTasks").StoredUid().Int("forced", forced).Done(), true);
}

// The achievement list shared by all players; failures give an empty optional, while the
// per-player request below raises.
lp::Task<std::optional<AchievementsModel>> HttpClient::GetAchievements() const {
    return PostAndConvert<AchievementsModel>(Fields("getAchievements").Done(), true);
}

// Can read another player's achievements through the uid; "" selects the stored player.
lp::Task<AchievementsUserModel> HttpClient::GetUserAchievements(const std::string& uid) const {
    return PostAndConvert<AchievementsUserModel>(Fields("getUserAchievements").Uid(GetUidPlayer(uid)).Done());
}

// Sends the reward mark together with the achievement, so the caller decides its value.
// SetUserAchievementRewardIsReceived below uses a separate server method that takes the id alone.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserAchievement(int achievement_id,
                                                                            int reward_is_received) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserAchievement")
                                                   .StoredUid()
                                                   .Int("achievement_id", achievement_id)
                                                   .Int("reward_is_received", reward_is_received)
                                                   .Done(),
                                               true);
}

lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserAchievementRewardIsReceived(
    int achievement_id) const {
    return PostAndConvert<ResponseStatusModel>(
        Fields("setUserAchievementRewardIsReceived").StoredUid().Int("achievement_id", achievement_id).Done(),
        true);
}

// The general, lenient form of the category progress request. Its parameters run category, then
// value, the reverse of SetUserSurvivalTimeCategoryProgress below.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserAchievementsCategoryProgress(
    int acategory_id, int value) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserACategoryProgress")
                                                   .StoredUid()
                                                   .Int("acategory_id", acategory_id)
                                                   .Int("acategory_value", value)
                                                   .Done(),
                                               true);
}

// Mind the order: the value comes first here. SetUserSurvivalTimeCategoryProgress(300, 5) sends
// acategory_id "5" and acategory_value "300", while the same arguments to the method above would
// swap the two. This variant is also strict, so a failure raises.
lp::Task<ResponseStatusModel> HttpClient::SetUserSurvivalTimeCategoryProgress(int value,
                                                                              int acategory_id) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserACategoryProgress")
                                                   .StoredUid()
                                                   .Int("acategory_id", acategory_id)
                                                   .Int("acategory_value", value)
                                                   .Done());
}

// The stages in general and the player's own stages below are read into the same record type. A
// caller that holds both has to remember which request each came from, as the type does not tell
// them apart.
lp::Task<std::optional<ACountStagesModel>> HttpClient::GetACountStages() const {
    return PostAndConvert<ACountStagesModel>(Fields("getACountStages").Done(), true);
}

lp::Task<std::optional<ACountStagesModel>> HttpClient::GetUserACountStages() const {
    return PostAndConvert<ACountStagesModel>(Fields("getUserACountStages").StoredUid().Done(), true);
}

// Marks one stage by its id; no value is sent, so the mark cannot be taken back through this
// method.
lp::Task<std::optional<ResponseStatusModel>> HttpClient::SetUserACountStageRewardIsReceived(
    int acount_stage_id) const {
    return PostAndConvert<ResponseStatusModel>(Fields("setUserACountStageRewardIsReceived")
                                                   .StoredUid()
                                                   .Int("acount_stage_id", acount_stage_id)
                                                   .Done(),
                                               true);
}

// The flag is fixed to true, so only_active goes out as "1" with each rating request. No uid is
// sent; finding the player's own row is up to the reader of the record.
lp::Task<RatingDataModel> HttpClient::GetRatingDataAsync() const {
    return PostAndConvert<RatingDataModel>(Fields("getTotalRating").Flag("only_active", true).Done());
}

// ---- Defined, never called ----

lp::Task<std::optional<UserLifestyleModel>> HttpClient::GetLivestylesDataAsync(const std::string& uid) const {
    // Lenient, with "" standing for the stored player, while the matching setter below is strict
    // and works just for the stored player.
    return PostAndConvert<UserLifestyleModel>(Fields("getUserLifestyle").Uid(GetUidPlayer(uid)).Done(), true);
}

lp::Task<ResponseStatusModel> HttpClient::SetUserLifestyleAsync(
    const std::optional<std::vector<int>>& lifestyleIds) const {
    // Logged before the form is built, and so also when no server is set.
    lp::Log::Info("Server_Request_SetUserLifestyleAsync");
    // Building the form calls GetDataString, which stores the joined ids before the request goes
    // out. The stored text therefore stays changed even if the request then fails. For {3, 7} the
    // field lifestyle_ids is "3,7"; without a list it is sent empty and the store is left alone.
    return PostAndConvert<ResponseStatusModel>(Fields("setUserLifestyleClientSide")
                                                   .StoredUid()
                                                   .Text("lifestyle_ids", GetDataString(lifestyleIds))
                                                   .Done());
}
