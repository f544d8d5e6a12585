/*
 * Turns taps on one skill card into skill actions and keeps that card's running timer, price and
 * select button current. Start takes the skill id from the object's name and the actions use it
 * afterwards, so the name must be set before Start runs. The actions go to LogicSkillBtn, the
 * master-class panel or the diamond popup, while UpdateLive writes to the card from the shared
 * training and lifestyle tables. ChangesIconImage of SkillModelUI is defined here too.
 */
#include "development/SkillBtn.h"

#include <cmath>
#include <string>

#include "core/ConvertTime.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/ResourcePopupLinks.h"
#include "core/UiKit.h"
#include "development/LogicSkillBtn.h"
#include "development/MClassOpenPanel.h"
#include "development/OpenSkillPanel.h"
#include "development/PropertyFindUsing.h"
#include "development/SkillClock.h"
#include "development/SkillModelUI.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/ProgressPanel.h"

void SkillModelUI::ChangesIconImage(const std::string& sprite) {
    if (_iconBlock) uikit::ShowPicture(_iconBlock.get(), sprite);
}

void SkillBtn::Start() {
    const std::string& name = gameObject()->name();
    // An object named OpenSkillPanel::SKILL_NAME plus 12 gives _skillId 12; a name without that
    // prefix leaves the field as it was.
    if (name.rfind(OpenSkillPanel::SKILL_NAME, 0) == 0)
        _skillId = std::atoi(name.c_str() + OpenSkillPanel::SKILL_NAME.size());
    _second.Start();
    UpdateLive();
}

void SkillBtn::FixedUpdate() {
    if (_second.Tick()) UpdateLive();
}

void SkillBtn::UpdateLive() {
    SkillModelUI* card = _card.get();
    if (!card) return;
    const SkillTraningModel::Data* training =
        LifeStylesDictionary::Instance().TrainingUserSkill.Find(_skillId);
    if (training && training->is_training_begin() && !training->is_training_end()) {
        // A running training whose start cannot be read counts as 0 seconds left, so it takes the
        // same branch as a finished countdown.
        const double remaining = SkillClock::RemainingSeconds(*training).value_or(0);
        if (card->TimerText) {
            card->TimerText->SetColor(kTimerColor);
            if (remaining <= 0) {
                card->TimerText->SetText("");
                SkillModelUI::Show(card->TimerIcon, false);
            } else {
                // The last second shows as 1 rather than 0: 0.4 becomes 1, while 59.7 is floored
                // to 59.
                const double shown = remaining < 1 ? 1 : remaining;
                card->TimerText->SetText(
                    ConvertTime::ConvertFullTime(lp::TimeSpan::FromSeconds(std::floor(shown))));
            }
        }
        if (card->FastPrice)
            card->FastPrice->SetText(std::to_string(LogicSkillBtn::GetPriceDiamondsFastLearned(_skillId)));
    }
    const auto* lifestyle = LifeStylesDictionary::Instance().Lifestyle(_skillId);
    // With needed_ptype_id 0 the button's interactable state is left untouched here.
    if (lifestyle && lifestyle->needed_ptype_id != 0 && card->SelectBtn)
        card->SelectBtn->SetInteractable(PropertyFindUsing::FindUsingProp(lifestyle->needed_ptype_id));
}

void SkillBtn::Study() {
    // A true result ends the click here; a false one goes on to refresh the category.
    if (LogicSkillBtn::Study(_skillId, _openSkillPanel.get())) return;
    if (_openSkillPanel) _openSkillPanel->UpdateDataInCategory();
}

void SkillBtn::SelectSkill() {
    LogicSkillBtn::SelectSkill(_skillId);
    if (_openSkillPanel) _openSkillPanel->UpdateDataInCategory();
}

void SkillBtn::ImproveSkill() {
    const int characterId = PlayerPrefsSafe::GetInt("CharacterId");
    lp::Log::Info("Check ImproveSkill: " + std::to_string(characterId));
    const auto& tables = MClassCharacterIdDirectory::Instance().MClassCharacterId;
    const auto table = tables.find(characterId);
    if (table == tables.end()) {
        lp::Log::Error("Check ImproveSkill: no master classes for character " + std::to_string(characterId));
        return;
    }
    lp::Log::Info("Check ImproveSkill: allMcPlayerCharacter " + std::to_string(table->second.Count()));
    for (const auto& [id, row] : table->second) {
        // The first row of this skill wins: the return below ends the loop, so one tap opens one
        // master class.
        if (row.lifestyle_id != _skillId) continue;
        if (_isLearn) {
            lp::GameObject* panel =
                _learnHomePanels ? _learnHomePanels->Find(HomePanelNames::MasterClassPanel) : nullptr;
            auto* copy = panel ? panel->GetComponent<MClassOpenPanel>() : nullptr;
            if (copy != nullptr)
                copy->OpenMasterClass(id, true);
            else
                lp::Log::Error("Check ImproveSkill: the tutorial has no master-class copy");
        }
        // Reached in the tutorial too, even when its copy was not found and the error was logged.
        ProgressPanel::Links::Get().OpenMasterClass(id, false);
        lp::Log::Info("Check ImproveSkill: item.mclass_level_id " + std::to_string(id));
        if (_isLearn) LearnGameLinks::Get().CloseSkillOpenMasterClass();
        return;
    }
}

void SkillBtn::FastLearnedClick() {
    const int price = LogicSkillBtn::GetPriceDiamondsFastLearned(_skillId);
    const lp::Ref<OpenSkillPanel> panel = _openSkillPanel;
    const int skill = _skillId;
    // The callback captures the panel reference and the id by value, not this button, so a
    // confirmation given after the card is gone does not reach back into it.
    ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal(
        [panel, skill] { LogicSkillBtn::FastLearned(skill, panel.get()); }, price);
}
