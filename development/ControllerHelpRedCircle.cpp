/*
 * Decides which hint circles to light by comparing the player's trainings with what is open to
 * him. The static queries read the shared dictionaries and panels and change nothing;
 * OpenProfileCategory asks for the running categories once, then sets each circle pair from them.
 * Skills and master classes are judged separately, so both can light circles in the same pair.
 */
#include "development/ControllerHelpRedCircle.h"

#include <exception>
#include <string>

#include "development/MClassOpenPanel.h"
#include "development/OpenSkillPanel.h"
#include "development/SkillDirectory.h"
#include "platform/services/Log.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"

namespace {

// Accepts an empty reference, so a pair may lack one of its circles.
void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ControllerHelpRedCircle::RefreshHome() {
    if (ControllerHelpRedCircle* circles = Instance()) circles->OpenProfileCategory();
}

void ControllerHelpRedCircle::Awake() {
    OpenSkillPanel::UpdateAll();
    if (MClassOpenPanel* panel = MClassOpenPanel::Instance.get()) panel->RenderMclassInOld();
}

int ControllerHelpRedCircle::LearningSkillCategory() {
    // A record that has begun and ended is passed over, as is one not begun; the first match in
    // the table's order decides.
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill)
        if (training.is_training_begin() && !training.is_training_end()) return training.category_id;
    return -1;
}

int ControllerHelpRedCircle::LearningMClassCategory() {
    const MCTrainingModel::Data* running = MClassOpenPanel::LearnAllMClass();
    if (running == nullptr) return -1;
    const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(running->lifestyle_id);
    return lifestyle ? lifestyle->lifestyle_category_id : -1;
}

bool ControllerHelpRedCircle::HasOpenUntakenSkill(int category) {
    const auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    // Having any training record counts as taken, whether it has begun, ended or neither, because
    // only a failed Find lets the skill through.
    for (const SkillModel::Data& skill : OpenSkillPanel::GetSkillCurrentCategory(category))
        if (trainings.Find(skill.lifestyle_id) == nullptr && OpenSkillPanel::OpenLevel(skill)) return true;
    return false;
}

bool ControllerHelpRedCircle::HasOpenMasterClass(int category) {
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill) {
        // The skill must be finished before its master classes count; the level test then applies
        // to each unfinished row, and one open row is enough.
        if (!training.is_training_end() || training.category_id != category) continue;
        for (const MClassCharModel::Data& row : MClassOpenPanel::UnfinishedOfLifestyle(training.lifestyle_id))
            if (MClassOpenPanel::CheckCharacterLevel(row.opens_character_level_id)) return true;
    }
    return false;
}

void ControllerHelpRedCircle::OpenProfileCategory() {
    try {
        // A character without his tables counts as having nothing to start.
        if (SkillDirectory::Instance().GetCharacterIdSkillData() == nullptr)
            lp::Log::Info("ControllerHelpRedCircle: the character has no skill table");
        if (MClassCharacterIdDirectory::Instance().GetMClassCurrentCharacterId() == nullptr)
            lp::Log::Info("ControllerHelpRedCircle: the character has no master-class table");
        const int skillCategory = LearningSkillCategory();
        const int mclassCategory = LearningMClassCategory();
        for (const lp::Ref<HelpProfileCircle>& circle : _helpRedCircles) {
            if (!circle) continue;
            // Both circles go dark first, since the code below only switches circles on and a hint
            // from an earlier pass would otherwise stay lit.
            Show(circle->_redCircle, false);
            Show(circle->_yellowCircle, false);
            const int category = circle->CategorySkill;
            // A skill being learnt anywhere silences the red skill hint in every category. With
            // skillCategory 3, the pair of category 3 turns yellow and the pair of category 5 gets
            // nothing from this branch, even if it has an untaken skill.
            if (skillCategory != -1) {
                if (skillCategory == category) Show(circle->_yellowCircle, true);
            } else if (HasOpenUntakenSkill(category)) {
                Show(circle->_redCircle, true);
                lp::Log::Info("ChangesOpenCategorySkill CategorySkill: " + std::to_string(category));
            }
            // Runs after the skill branch and adds to it: with skillCategory 3 and mclassCategory
            // -1, pair 3 is already yellow and also turns red if category 3 has an open master
            // class.
            if (mclassCategory != -1) {
                if (mclassCategory == category) Show(circle->_yellowCircle, true);
            } else if (HasOpenMasterClass(category)) {
                Show(circle->_redCircle, true);
            }
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ControllerHelpRedCircle: ") + error.what());
    }
}
