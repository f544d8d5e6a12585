/*
 * Works out, for education, skills and master classes, the one state a progress block shows,
 * reading the shared directories and changing nothing in them. Each query tries the states in
 * order: a running training first, then one the player can start, then the closed one with the
 * lowest opening level. The first match returns, so later steps may rely on the earlier ones
 * having failed. BadgeOf then folds the three results into counts and a sprite name.
 */
#include "development/LogicProgressPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ConvertTime.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SelectLanguage.h"
#include "development/LogicSkillBtn.h"
#include "development/SkillClock.h"
#include "development/SkillDirectory.h"
#include "player/EducationDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/ProgressPanel.h"

namespace {

using Kind = ProgressBlockState::Kind;

int Level() { return PlayerAssetManagement::Instance().PlayerLevel; }

// A bar's fill; a training of no length is done.
float Fill(double done, double total) {
    if (total <= 0) return 1.0f;
    // The clamp keeps the bar full when more time has passed than the training lasts, and empty
    // when the passed time comes out negative. For example, 900 of 3600 seconds gives 0.25.
    return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

// The lifestyle catalogue's names win; the names passed in serve only when the catalogue has no
// such row.
std::string LifestyleName(int lifestyleId, const std::string& ru, const std::string& en,
                          const std::string& pt) {
    if (const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(lifestyleId))
        return SelectLanguage::GetLocText(lifestyle->lifestyle_name_ru, lifestyle->lifestyle_name_en,
                                          lifestyle->lifestyle_name_pt);
    return SelectLanguage::GetLocText(ru, en, pt);
}

// Prefers the catalogue's category, as LifestyleName does with names, and uses the caller's value
// when the row is absent.
int CategoryOf(int lifestyleId, int fallback) {
    const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(lifestyleId);
    return lifestyle ? lifestyle->lifestyle_category_id : fallback;
}

std::string Stage(const ResponseEductionModel::Data& row) {
    return "(" + SelectLanguage::GetLocText(row.etype_name_ru, row.etype_name_en, row.etype_name_pt) + ")";
}

// A skill with no training record counts as not finished.
bool SkillFinished(int lifestyleId) {
    const auto* training = LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId);
    return training && training->is_training_end();
}

}  // namespace

ProgressBlockState LogicProgressPanel::Education() {
    ProgressBlockState state;
    const EducationDirectory& education = EducationDirectory::Instance();
    const auto& mine = education.UserEducationData;
    if (mine) {
        for (const auto& [id, record] : *mine) {
            if (record.is_training_end()) continue;
            // study_time is in minutes, while training_seconds is the time still to go, hence the
            // subtraction in the fill. With study_time 60 and training_seconds 900, the total is
            // 3600 and the fill is 2700 / 3600 = 0.75.
            const double total = record.study_time * 60.0;
            state.kind = Kind::Running;
            state.id = id;
            state.fill = Fill(total - record.training_seconds, total);
            state.time = ConvertTime::Convert(record.training_seconds);
            state.name = ChangesTextValue(SelectLanguage::GetLocText(
                record.profession_name_ru, record.profession_name_en, record.profession_name_pt));
            state.acronym = record.profession_icon_name;
            // The player's record alone gives a name and an icon; a catalogue row, when there is
            // one, adds the stage in brackets and its own icon takes over.
            if (const auto* row = education.EducationData.Find(id)) {
                state.name += Stage(*row);
                state.acronym = row->profession_icon_name;
            }
            return state;
        }
    }
    // A proposed programme above the player's level is not shown as such; control falls through to
    // the search for the lowest closed one.
    if (const ResponseEductionModel::Data* next = ProgressPanel::Links::Get().OpenNotLearningEducation())
        if (Level() >= next->opens_character_level_id) {
            state.kind = Kind::Available;
            state.id = next->eprogram_id;
            state.acronym = next->profession_icon_name;
            state.name = ChangesTextValue(SelectLanguage::GetLocText(
                             next->efaculty_name_ru, next->efaculty_name_en, next->efaculty_name_pt)) +
                         Stage(*next);
            return state;
        }
    const ResponseEductionModel::Data* lowest = nullptr;
    for (const auto& [id, row] : education.EducationData) {
        if (mine && mine->Contains(id)) continue;
        // The strict comparison keeps the earlier row when two open at the same level.
        if (!lowest || row.opens_character_level_id < lowest->opens_character_level_id) lowest = &row;
    }
    // Every programme is already among the player's records, or there are none, so the block stays
    // Nothing.
    if (!lowest) return state;
    state.kind = Kind::Closed;
    state.id = lowest->eprogram_id;
    const std::string faculty = SelectLanguage::GetLocText(lowest->efaculty_name_ru, lowest->efaculty_name_en,
                                                           lowest->efaculty_name_pt);
    // An empty faculty name stays empty, so the panel does not get a bare pair of quotes followed
    // by a stage.
    state.name = faculty.empty() ? faculty : ChangesTextValue(faculty) + Stage(*lowest);
    state.level = lowest->opens_character_level_id;
    return state;
}

ProgressBlockState LogicProgressPanel::Skill() {
    ProgressBlockState state;
    if (const SkillTraningModel::Data* running = SkillClock::FirstRunning()) {
        const double total = running->study_time * 60.0;
        // When the clock gives no remaining time, the full length stands in for it, so the
        // training looks just begun rather than finished.
        const double since = total - SkillClock::RemainingSeconds(*running).value_or(total);
        state.kind = Kind::Running;
        state.id = running->lifestyle_id;
        state.categoryId = CategoryOf(running->lifestyle_id, running->category_id);
        state.fill = Fill(since, total);
        // Truncating the passed time rounds the remaining time up to a whole second. With a total
        // of 600 and 150.4 seconds left, 449.6 have passed, 449 are kept and 151 are shown.
        state.time = ConvertTime::Convert(static_cast<int>(std::max(0.0, total - std::trunc(since))));
        state.name = ChangesTextValue(
            LifestyleName(running->lifestyle_id, running->name_ru, running->name_en, running->name_pt));
        state.price = LogicSkillBtn::GetPriceDiamondsFastLearned(running->lifestyle_id);
        return state;
    }
    const auto* table = SkillDirectory::Instance().GetCharacterIdSkillData();
    if (!table) return state;
    const auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    const SkillModel::Data* lowest = nullptr;
    for (const auto& [id, row] : *table) {
        // A record of any kind rules the skill out, finished ones included; a running one has
        // already returned above.
        if (trainings.Contains(id)) continue;
        // The first row in table order that the level allows is taken at once. The lowest row is
        // therefore tracked only among skills above the player's level.
        if (Level() >= row.character_level_id) {
            state.kind = Kind::Available;
            state.id = id;
            state.categoryId = CategoryOf(id, row.lifestyle_category_id);
            state.name = ChangesTextValue(SelectLanguage::GetLocText(row.name_ru, row.name_en, row.name_pt));
            return state;
        }
        if (!lowest || row.character_level_id < lowest->character_level_id) lowest = &row;
    }
    if (!lowest) return state;
    state.kind = Kind::Closed;
    state.id = lowest->lifestyle_id;
    state.categoryId = CategoryOf(lowest->lifestyle_id, lowest->lifestyle_category_id);
    // The closed skill's name goes out without the quotes that the running and available ones get.
    state.name = SelectLanguage::GetLocText(lowest->name_ru, lowest->name_en, lowest->name_pt);
    state.level = lowest->character_level_id;
    return state;
}

ProgressBlockState LogicProgressPanel::MasterClass() {
    ProgressBlockState state;
    const auto& directory = MClassCharacterIdDirectory::Instance();
    const auto found = directory.MClassCharacterId.find(PlayerPrefsSafe::GetInt("CharacterId"));
    // No table for this character does not end the query: a running class is still shown, only
    // without a name.
    const OrderedDictionary<int, MClassCharModel::Data>* table =
        found == directory.MClassCharacterId.end() ? nullptr : &found->second;
    auto className = [](const MClassCharModel::Data& row) {
        return ChangesTextValue(SelectLanguage::GetLocText(row.mclass_level_name_ru, row.mclass_level_name_en,
                                                           row.mclass_level_name_pt));
    };
    for (const auto& [id, training] : directory.UserMasterClass) {
        if (!training.is_training_begin() || training.is_training_end()) continue;
        const double total = training.study_time * 60.0;
        // Used as the seconds passed since the beginning; no value counts as 0, which shows the
        // full time. With study_time 30 and 450 seconds passed, the fill is 450 / 1800 = 0.25 and
        // 1350 seconds remain.
        const double since = ConvertTime::ConvertStringInDateTime(training.training_begin).value_or(0);
        state.kind = Kind::Running;
        state.id = id;
        state.skillId = training.lifestyle_id;
        state.fill = Fill(since, total);
        state.time = ConvertTime::Convert(std::max(0, static_cast<int>(total) - static_cast<int>(since)));
        if (const auto* row = table ? table->Find(id) : nullptr) state.name = className(*row);
        // The price comes through a link that may be unset; it is tested before the call and gives
        // 0 without one.
        const auto& price = ProgressPanel::Links::Get().MasterClassPrice;
        state.price = price ? price(id) : 0;
        return state;
    }
    if (!table) return state;
    for (const auto& [id, row] : *table) {
        if (directory.UserMasterClass.Contains(id) || Level() < row.opens_character_level_id) continue;
        if (!SkillFinished(row.lifestyle_id)) continue;
        // Level 1 needs no predecessor. A level 3 row needs a level 2 row of the same mclass_id
        // whose id is among the player's classes; if the table has no such row, the class is not
        // offered.
        bool previous = row.level <= 1;
        for (const auto& [otherId, other] : *table)
            if (!previous && other.mclass_id == row.mclass_id && other.level == row.level - 1)
                previous = directory.UserMasterClass.Contains(otherId);
        if (!previous) continue;
        state.kind = Kind::Available;
        state.id = id;
        state.skillId = row.lifestyle_id;
        state.name = className(row);
        return state;
    }
    const MClassCharModel::Data* lowest = nullptr;
    int lowestLevel = 0;
    const auto* skills = SkillDirectory::Instance().GetCharacterIdSkillData();
    for (const auto& [id, row] : *table) {
        if (directory.UserMasterClass.Contains(id)) continue;
        int opens = row.opens_character_level_id;
        if (const auto* skill = skills ? skills->Find(row.lifestyle_id) : nullptr)
            opens = std::max(opens, skill->character_level_id);
        if (!lowest || opens < lowestLevel) {
            lowest = &row;
            lowestLevel = opens;
        }
    }
    // Set before the null check, so a table whose rows are all taken gives Closed with an empty
    // name and level 0, not Nothing.
    state.kind = Kind::Closed;
    if (!lowest) return state;
    state.id = lowest->mclass_level_id;
    state.skillId = lowest->lifestyle_id;
    state.name = className(*lowest);
    // An unfinished skill takes precedence over the level: the block names that skill and leaves
    // level at 0.
    if (!SkillFinished(lowest->lifestyle_id)) {
        state.kind = Kind::WaitingSkill;
        state.categoryId = CategoryOf(lowest->lifestyle_id, 0);
        const auto* skill = skills ? skills->Find(lowest->lifestyle_id) : nullptr;
        // The skill row only supplies fallback names; without it and without a catalogue row the
        // quoted name is empty.
        state.skillName = ChangesTextValue(
            skill ? LifestyleName(lowest->lifestyle_id, skill->name_ru, skill->name_en, skill->name_pt)
                  : LifestyleName(lowest->lifestyle_id, "", "", ""));
        return state;
    }
    // The skill is finished here, so the class's own level is given, not the combined one used for
    // ranking.
    state.level = lowest->opens_character_level_id;
    return state;
}

LogicProgressPanel::Badge LogicProgressPanel::BadgeOf(const ProgressBlockState& education,
                                                      const ProgressBlockState& skill,
                                                      const ProgressBlockState& masterClass) {
    Badge badge;
    // The order of this array fixes the order of the parts in the sprite name. A running
    // education, an available skill and a closed master class give busy 1, total 2 and
    // "education_active_skill_translucent_icon"; with nothing running or available the name is
    // just "icon".
    const std::pair<const ProgressBlockState*, const char*> tracks[] = {
        {&education, "education_"}, {&skill, "skill_"}, {&masterClass, "mclass_"}};
    for (const auto& [state, part] : tracks) {
        if (state->kind == Kind::Running) {
            ++badge.busy;
            ++badge.total;
            badge.icon += std::string(part) + "active_";
        } else if (state->kind == Kind::Available) {
            ++badge.total;
            badge.icon += std::string(part) + "translucent_";
        }
    }
    badge.icon += "icon";
    return badge;
}
