/*
 * Draws the achievement cards and the count-stage cards by destroying the previous ones and making
 * new ones from the current data. UpdatePanel takes sorted achievement and progress pairs, renders
 * a card for each, then has the stage panel redraw itself. A collect button leads to GetPresent,
 * which asks CalculateProgressAchievements for the reward and redraws only if it was granted. Each
 * panel remembers the objects it made, and that list must be emptied before new cards are added.
 */
#include "goals/AchievementsPanel.h"

#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/ReturnTostartPosition.h"
#include "core/SelectLanguage.h"
#include "core/UiKit.h"
#include "goals/AchievementsDirectory.h"
#include "goals/CalculateFullUserAchievements.h"
#include "goals/CalculateProgressAchievements.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Money = ExtensionChangesCurrencyInLocalizationText;

// Skips objects that are already gone. Clearing the list afterwards keeps a later call from
// destroying the same cards again.
void DestroyAll(std::vector<lp::Ref<lp::GameObject>>& made) {
    for (auto& object : made)
        if (object) lp::Destroy(object.get());
    made.clear();
}

void SetActive(const lp::Ref<lp::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(const lp::Ref<lp::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A reward block: shown for a reward other than 0, its "Value" text "+" and the amount.
void ShowReward(const lp::Ref<lp::GameObject>& block, int amount) {
    if (!block) return;
    block->SetActive(amount != 0);
    if (amount == 0) return;
    if (lp::GameObject* value = block->Find("Value"))
        if (auto* text = value->GetComponent<lp::Text>()) text->SetText("+" + Money::LocNoAcronym(amount));
}

}  // namespace

// ---- The achievement cards ----

void AchievementsPanel::OnEnable() {
    FeatureLinks::Get().Viziting("scene_achievements", true);
    ReturnTostartPosition::Entry(_scrollContent.get());
    UpdatePanel();
}

void AchievementsPanel::UpdatePanel() {
    // Must precede Create, which appends to the same list; in the other order the new cards would
    // be destroyed at once.
    DestroyAll(_oldCreateElement);
    Create();
    // The stage cards depend on the number of earned achievements, so they are redrawn together
    // with the achievement cards.
    if (achievementsCategoryPanel) achievementsCategoryPanel->UpdateCategoryPanel();
}

void AchievementsPanel::Create() {
    // With no parent or template the panel stays empty, as the old cards have been destroyed by
    // now.
    if (!_contentCreateAllAchievements || !_templateAchivements) return;
    for (const auto& card : _logicSortAchievements.Create()) {
        AchievementsTemplate* made = _templateAchivements(_contentCreateAllAchievements.get());
        if (made == nullptr) continue;
        // Remembered before rendering, so the next update can destroy the card even if rendering
        // it raises.
        _oldCreateElement.emplace_back(made->gameObject());
        RenderAchievements(*made, card.achievement, card.progress);
    }
}

void AchievementsPanel::RenderAchievements(AchievementsTemplate& card,
                                           const AchievementsModel::Data& achievement,
                                           const ACategoryProgress::Data& row) {
    lp::GameObject* object = card.gameObject();
    // Adds the category id to the object's name: AchievementsTemplate for category 5 becomes
    // AchievementsTemplate_5.
    object->SetName(object->name() + "_" + std::to_string(achievement.acategory_id));
    const int value = row.value;
    const int threshold = achievement.achievement_value;

    SetText(card.Name,
            SelectLanguage::GetLocText(achievement.acategory_name_ru, achievement.acategory_name_en,
                                       achievement.acategory_name_pt));
    SetText(card.Description,
            SelectLanguage::GetLocText(achievement.achievement_name_ru, achievement.achievement_name_en,
                                       achievement.achievement_name_pt));
    SetText(card.StageText, achievement.achievement_stage_roman);

    if (card.IconProgress && value > threshold && !_fullProgressBar.empty())
        uikit::ShowPicture(card.IconProgress.get(), _fullProgressBar);
    // Reaching the threshold is enough: for 100 the button is hidden at 99 and shown at 100.
    if (card.PickupBtn) card.PickupBtn->gameObject()->SetActive(value >= threshold);

    SetText(card.ValueProgress, Money::LocNoAcronym(value) + " / " + Money::LocNoAcronym(threshold));
    // The casts avoid integer division, which would keep the bar at 0 until the goal is met: 30 of
    // 120 gives 0.25. A threshold of 0 or less shows a full bar instead of dividing by it.
    if (card.IconProgress)
        card.IconProgress->SetFillAmount(
            threshold > 0 ? static_cast<float>(value) / static_cast<float>(threshold) : 1.0f);

    if (card.PickupBtn) {
        // The listener holds a checked reference rather than a bare this, because a click may come
        // after the panel is gone. The achievement is captured by copy, since the sorted list it
        // belongs to ends with the loop in Create.
        lp::Ref<AchievementsPanel> self = this;
        card.PickupBtn->onClick.AddListener([self, achievement] {
            if (self) self->GetPresent(achievement);
        });
    }
    ShowReward(card.MoneyBlock, achievement.achievement_reward_money);
    ShowReward(card.DiamondsBlock, achievement.achievement_reward_diamonds);

    if (card.Icon)
        uikit::ShowPicture(card.Icon.get(), PATH_PROJECT_ACHIEVEMENTS_ICON + achievement.acategory_icon_name);
    // Shown last, when its texts, pictures and button are set, so a half-filled card doesn't
    // appear.
    object->SetActive(true);
}

void AchievementsPanel::GetPresent(const AchievementsModel::Data& achievement) {
    // The achievement lives in the clicked card's listener, and UpdatePanel destroys that card, so
    // read what is needed from it before the redraw.
    if (!CalculateProgressAchievements::Instance().GetRewardedA(achievement.achievement_id)) return;
    // The money fly-in of the card plays nothing in this game.
    UpdatePanel();
}

// ---- The count-stage cards ----

void AchievementsCategoryPanel::UpdateCategoryPanel() {
    DestroyAll(_oldCreateElement);
    const int earned = CalculateFullUserAchievements::GetCountFullUserA();
    // Written before the template check, so the total is right even where no stage cards can be
    // made.
    SetText(_valueEndCountAchievements, std::to_string(earned));
    if (!_contentCreateACountStage || !_templateAchivements) return;
    for (const auto& [id, stage] : CalculateFullUserAchievements::GetProgressA()) {
        CategoryAchievementsTemplate* made = _templateAchivements(_contentCreateACountStage.get());
        if (made == nullptr) continue;
        _oldCreateElement.emplace_back(made->gameObject());
        Render(*made, stage, earned);
    }
}

void AchievementsCategoryPanel::Render(CategoryAchievementsTemplate& card,
                                       const ACountStagesModel::Data& stage, int earned) {
    lp::GameObject* object = card.gameObject();
    object->SetName(object->name() + "_" + std::to_string(stage.acount_stage_id));
    // Find gives null for a stage not yet reached, which counts as not collected, like a reached
    // stage whose reward still waits.
    const auto* reached = AchievementsDirectory::Instance().UserACountStages.Find(stage.acount_stage_id);
    const bool collected = reached != nullptr && reached->reward_is_received == 1;
    SetActive(card.DoneBlock, collected);
    SetActive(card.ProgressBlock, !collected);
    if (collected) {
        if (card.PickupBtn) card.PickupBtn->gameObject()->SetActive(false);
        object->SetActive(true);
        // A collected stage needs no count, bar or reward, so the card is shown with only its done
        // block.
        return;
    }
    SetText(card.ValueProgress, std::to_string(stage.achievement_count));
    const std::string reward = Money::LocNoAcronym(stage.reward_diamonds);
    // Still short of the stage: 3 earned of 10 gives a bar of 0.3 in the progress colour, the
    // reward in its own block and no button.
    if (earned < stage.achievement_count) {
        if (card.ImageProgress) {
            card.ImageProgress->SetColor(kProgressColor);
            card.ImageProgress->SetFillAmount(stage.achievement_count > 0
                                                  ? static_cast<float>(earned) /
                                                        static_cast<float>(stage.achievement_count)
                                                  : 1.0f);
        }
        if (card.PickupBtn) card.PickupBtn->gameObject()->SetActive(false);
        SetActive(card.BlockReward, true);
        SetText(card.RewardValue, reward);
    } else {
        // Reached but not collected: the bar is full in the ready colour, and the reward amount
        // moves onto the button, which takes the place of the reward block.
        if (card.ImageProgress) {
            card.ImageProgress->SetFillAmount(1.0f);
            card.ImageProgress->SetColor(kReadyColor);
        }
        if (card.PickupBtn) {
            card.PickupBtn->gameObject()->SetActive(true);
            // As on the achievement cards, the panel is held by a checked reference and the stage
            // by copy.
            lp::Ref<AchievementsCategoryPanel> self = this;
            card.PickupBtn->onClick.AddListener([self, stage] {
                if (self) self->GetPresent(stage);
            });
        }
        SetActive(card.BlockReward, false);
        SetText(card.RewardValueBtn, reward);
    }
    object->SetActive(true);
}

void AchievementsCategoryPanel::GetPresent(const ACountStagesModel::Data& stage) {
    // A refused reward leaves the cards alone. A granted one redraws the stage list and not the
    // achievement cards.
    if (!CalculateProgressAchievements::Instance().GetRewardedACountStage(stage)) return;
    UpdateCategoryPanel();
}
