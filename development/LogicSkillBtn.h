// The skill panel's logic: studying, the price and the diamond fast learning of a skill, and
// choosing the active lifestyle of a category. The skill cards and the progress panel use it.
#pragma once

#include <vector>

#include "core/models/SkillTraningModel.h"
#include "platform/time/Task.h"

class OpenSkillPanel;

class LogicSkillBtn {
 public:
    enum class Choice { Chosen, NoTraining, NotFinished, NoActiveInCategory, NoProperty, NotEnoughTime };

    // Whether the player may start this skill now: the level is reached and no training is
    // unfinished.
    static bool CanStudy(int lifestyleId);
    // The study button: the local start, then "startUserSkill"; false (and a log line) when the
    // skill cannot be studied now.
    static bool Study(int lifestyleId, OpenSkillPanel* panel);
    // The record of a local start, added, saved and queued unsent; false without a catalogue row.
    static bool StartLearning(int lifestyleId);
    // Whole minutes left plus 1 while it runs (0 once overdue); the study minutes (at least 1)
    // when it has not started; 0 once finished.
    static int GetPriceDiamondsFastLearned(int lifestyleId);
    static int SecondsPassedDiamonds(const SkillTraningModel::Data& record);
    // Finishes the skill at once for its price; false when nothing is charged.
    static bool FastLearned(int lifestyleId, OpenSkillPanel* panel);
    // The select button: makes the finished skill the active lifestyle of its category.
    static Choice SelectSkill(int lifestyleId);

    // The candidate set of active lifestyles when `chosen` replaces the active ones of its
    // category.
    static std::vector<SkillTraningModel::Data> CandidateSet(const SkillTraningModel::Data& chosen);

 private:
    static lp::Task<void> ReportStart(int lifestyleId);
    static lp::Task<void> ReportComplete(int lifestyleId);
    static lp::Task<void> ReportStartThenComplete(int lifestyleId);
    static lp::Task<void> ReportActive(int lifestyleId);
};
