// The process-wide quest-target checker: other features tell it what the player did (a hire, a
// level, a finished skill or master class, a lifestyle made active, a system quest), and after
// each render of the quests panel it sweeps the open quests for targets already met. Each met
// target is reported to the server with "setUserQuest"; a refused or lost report goes on the
// retry list ("save_completed_target"), which is replayed once when the checker is created.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/QuestsAvailableToUser.h"
#include "core/models/QuestsModel.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/services/JsonRecord.h"
#include "platform/time/Task.h"

class CheckingEndTargetsPlayer {
 public:
    static constexpr const char* SAVE_FAIl_COMPLETED_TARGET = "save_completed_target";
    static constexpr const char* SAVE_ACTIVE_SKILL = "ACTIVETE_SKILL";
    static constexpr const char* SUCCESSFULLY_SAVE_TARGETS_IN_SERVER =
        "Успешное сохранение целей на серверe!";
    static constexpr const char* ERROR_SAVE_TARGETS_IN_SERVER =
        "Ошибка сохранения на сцерере выполненой цели!";

    struct SaveSkill {
        int SkillId = 0;
        LP_JSON_RECORD(SaveSkill, SkillId)
    };
    struct FailQuests {
        int quest_id = 0;
        LP_JSON_RECORD(FailQuests, quest_id)
    };

    // Created on first use: loads the retry list and starts its replay.
    static CheckingEndTargetsPlayer& Instance();

    // Event checks, each reporting the first catalogue quest of its kind with the given target.
    lp::Task<void> CheckJobTarget(int professionId);
    lp::Task<void> CheckingForLevelCompletion();
    lp::Task<void> CheckEndStudySkill(int lifestyleId);
    lp::Task<void> CheckTakeMasterClass(int mclassLevelId);
    // The "activate_skill" report of one lifestyle; none when it has no quest or no answer came.
    lp::Task<std::optional<ResponseStatusModel>> ActivatedSkillInServer(int lifestyleId);
    // A system quest done (by acronym); an acronym the catalogue lacks sends nothing.
    lp::Task<void> EndQuestSystemTarget(std::string acronym);

    // The activated-skill list, kept only in the store.
    void AddActivateSkill(int lifestyleId);
    std::vector<int> GetActiveSkill() const;
    // Once per economy tick: reports the listed lifestyles' open activation quests.
    lp::Task<void> CheckEndActiveSkillNewTime();

    // The sweep after each render of the quests panel.
    lp::Task<void> OpenTargetPanelSetDataQuests(QuestsAvailableToUser answer);

    // Files a report's answer: 1 and -30 take the quest off the retry list, 0 and -1 (and no
    // answer) put it on, any other status changes nothing.
    void SaveServerQuests(const std::optional<ResponseStatusModel>& answer, const QuestsModel::Data& quest);
    void SaveFailCompServerRequest(int questId);
    void DelSaveFailCompTarget(int questId);
    void SaveDic() const;
    void LoadingSaveDic();
    // Sends every stored entry once; 1 and -30 take it off.
    lp::Task<void> TargetCompServerRequest();
    const OrderedDictionary<int, FailQuests>& FailList() const { return _failQuests; }

    // The catalogue quest_id of an acronym; -1 when there is none.
    static int GetIdInQuests(const std::string& acronym);

    // Account exit: empties the retry list and deletes both stored lists.
    void ExitAccountDelData();

 private:
    CheckingEndTargetsPlayer() = default;

    // The first catalogue quest of the kind whose object_id is the target.
    static std::optional<QuestsModel::Data> FindQuest(const std::string& kind, int target);
    // Sends the report and files its answer; returns the answer.
    lp::Task<std::optional<ResponseStatusModel>> Report(QuestsModel::Data quest);
    // A sweep report of an available row: sent, then filed when the catalogue holds the quest.
    lp::Task<std::optional<ResponseStatusModel>> ReportRow(int questId);

    lp::Task<bool> CheckNoCompletedLevelQuest(const QuestsAvailableToUser& answer);
    lp::Task<bool> CheckEndMasterClass(const QuestsAvailableToUser& answer);
    lp::Task<bool> CheckNotCompEndStudySkill(const QuestsAvailableToUser& answer);
    lp::Task<bool> CheckEndAdsQuests(const QuestsAvailableToUser& answer);
    lp::Task<bool> CheckEndNickName(const QuestsAvailableToUser& answer);
    lp::Task<bool> CheckEndQuestAddEmail(const QuestsAvailableToUser& answer);
    void CheckNotCompSelectedSkill();

    std::vector<SaveSkill> ReadActiveSkills() const;
    void WriteActiveSkills(const std::vector<SaveSkill>& skills) const;

    OrderedDictionary<int, FailQuests> _failQuests;
};
