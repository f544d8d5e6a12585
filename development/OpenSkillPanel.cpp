/*
 * Fills the skill sheet for one lifestyle category: opening it stores the category id, and each
 * refresh throws the old cards away and makes one per skill row of the current character. A card
 * is drawn in layers, first the level and running-training state, then the finished-training
 * state, then the mark of the chosen skill. Later layers overwrite earlier ones, so their order
 * matters. The cards are kept in oldSkill and found again by object name. A refresh does nothing
 * while the panel is hidden.
 */
#include "development/OpenSkillPanel.h"

#include <cmath>
#include <string>

#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/LocalizationConst.h"
#include "core/SelectLanguage.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "development/ControllerHelpRedCircle.h"
#include "development/GetPropertyIcon.h"
#include "development/HelpSkill.h"
#include "development/MClassOpenPanel.h"
#include "development/SkillClock.h"
#include "development/SkillDirectory.h"
#include "development/SkillModelUI.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "player/CalculateProperty.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"

namespace {

// The card's values are sums of single-precision catalogue values: shown as the float they are.
std::string Number(double value) { return lp::Culture::Current().FormatFloat(static_cast<float>(value)); }

// The value passed in already includes the bonus: the main text shows the sum, the top block the
// bonus alone. With a catalogue value of 5 and a bonus of -2, the sum of 3 gives a green mark
// while the top block turns red. A sum of 0 hides the mark but still writes the text.
void SetCost(const OpenSkillPanel& panel, const SkillCostItem& item, double value, double bonus,
             const std::string& text, const std::string& bonusText) {
    if (item.mark) {
        item.mark->gameObject()->SetActive(value != 0);
        item.mark->SetSprite(value >= 0 ? OpenSkillPanel::GreenRect : OpenSkillPanel::RedRect);
    }
    if (item.value) item.value->SetText(text);
    SkillModelUI::Show(item.topData, bonus != 0);
    // The top block has just been hidden for a zero bonus, so its mark, colour and text can stay
    // as they are.
    if (bonus == 0) return;
    if (item.topMark) item.topMark->SetSprite(bonus > 0 ? panel._greenSpriteIcon : panel._redSpriteIcon);
    if (item.topValue) {
        item.topValue->SetColor(bonus > 0 ? panel._greenColor : panel._redColor);
        item.topValue->SetText((bonus > 0 ? "+" : "") + bonusText);
    }
}

void Interactable(const lp::Ref<lp::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

void Tint(const lp::Ref<lp::Text>& text, lp::Color color) {
    if (text) text->SetColor(color);
}

// Tells whether no master class of the lifestyle is left to finish. The three flags are only ever
// raised here, never cleared, so the caller has to pass them in as false.
bool AllMasterClassesFinished(int lifestyleId, bool& anyRunningHere, bool& anyRunning, bool& openUnfinished) {
    const auto& directory = MClassCharacterIdDirectory::Instance();
    const auto table = directory.MClassCharacterId.find(PlayerPrefsSafe::GetInt("CharacterId"));
    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    // This pass covers the player's trainings of every lifestyle: one running elsewhere raises
    // anyRunning but not anyRunningHere.
    for (const auto& [id, training] : directory.UserMasterClass)
        if (training.is_training_begin() && !training.is_training_end()) {
            anyRunning = true;
            anyRunningHere = anyRunningHere || training.lifestyle_id == lifestyleId;
        }
    // A character without a master-class table has nothing left to finish, and the same answer
    // comes out below when the table has no row for this lifestyle.
    if (table == directory.MClassCharacterId.end()) return true;
    bool all = true;
    for (const auto& [id, row] : table->second) {
        if (row.lifestyle_id != lifestyleId) continue;
        const auto* training = directory.UserMasterClass.Find(id);
        if (training && training->is_training_end()) continue;
        all = false;
        // A class that was never begun or is still running counts as unfinished. It raises
        // openUnfinished only if the player's level reaches it: at level 5, a class opening at 8
        // makes the result false but leaves the flag alone.
        if (row.opens_character_level_id <= level) openUnfinished = true;
    }
    return all;
}

}  // namespace

std::string OpenSkillPanel::LifestyleIcon(const std::string& iconName) {
    // A name from the server must stay a name within the icons' folder.
    if (iconName.empty() || iconName.find('/') != std::string::npos ||
        iconName.find("..") != std::string::npos || iconName.find('\\') != std::string::npos) {
        lp::Log::Error("OpenSkillPanel: the icon name '" + iconName + "' is not a picture name");
        return "";
    }
    return kLifestyleIcons + iconName;
}

void OpenSkillPanel::UpdateAll() {
    if (OpenSkillPanel* panel = Instance()) panel->UpdateDataInCategory();
}

bool OpenSkillPanel::IsShown() const { return _panel && _panel->activeInHierarchy(); }

// The category id must be stored and the panel activated before the refresh, which returns at once
// for a hidden panel and reads the id from the field. The skill search comes last, when the new
// cards exist.
void OpenSkillPanel::OpenSkillPanels(int categoryId) {
    FeatureLinks::Get().Viziting("scene_profile_choosing_skill", true);
    if (_openSkillPanel) _openSkillPanel->OpenPanel();
    if (_panel) _panel->SetActive(true);
    _oldCategoryId = categoryId;
    UpdateDataInCategory();
    if (_openHelpSkill) _openHelpSkill->CheckFindSkill();
}

std::vector<SkillModel::Data> OpenSkillPanel::GetSkillCurrentCategory(int categoryId) {
    std::vector<SkillModel::Data> rows;
    const auto* table = SkillDirectory::Instance().GetCharacterIdSkillData();
    if (!table) return rows;
    for (const auto& [id, row] : *table)
        if (row.lifestyle_category_id == categoryId) rows.push_back(row);
    return rows;
}

// The required level itself is enough: a row asking for level 5 is open at 5 and closed at 4.
bool OpenSkillPanel::OpenLevel(const SkillModel::Data& row) {
    return PlayerAssetManagement::Instance().PlayerLevel >= row.character_level_id;
}

void OpenSkillPanel::UpdateCurrentActivePlayer() {
    // The profile's lifestyle totals, not the economy's (which count the job and education too).
    const PPPlayerEvents* profile = _profile ? _profile() : PPPlayerEvents::Instance();
    // A _profile callback that returns null is not replaced by the home scene's sheet; the header
    // then keeps its previous texts.
    if (profile == nullptr) return;
    const auto& culture = lp::Culture::Current();
    if (_totalMoney)
        _totalMoney->SetText(
            ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(profile->TotalMoneyValue()));
    if (_totalTime) _totalTime->SetText(culture.FormatFloat(profile->TotalTimeValue()));
    if (_totalLife) _totalLife->SetText(culture.FormatFloat(profile->TotalLifeValue()));
}

void OpenSkillPanel::UpdateDataInCategory() {
    if (!IsShown()) return;
    for (const auto& card : oldSkill)
        if (card) lp::Destroy(card->gameObject());
    // MarkActive looks for its card by name in this list, so the list must hold just the cards of
    // the current pass.
    oldSkill.clear();
    // A missing table is logged but does not stop the refresh: no cards are made, while the title,
    // totals and help circles are still updated.
    if (!SkillDirectory::Instance().GetCharacterIdSkillData())
        lp::Log::Error("OpenSkillPanel: the character has no skill table");
    for (const SkillModel::Data& row : GetSkillCurrentCategory(_oldCategoryId)) RenderCard(row);
    MarkActive();
    // The category has no record of its own here; its name is repeated in its lifestyles, so the
    // first one that matches supplies the title and ends the loop.
    for (const auto& [id, lifestyle] : LifeStylesDictionary::Instance().AllLifestylesDictionary) {
        if (lifestyle.lifestyle_category_id != _oldCategoryId) continue;
        if (TitleT)
            TitleT->SetText(SelectLanguage::GetLocText(lifestyle.lifestyle_category_name_ru,
                                                       lifestyle.lifestyle_category_name_en,
                                                       lifestyle.lifestyle_category_name_pt));
        break;
    }
    UpdateCurrentActivePlayer();
    if (_controllerHelpRedCircle)
        _controllerHelpRedCircle->OpenProfileCategory();
    else
        ControllerHelpRedCircle::RefreshHome();
}

void OpenSkillPanel::RenderCard(const SkillModel::Data& row) {
    if (!_skillTemplate || !_contentSkill) return;
    const ResponseLifestylesModel::Data* lifestyle =
        LifeStylesDictionary::Instance().Lifestyle(row.lifestyle_id);
    // The object name carries the lifestyle id, for example Skill_7 for id 7. MarkActive builds
    // the same name to find the card, so both places must agree.
    SkillModelUI* card = _skillTemplate(_contentSkill.get(), SKILL_NAME + std::to_string(row.lifestyle_id));
    if (!card) return;
    oldSkill.emplace_back(card);
    if (card->LabelTitle)
        card->LabelTitle->SetText(
            lifestyle ? SelectLanguage::GetLocText(lifestyle->lifestyle_name_ru, lifestyle->lifestyle_name_en,
                                                   lifestyle->lifestyle_name_pt)
                      : SelectLanguage::GetLocText(row.name_ru, row.name_en, row.name_pt));

    // Effects with the bonuses of finished master classes and owned property.
    const PlayerActive classes = MClassOpenPanel::GetMaxCategoryMClass(row.lifestyle_id);
    // Both sources are summed per effect and then added to the catalogue value. With row money 10,
    // classes 3 and property -1, the bonus is 2 and the card shows 12 with +2 above it.
    const PlayerActive property = CalculateProperty::CalculateData(row.lifestyle_id);
    const double bonusMoney = classes.Money + property.Money;
    const double bonusTime = classes.FreeTime + property.FreeTime;
    const double bonusHealth = classes.Health + property.Health;
    const double money = row.money + bonusMoney;
    const double time = row.free_time + bonusTime;
    const double health = row.health + bonusHealth;
    const std::string perMinute = LocalizationConst::LocMinTime();
    SetCost(*this, card->Money, money, bonusMoney, Number(money) + perMinute,
            ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(bonusMoney) + perMinute);
    SetCost(*this, card->FreeTime, time, bonusTime, Number(time), Number(bonusTime));
    SetCost(*this, card->Health, health, bonusHealth, Number(health) + perMinute,
            Number(bonusHealth) + perMinute);
    card->ChangesActiveYellowImproveHelpIcon(false);

    const int level = PlayerAssetManagement::Instance().PlayerLevel;
    // Null means that this skill's training has no record at all, which is different from a record
    // that has ended; the help icon further down depends on that difference.
    const SkillTraningModel::Data* training =
        LifeStylesDictionary::Instance().TrainingUserSkill.Find(row.lifestyle_id);
    const bool anyRunning = SkillClock::AnyRunning();
    const bool ownRunning = training && training->is_training_begin() && !training->is_training_end();
    // The state-dependent parts start hidden, and the branches below turn on just what applies to
    // this card.
    SkillModelUI::Show(card->StudyStateBlock, false);
    SkillModelUI::Show(card->SelectBtn, false);
    SkillModelUI::Show(card->Improved, false);
    SkillModelUI::Show(card->ImprovementBtn, false);
    SkillModelUI::Show(card->SelectedElement, false);
    if (OpenLevel(row)) {
        if (card->LevelProgress)
            card->LevelProgress->SetText(std::to_string(level) + " / " +
                                         std::to_string(row.character_level_id));
        SkillModelUI::Show(card->FullLevelProgressImage, true);
        SkillModelUI::Show(card->RedCircle, false);
        SkillModelUI::Show(card->StudyBtn, !ownRunning);
        SkillModelUI::Show(card->FastLearnedBtn, true);
        // The card's own running training is tested before the general one, so its fast-learn
        // button stays usable while the cards of other skills are greyed out.
        if (ownRunning) {
            SkillModelUI::Show(card->StudyStateBlock, true);
            Interactable(card->FastLearnedBtn, true);
            Tint(card->FastPrice, White);
            Tint(card->FastTitle, White);
            card->ChangesActiveStudyHelpIcon(false);
        } else if (anyRunning) {
            Interactable(card->StudyBtn, false);
            Tint(card->StudyTitle, GrayColor);
            Interactable(card->FastLearnedBtn, false);
            Tint(card->FastPrice, GrayColor);
            Tint(card->FastTitle, GrayColor);
            card->ChangesActiveStudyHelpIcon(false);
        } else {
            Interactable(card->StudyBtn, true);
            Interactable(card->FastLearnedBtn, true);
            Tint(card->StudyTitle, White);
            Tint(card->FastPrice, White);
            Tint(card->FastTitle, White);
            // With nothing running, the study hint appears on an open skill without a training
            // record; a finished one has a record and gets no hint.
            card->ChangesActiveStudyHelpIcon(!training);
        }
    } else {
        // Below the required level the player's own level is wrapped in the red tags: level 3 of 5
        // reads 3 / 5 with the 3 in red. Both buttons stay visible but greyed and not clickable.
        if (card->LevelProgress)
            card->LevelProgress->SetText(StartRedTag + std::to_string(level) + EndRedTag + " / " +
                                         std::to_string(row.character_level_id));
        SkillModelUI::Show(card->FullLevelProgressImage, false);
        SkillModelUI::Show(card->RedCircle, true);
        SkillModelUI::Show(card->StudyBtn, true);
        Interactable(card->StudyBtn, false);
        Tint(card->StudyTitle, GrayColor);
        SkillModelUI::Show(card->FastLearnedBtn, true);
        Interactable(card->FastLearnedBtn, false);
        Tint(card->FastPrice, GrayColor);
        Tint(card->FastTitle, GrayColor);
        card->ChangesActiveStudyHelpIcon(false);
    }
    // The price equals the study time with a floor of 1, so a row with study time 0 still shows 1.
    if (card->FastPrice) card->FastPrice->SetText(std::to_string(row.study_time <= 0 ? 1 : row.study_time));
    if (card->TimerText) card->TimerText->SetText(ConvertTime::Convert(row.study_time * 60));
    SkillModelUI::Show(card->TimerIcon, true);

    // The icon: the property type's when the lifestyle needs one.
    const int neededType = lifestyle ? lifestyle->needed_ptype_id : 0;
    // The lifestyle's own picture is the fallback: it stays when no property type is needed, when
    // no icon source is set, or when the source has no icon for the type.
    std::string icon = LifestyleIcon(row.icon_name);
    if (neededType != 0 && _getPropertyIcon)
        if (auto typeIcon = _getPropertyIcon->GetNeedId(neededType)) icon = *typeIcon;
    card->ChangesIconImage(icon);

    // A finished training overrides the level branch above, even for a row whose level is not
    // reached: the study controls and timer go, and the select button takes their place.
    if (training && training->is_training_end()) {
        SkillModelUI::Show(card->StudyBtn, false);
        SkillModelUI::Show(card->TimerText, false);
        SkillModelUI::Show(card->TimerIcon, false);
        SkillModelUI::Show(card->FastLearnedBtn, false);
        SkillModelUI::Show(card->SelectBtn, true);
        card->ChangesActiveStudyHelpIcon(false);
        card->ChangesActiveImproveHelpIcon(false);
        bool runningHere = false, runningAny = false, openUnfinished = false;
        if (AllMasterClassesFinished(row.lifestyle_id, runningHere, runningAny, openUnfinished)) {
            SkillModelUI::Show(card->Improved, true);
        } else {
            SkillModelUI::Show(card->ImprovementBtn, true);
            // While a master class runs, the red hint stays off and the yellow one shows on the
            // card whose lifestyle it belongs to. With none running, the red hint shows if an
            // unfinished class is open at the player's level.
            if (runningAny) {
                card->ChangesActiveYellowImproveHelpIcon(runningHere);
            } else {
                card->ChangesActiveImproveHelpIcon(openUnfinished);
            }
        }
    }
    card->gameObject()->SetActive(true);
}

// Has to run after the cards are rendered, since it takes back the select button that a finished
// training has just shown. The first training of the category with active equal to 1 decides.
void OpenSkillPanel::MarkActive() {
    const SkillTraningModel::Data* active = nullptr;
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill)
        if (training.category_id == _oldCategoryId && training.active == 1) {
            active = &training;
            break;
        }
    if (!active) {
        lp::Log::Error("Данная категория не выбрана игроком: " + std::to_string(_oldCategoryId));
        return;
    }
    const std::string name = SKILL_NAME + std::to_string(active->lifestyle_id);
    for (const auto& card : oldSkill) {
        if (!card || card->gameObject()->name() != name) continue;
        SkillModelUI::Show(card->SelectedElement, true);
        SkillModelUI::Show(card->SelectBtn, false);
        SkillModelUI::Show(card->StudyBtn, false);
        if (card->TimerText) card->TimerText->SetText("");
        SkillModelUI::Show(card->TimerIcon, false);
        // Drawn untinted: the card's own colour would darken the chosen look to black.
        if (card->Background) uikit::ShowPicture(card->Background.get(), SelectedBgTemplate);
        card->ChangesActiveStudyHelpIcon(false);
    }
}
