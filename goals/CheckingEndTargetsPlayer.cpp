/*
 * Reports finished quests to the server and remembers the reports that did not get through. The
 * methods called for a single event find the matching catalogue quest and send it through Report,
 * while the sweeps started by OpenTargetPanelSetDataQuests go over the rows of an answer and use
 * ReportRow. Both pass the result to SaveServerQuests, which adds the quest to _failQuests or
 * removes it and keeps the stored copy in step. Instance loads that list and resends it once.
 * Activated skills have a separate stored list, which CheckEndActiveSkillNewTime works off.
 */
#include "goals/CheckingEndTargetsPlayer.h"

#include <exception>
#include <string>

#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "goals/OpenQuests.h"
#include "goals/QuestConst.h"
#include "goals/QuestsDirectory.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"

namespace {

const std::string kDebug = QuestConst::QUESTS_Debug;

// A missing answer matches no status, so callers that care about silence test for it separately.
bool IsStatus(const std::optional<ResponseStatusModel>& answer, int status) {
    return answer && answer->status == status;
}

// Serves as a skip test: the level, master class, skill and advert sweeps pass over a row for
// which this is true.
bool IsPending(const QuestsAvailableToUser::Data& row) { return row.CheckRewardReceived(row); }

void RenderPanel() {
    if (OpenQuests::Instance != nullptr) OpenQuests::Instance->UpdateRender();
}

}  // namespace

CheckingEndTargetsPlayer& CheckingEndTargetsPlayer::Instance() {
    // Built once, on first use, and never deleted, so coroutines that still hold this object after
    // a wait do not lose it.
    static CheckingEndTargetsPlayer* instance = [] {
        auto* checker = new CheckingEndTargetsPlayer();
        // The list has to be in memory before the resend starts: DelSaveFailCompTarget rewrites
        // the store only when it finds the quest in _failQuests.
        checker->LoadingSaveDic();
        lp::Spawn(checker->TargetCompServerRequest());
        return checker;
    }();
    return *instance;
}

// Returns a copy, so the quest stays usable across a wait even if the catalogue is reloaded. With
// several matches the first in catalogue order wins.
std::optional<QuestsModel::Data> CheckingEndTargetsPlayer::FindQuest(const std::string& kind, int target) {
    for (const auto& [id, quest] : QuestsDirectory::Instance().QuestsData)
        if (quest.quest_type_acronym == kind && quest.object_id == target) return quest;
    return std::nullopt;
}

int CheckingEndTargetsPlayer::GetIdInQuests(const std::string& acronym) {
    for (const auto& [id, quest] : QuestsDirectory::Instance().QuestsData)
        if (quest.quest_acronym == acronym) return quest.quest_id;
    return -1;
}

lp::Task<std::optional<ResponseStatusModel>> CheckingEndTargetsPlayer::Report(QuestsModel::Data quest) {
    std::optional<ResponseStatusModel> answer;
    try {
        answer = co_await HttpClient().setUserQuestHowCompleted(quest.quest_id, 0);
    } catch (const std::exception& error) {
        lp::Log::Error(kDebug + error.what());
    }
    // An exception leaves the answer empty, so a failed request is filed for retry in the same way
    // as silence.
    SaveServerQuests(answer, quest);
    co_return answer;
}

lp::Task<void> CheckingEndTargetsPlayer::CheckJobTarget(int professionId) {
    const auto quest = FindQuest(QuestConst::GET_JOB, professionId);
    if (!quest) co_return;
    const auto answer = co_await Report(*quest);
    if (!answer) lp::Log::Error(kDebug + "no answer to the job quest " + std::to_string(quest->quest_id));
    // Only a newly accepted completion redraws the panel; a repeat answered with -30 changes
    // nothing on it.
    if (IsStatus(answer, 1)) RenderPanel();
}

lp::Task<void> CheckingEndTargetsPlayer::CheckingForLevelCompletion() {
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    // The level is matched exactly, so reaching 5 reports the quest for 5. A quest missed at a
    // lower level is left to CheckNoCompletedLevelQuest, which accepts a level at or above the one
    // asked for.
    const auto quest = FindQuest(QuestConst::GET_CHARACTER_LEVEL, level);
    if (!quest) co_return;
    lp::Log::Info(kDebug + "add_player_Level: " + std::to_string(level) +
                  " quest_id: " + std::to_string(quest->quest_id));
    const auto answer = co_await Report(*quest);
    if (!answer) lp::Log::Error(kDebug + "no answer to the level quest " + std::to_string(quest->quest_id));
    if (IsStatus(answer, 1)) RenderPanel();
}

lp::Task<void> CheckingEndTargetsPlayer::CheckEndStudySkill(int lifestyleId) {
    const auto quest = FindQuest(QuestConst::LEARN_SKILL, lifestyleId);
    if (!quest) co_return;
    co_await Report(*quest);
    // The panel is looked up after the wait, because it may have been closed meanwhile. It is
    // redrawn whatever the answer was, provided it is shown.
    if (OpenQuests::Instance != nullptr && OpenQuests::Instance->IsShown())
        OpenQuests::Instance->UpdateRender();
}

lp::Task<void> CheckingEndTargetsPlayer::CheckTakeMasterClass(int mclassLevelId) {
    const auto quest = FindQuest(QuestConst::TAKE_MASTER_CLASS, mclassLevelId);
    if (!quest) co_return;
    co_await Report(*quest);
    if (OpenQuests::Instance != nullptr && OpenQuests::Instance->IsShown())
        OpenQuests::Instance->UpdateRender();
}

lp::Task<std::optional<ResponseStatusModel>> CheckingEndTargetsPlayer::ActivatedSkillInServer(
    int lifestyleId) {
    const auto quest = FindQuest(QuestConst::ACTIVATE_SKILL, lifestyleId);
    // An empty result thus has two causes: the catalogue has no quest for this skill, or the
    // report got no answer.
    if (!quest) co_return std::nullopt;
    lp::Log::Info(kDebug + "ACTIVATE_SKILL skillId: " + std::to_string(lifestyleId) +
                  " quest_id: " + std::to_string(quest->quest_id));
    co_return co_await Report(*quest);
}

// The acronym is taken by value because the log lines after the wait still use it.
lp::Task<void> CheckingEndTargetsPlayer::EndQuestSystemTarget(std::string acronym) {
    lp::Log::Info("EndQuestSystemTarget: " + acronym);
    const int questId = GetIdInQuests(acronym);
    // A system quest the catalogue does not (yet) hold: a report of quest -1 would be refused.
    if (questId == -1) {
        lp::Log::Error(kDebug + "no system quest " + acronym + " in the catalogue");
        co_return;
    }
    // The id was found just above with no wait in between, so the catalogue cannot have changed
    // before this lookup.
    const auto answer = co_await Report(QuestsDirectory::Instance().QuestsData.At(questId));
    if (IsStatus(answer, 1))
        lp::Log::Info(kDebug + "Статус о завершении системной цели был отправлен на сервер!");
    else if (answer)
        lp::Log::Error(kDebug + "system quest " + acronym + ": status " + std::to_string(answer->status));
    else
        lp::Log::Error(kDebug + "system quest " + acronym + ": no answer");
}

// The activated-skill list.

std::vector<CheckingEndTargetsPlayer::SaveSkill> CheckingEndTargetsPlayer::ReadActiveSkills() const {
    const std::string text = PlayerPrefsSafe::GetString(SAVE_ACTIVE_SKILL);
    const std::string_view trimmed = lp::Trim(text);
    // A missing list, blanks and an empty object all count as no skills and are not logged as
    // errors.
    if (trimmed.empty() || trimmed == "{}") return {};
    if (auto rows = JsonHelper::TryFromJson<SaveSkill>(text, true)) return std::move(*rows);
    lp::Log::Error(kDebug + "the activated-skill list does not read; starting an empty one");
    return {};
}

void CheckingEndTargetsPlayer::WriteActiveSkills(const std::vector<SaveSkill>& skills) const {
    PlayerPrefsSafe::SetString(SAVE_ACTIVE_SKILL, JsonHelper::ToJson(skills));
}

void CheckingEndTargetsPlayer::AddActivateSkill(int lifestyleId) {
    std::vector<SaveSkill> skills = ReadActiveSkills();
    bool present = false;
    for (const SaveSkill& skill : skills) present = present || skill.SkillId == lifestyleId;
    // An id already listed is not added again, otherwise the same skill would be reported once per
    // copy.
    if (!present) skills.push_back({lifestyleId});
    WriteActiveSkills(skills);
}

std::vector<int> CheckingEndTargetsPlayer::GetActiveSkill() const {
    std::vector<int> ids;
    for (const SaveSkill& skill : ReadActiveSkills()) ids.push_back(skill.SkillId);
    return ids;
}

lp::Task<void> CheckingEndTargetsPlayer::CheckEndActiveSkillNewTime() {
    OpenQuests* panel = OpenQuests::Instance.get();
    if (panel == nullptr || !panel->QuestsAvailable()) co_return;
    // The rows are copied because the panel may replace its answer or go away during the waits
    // below.
    const std::vector<QuestsAvailableToUser::Data> rows = panel->QuestsAvailable()->data;
    std::vector<SaveSkill> skills = ReadActiveSkills();
    std::vector<int> done;
    bool render = false;
    for (const SaveSkill& skill : skills) {
        for (const auto& row : rows) {
            if (row.quest_type_acronym != QuestConst::ACTIVATE_SKILL || row.object_id != skill.SkillId ||
                IsPending(row))
                continue;
            const auto answer = co_await ActivatedSkillInServer(skill.SkillId);
            // A -30 is as good as a 1 here, since the server already has the completion. With
            // another status or no answer the skill stays listed for the next call.
            if (IsStatus(answer, 1) || IsStatus(answer, -30)) {
                done.push_back(skill.SkillId);
                render = true;
            } else if (!answer) {
                lp::Log::Error(kDebug + "ACTIVATE_SKILL " + std::to_string(skill.SkillId) + ": no answer");
            }
        }
    }
    // The list as it is now (another call may have added to it while this one waited).
    std::vector<SaveSkill> kept;
    // If skills 4 and 7 were read at the start, 4 was confirmed and 9 was added during the waits,
    // the list written back is 7 and 9.
    for (const SaveSkill& skill : ReadActiveSkills()) {
        bool isDone = false;
        for (int id : done) isDone = isDone || id == skill.SkillId;
        if (!isDone) kept.push_back(skill);
    }
    WriteActiveSkills(kept);
    if (render) RenderPanel();
}

// The after-render sweep.

lp::Task<std::optional<ResponseStatusModel>> CheckingEndTargetsPlayer::ReportRow(int questId) {
    std::optional<ResponseStatusModel> answer;
    try {
        answer = co_await HttpClient().setUserQuestHowCompleted(questId, 0);
    } catch (const std::exception& error) {
        lp::Log::Error(kDebug + error.what());
    }
    // SaveServerQuests needs a catalogue quest, so for an id the catalogue lacks the answer still
    // goes back to the caller but the retry list is left unchanged.
    if (const auto* quest = QuestsDirectory::Instance().QuestsData.Find(questId))
        SaveServerQuests(answer, *quest);
    else
        lp::Log::Error(kDebug + "quest " + std::to_string(questId) + " is not in the catalogue; not filed");
    co_return answer;
}

// The answer is used across waits through a reference, so the caller must keep it alive until this
// sweep ends; OpenTargetPanelSetDataQuests does so with its by-value parameter. The same holds for
// the other sweeps.
lp::Task<bool> CheckingEndTargetsPlayer::CheckNoCompletedLevelQuest(const QuestsAvailableToUser& answer) {
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    bool any = false;
    for (const auto& row : answer.data) {
        if (row.quest_type_acronym != QuestConst::GET_CHARACTER_LEVEL || IsPending(row)) continue;
        // At level 7 the rows asking for 5 and 7 are reported and the one asking for 8 is left.
        if (level < row.quest_parameter) continue;
        lp::Log::Info(kDebug + "Level not complited: " + std::to_string(row.object_id) +
                      "quest_id: " + std::to_string(row.quest_id));
        // The wait stands to the left of the ||, so the report is sent even when an earlier one
        // has already succeeded; the other order would skip it.
        any = IsStatus(co_await ReportRow(row.quest_id), 1) || any;
    }
    co_return any;
}

lp::Task<bool> CheckingEndTargetsPlayer::CheckEndMasterClass(const QuestsAvailableToUser& answer) {
    bool any = false;
    for (const auto& row : answer.data) {
        if (row.quest_type_acronym != QuestConst::TAKE_MASTER_CLASS || IsPending(row)) continue;
        const auto* training = MClassCharacterIdDirectory::Instance().UserMasterClass.Find(row.object_id);
        // A training that is unknown or still running leaves the row for a later sweep.
        if (training == nullptr || !training->is_training_end()) continue;
        any = IsStatus(co_await ReportRow(row.quest_id), 1) || any;
    }
    co_return any;
}

lp::Task<bool> CheckingEndTargetsPlayer::CheckNotCompEndStudySkill(const QuestsAvailableToUser& answer) {
    bool any = false;
    for (const auto& row : answer.data) {
        if (row.quest_type_acronym != QuestConst::LEARN_SKILL || IsPending(row)) continue;
        const auto* training = LifeStylesDictionary::Instance().TrainingUserSkill.Find(row.object_id);
        // A finished training is enough here; whether the skill is active matters only to
        // CheckNotCompSelectedSkill.
        if (training == nullptr || !training->is_training_end()) continue;
        any = IsStatus(co_await ReportRow(row.quest_id), 1) || any;
    }
    co_return any;
}

lp::Task<bool> CheckingEndTargetsPlayer::CheckEndAdsQuests(const QuestsAvailableToUser& answer) {
    // The counter is read once, before the waits, so an advert watched during the sweep counts in
    // the next one.
    const int watched = PlayerPrefsSafe::GetInt(Global::PLAYER_SAVE_ADS_COUNT);
    bool any = false;
    for (const auto& row : answer.data) {
        // Advert quests are recognised by their icon name, not by the type acronym that the sweeps
        // above use.
        if (row.quest_icon_name != QuestConst::ICON_QUEST_WATCH_ADS || IsPending(row)) continue;
        if (watched < row.quest_parameter) continue;
        const auto status = co_await ReportRow(row.quest_id);
        if (!status) {
            lp::Log::Error(kDebug + "advert quest: no answer");
            // Silence ends the sweep early: the remaining rows would probably meet the same fate,
            // and a later sweep takes them up again.
            break;
        }
        lp::Log::Info("Status: " + std::to_string(status->status));
        any = status->status == 1 || any;
    }
    co_return any;
}

lp::Task<bool> CheckingEndTargetsPlayer::CheckEndNickName(const QuestsAvailableToUser& answer) {
    const std::string defaultName = "Player" + std::to_string(PlayerPrefsSafe::GetInt("PlayerID"));
    // The name counts as changed once it differs from the default built from the id: with PlayerID
    // 42 that default is Player42.
    if (PlayerPrefsSafe::GetString("PlayerName") == defaultName) co_return false;
    bool any = false;
    for (const auto& row : answer.data) {
        if (row.quest_acronym != QuestConst::QUEST_CHANGE_CHARACTER_NAME) continue;
        const auto status = co_await ReportRow(row.quest_id);
        if (!status) {
            lp::Log::Error(kDebug + "name quest: no answer");
            break;
        }
        // Reached with any status. Only a 1 sets the result, so a -30 for a repeated report does
        // not cause a redraw.
        lp::Log::Info("Status: " + std::to_string(status->status));
        any = status->status == 1 || any;
    }
    co_return any;
}

lp::Task<bool> CheckingEndTargetsPlayer::CheckEndQuestAddEmail(const QuestsAvailableToUser& answer) {
    // An empty stored address means that none is linked yet, and the sweep ends without a request.
    if (PlayerPrefsSafe::GetString("PlayerEmail").empty()) co_return false;
    bool any = false;
    for (const auto& row : answer.data) {
        if (row.quest_acronym != QuestConst::QUEST_LINK_EMAIL) continue;
        const auto status = co_await ReportRow(row.quest_id);
        if (!status) {
            lp::Log::Error(kDebug + "e-mail quest: no answer");
            break;
        }
        lp::Log::Info("Status: " + std::to_string(status->status));
        any = status->status == 1 || any;
    }
    co_return any;
}

void CheckingEndTargetsPlayer::CheckNotCompSelectedSkill() {
    std::vector<int> ids;
    // The skill must be both learned and switched on. Its quest is not reported here: the id goes
    // on the activated-skill list, and CheckEndActiveSkillNewTime sends it later.
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill)
        if (training.is_training_end() && training.active == 1) ids.push_back(training.lifestyle_id);
    for (int id : ids) AddActivateSkill(id);
}

lp::Task<void> CheckingEndTargetsPlayer::OpenTargetPanelSetDataQuests(QuestsAvailableToUser answer) {
    bool any = co_await CheckNoCompletedLevelQuest(answer);
    // As inside the sweeps, the wait comes before the ||, so each sweep runs even after an earlier
    // one has reported a success.
    any = co_await CheckEndMasterClass(answer) || any;
    any = co_await CheckNotCompEndStudySkill(answer) || any;
    any = co_await CheckEndAdsQuests(answer) || any;
    any = co_await CheckEndNickName(answer) || any;
    any = co_await CheckEndQuestAddEmail(answer) || any;
    CheckNotCompSelectedSkill();
    // A repeat of a report answers -30, so the re-render's own sweep finds nothing new; the panel
    // bounds the chain for a server that does not.
    if (any && OpenQuests::Instance != nullptr) OpenQuests::Instance->RenderAfterSweep();
}

// The retry list.

void CheckingEndTargetsPlayer::SaveServerQuests(const std::optional<ResponseStatusModel>& answer,
                                                const QuestsModel::Data& quest) {
    if (!answer) {
        lp::Log::Error(kDebug + "no answer to the report of quest " + std::to_string(quest.quest_id));
        SaveFailCompServerRequest(quest.quest_id);
        return;
    }
    switch (answer->status) {
        // With either status the server holds the completion, so the quest leaves the retry list
        // if it was on it.
        case 1:
        case -30:
            lp::Log::Info(kDebug + SUCCESSFULLY_SAVE_TARGETS_IN_SERVER + " " +
                          std::to_string(quest.quest_id));
            DelSaveFailCompTarget(quest.quest_id);
            break;
        // These two are filed like silence and sent again when the list is next worked off.
        case 0:
        case -1:
            lp::Log::Error(kDebug + ERROR_SAVE_TARGETS_IN_SERVER + std::to_string(answer->status));
            SaveFailCompServerRequest(quest.quest_id);
            break;
        // Other statuses leave the retry list as it is: a quest already on it stays, and a new one
        // is not added.
        default:
            break;
    }
}

void CheckingEndTargetsPlayer::SaveFailCompServerRequest(int questId) {
    // A quest already listed costs no further write to the store, however often its report fails.
    if (_failQuests.Contains(questId)) return;
    _failQuests.Set(questId, {questId});
    SaveDic();
}

void CheckingEndTargetsPlayer::DelSaveFailCompTarget(int questId) {
    // Remove tells whether the quest was listed, so confirming one that never failed does not
    // touch the store.
    if (_failQuests.Remove(questId)) SaveDic();
}

void CheckingEndTargetsPlayer::SaveDic() const {
    std::vector<FailQuests> rows;
    for (const auto& [id, entry] : _failQuests) rows.push_back(entry);
    PlayerPrefsSafe::SetString(SAVE_FAIl_COMPLETED_TARGET, JsonHelper::ToJson(rows));
}

void CheckingEndTargetsPlayer::LoadingSaveDic() {
    _failQuests.Clear();
    const std::string text = PlayerPrefsSafe::GetString(SAVE_FAIl_COMPLETED_TARGET);
    if (text.empty()) return;
    const auto rows = JsonHelper::TryFromJson<FailQuests>(text, true);
    if (!rows) {
        lp::Log::Error("Ошибка c загрузкой цели на сервере! the stored list does not read");
        return;
    }
    for (const FailQuests& row : *rows) {
        // Loading ends at the first repeated id: a stored 3, 5, 3, 8 leaves 3 and 5 in memory.
        if (_failQuests.Contains(row.quest_id)) {
            lp::Log::Error("Ошибка c загрузкой цели на сервере! quest " + std::to_string(row.quest_id) +
                           " twice");
            return;
        }
        _failQuests.Set(row.quest_id, row);
    }
}

lp::Task<void> CheckingEndTargetsPlayer::TargetCompServerRequest() {
    // The loop works from the stored text and not from _failQuests, because each confirmation
    // removes an entry from that table while the loop is still running.
    const std::string text = PlayerPrefsSafe::GetString(SAVE_FAIl_COMPLETED_TARGET);
    const auto rows = text.empty() ? std::nullopt : JsonHelper::TryFromJson<FailQuests>(text, true);
    if (!rows) {
        if (!text.empty())
            lp::Log::Error(kDebug +
                           " Не смогли загрузить данные с TargetCompServerRequest: the list does not read");
        co_return;
    }
    for (const FailQuests& row : *rows) {
        std::optional<ResponseStatusModel> answer;
        try {
            answer = co_await HttpClient().setUserQuestHowCompleted(row.quest_id, 0);
        } catch (const std::exception& error) {
            lp::Log::Error(kDebug + error.what());
            // One failed request does not hold up the others; its entry stays listed.
            continue;
        }
        // -30 means the server already has the completion: nothing left to resend.
        if (IsStatus(answer, 1) || IsStatus(answer, -30)) {
            lp::Log::Info(kDebug + SUCCESSFULLY_SAVE_TARGETS_IN_SERVER);
            DelSaveFailCompTarget(row.quest_id);
        }
    }
}

void CheckingEndTargetsPlayer::ExitAccountDelData() {
    // Memory is cleared along with the store; otherwise the next SaveDic would write the quests of
    // the account just left back under the key.
    _failQuests.Clear();
    PlayerPrefsSafe::DeleteKey(SAVE_FAIl_COMPLETED_TARGET);
    PlayerPrefsSafe::DeleteKey(SAVE_ACTIVE_SKILL);
}
