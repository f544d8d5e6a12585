#include "development/SkillLoadUser.h"

#include <exception>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "platform/services/Log.h"
#include "player/LifeStylesDictionary.h"

void SkillLoadUser::LoadLocalUserData() {
    auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
    try {
        const auto stored = GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<SkillTraningModel::Data>(
            "Skill_user_training_save");
        trainings.Clear();
        if (stored)
            for (const auto& training : *stored) trainings.Set(training.lifestyle_id, training);
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("SkillLoadUser: the stored skill trainings do not read: ") + e.what());
    }
    IsLoadingData = true;
}
