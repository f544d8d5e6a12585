/*
 * Serialises the whole in-memory training directory and stores the text under one key, replacing
 * the copy saved there before.
 */
#include "development/SkillSaveSystemLocal.h"

#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "player/LifeStylesDictionary.h"

void SkillSaveSystemLocal::SaveData() {
    PlayerPrefsSafe::SetString(ACRONYM_SAVE_SKILL,
                               JsonHelper::ToJson(LifeStylesDictionary::Instance().TrainingUserSkill));
}
