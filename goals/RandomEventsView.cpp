/*
 * Carries one random event from the offer to the reward. EntryEvents draws the question and opens
 * the popup; an option press runs RewardEvents, which draws an outcome, rolls its reward into
 * _reward and shows it. The player's assets change only when the reward button runs
 * GetRewardAndClosePanel, which also starts the wait for the next event. IsActiveEvents is true
 * from the offer until that press. References to scene objects are tested before use, so a view
 * with some pieces unset still works.
 */
#include "goals/RandomEventsView.h"

#include <algorithm>
#include <cmath>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SelectLanguage.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "goals/RandomEventsConst.h"
#include "goals/RandomEventsGenerator.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

constexpr lp::Color kNegative{1.0f, 0.0f, 0.0f, 1.0f};

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The text is written even when the line is hidden. Red is set here but never taken back, so
// ResetDefaultText has to run before a new set of lines.
void SetLine(const lp::Ref<lp::GameObject>& block, const lp::Ref<lp::Text>& value, bool shown,
             const std::string& text, bool negative) {
    Show(block, shown);
    if (!value) return;
    value->SetText(text);
    if (negative) value->SetColor(kNegative);
}

std::string EventName(const RandomEventModel::Data& row) {
    return SelectLanguage::GetLocText(row.random_event_name_ru, row.random_event_name_en,
                                      row.random_event_name_pt);
}

}  // namespace

// Undoes the red of an earlier loss: without it a money line shown as -500 in one event would
// still be red for +200 in the next.
void AssetsActiveRandomEvents::ResetDefaultText() {
    for (const lp::Ref<lp::Text>* value : {&MoneyValue, &DiamondsValue, &LiveValue, &ExpValue})
        if (*value) (*value)->SetColor(lp::Color::white());
}

void ViewActiveEvents::EntryEvents(const RandomEventModel& answer) {
    // Render reads the first row, so an empty answer must stop here; the popup stays closed and
    // IsActiveEvents keeps its value.
    if (answer.data.empty()) return;
    IsActiveEvents = true;
    if (_taskSheet && _taskSheet->IsOpen()) _taskSheet->ClosePanel();
    Render(answer);
    OpenPanel();
}

void ViewActiveEvents::OpenPanel() {
    if (_popup) _popup->Open(1.0f);
}

// All four backgrounds go off before one comes on, so two are never shown together. An unknown
// type leaves none shown and reports no visit.
void ViewActiveEvents::ChangesStateFon(const std::string& outcomeType) {
    for (const auto* bg : {&_questionBg, &_positiveBg, &_neutralBg, &_negativeBg}) Show(*bg, false);
    const lp::Ref<lp::GameObject>* shown = nullptr;
    const char* visit = nullptr;
    if (outcomeType == RandomEventsConst::OUTCOME_TYPE_QUESTION) {
        shown = &_questionBg;
        visit = RandomEventsConst::SCENE_RANDOM_EVENT;
    } else if (outcomeType == RandomEventsConst::OUTCOME_TYPE_POSITIVE) {
        shown = &_positiveBg;
        visit = RandomEventsConst::SCENE_OUTCOME_POSITIVE;
    } else if (outcomeType == RandomEventsConst::OUTCOME_TYPE_NEUTRAL) {
        shown = &_neutralBg;
        visit = RandomEventsConst::SCENE_OUTCOME_NEUTRAL;
    } else if (outcomeType == RandomEventsConst::OUTCOME_TYPE_NEGATIVE) {
        shown = &_negativeBg;
        visit = RandomEventsConst::SCENE_OUTCOME_NEGATIVE;
    }
    if (shown == nullptr) return;
    Show(*shown, true);
    // The link is an optional hook, called only when something has been set in it.
    if (auto& viziting = FeatureLinks::Get().Viziting) viziting(visit, false);
}

void ViewActiveEvents::OpenEventsBlock() {
    Show(_eventBlock, true);
    // These two are switched on separately because RewardEvents hides them on their own; otherwise
    // the next question would come up without its avatar and caption.
    Show(_avatarBlock, true);
    Show(_eventType, true);
    Show(_rewardBlock, false);
}

void ViewActiveEvents::OpenRewardsBlock() {
    Show(_rewardBlock, true);
    Show(_eventBlock, false);
    Show(_avatarBlock, false);
    Show(_eventType, false);
}

// Listeners are removed as well as the buttons hidden: each one holds the answer it was made for,
// and a leftover would run the old event alongside the new one.
void ViewActiveEvents::ResetDefaultAllBtn() {
    for (const lp::Ref<lp::Button>& button : _optionButtons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->gameObject()->SetActive(false);
    }
}

void ViewActiveEvents::Render(const RandomEventModel& answer) {
    ChangesStateFon(RandomEventsConst::OUTCOME_TYPE_QUESTION);
    OpenEventsBlock();
    // Three pictures are tried in turn: the character's look for the current job, the same look in
    // the default folder, then the blank icon. ShowPicture returning false moves on to the next.
    if (_avatar) {
        const std::string image = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME) + "_icon";
        const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord();
        const std::string profession = job ? job->profession_icon_name : "";
        if (!uikit::ShowPicture(_avatar.get(),
                                "HomeScene/VacanciesPanel/Professions/" + profession + "/" + image) &&
            !uikit::ShowPicture(_avatar.get(), "HomeScene/VacanciesPanel/Professions/default/" + image))
            uikit::ShowPicture(_avatar.get(), "HomeScene/VacanciesPanel/Professions/default/not_icon");
    }
    ResetDefaultAllBtn();
    if (_text) _text->SetText(EventName(answer.data.front()));

    // An option comes in several rows, one for each possible outcome, so buttons are made for
    // distinct names in order of first appearance. Rows for A, A, B give A button 0 and B button
    // 1. The Russian name is the key whatever language is displayed, because RewardEvents finds
    // the option's rows by it.
    std::vector<std::string> options;
    lp::Ref<ViewActiveEvents> self(this);
    for (const RandomEventModel::Data& row : answer.data) {
        const std::string& key = row.random_event_option_name_ru;
        if (std::find(options.begin(), options.end(), key) != options.end()) continue;
        // Recorded before the button check, so an option without a button is warned about once and
        // its later rows are skipped as already seen.
        options.push_back(key);
        const std::size_t index = options.size() - 1;
        if (index >= _optionButtons.size()) {
            lp::Log::Warning("RandomEvent: no button for the option " + key);
            continue;
        }
        const lp::Ref<lp::Button>& button = _optionButtons[index];
        if (!button) continue;
        if (lp::GameObject* title = button->gameObject()->Find("Title"))
            if (auto* text = title->GetComponent<lp::Text>())
                text->SetText(SelectLanguage::GetLocText(row.random_event_option_name_ru,
                                                         row.random_event_option_name_en,
                                                         row.random_event_option_name_pt));
        // The listener outlives this call, so it keeps its own copies of the key and the whole
        // answer; RewardEvents needs all the rows to draw from.
        button->onClick.AddListener([self, key, answer] {
            if (self) self->RewardEvents(key, answer);
        });
        button->gameObject()->SetActive(true);
    }
}

// Draws in two stages, first an outcome type among the option's rows, then one outcome within that
// type. With outcomes 7 and 8 positive and 9 negative, the first draw is between positive and
// negative; if positive wins, the second is between 7 and 8.
void ViewActiveEvents::RewardEvents(const std::string& optionNameRu, const RandomEventModel& answer) {
    ActionEventsDeterminingChance::Candidates types;
    for (const auto& row : answer.data)
        if (row.random_event_option_name_ru == optionNameRu)
            ActionEventsDeterminingChance::AddCandidate(types, row.random_event_option_outcome_type_acronym,
                                                        row);
    // When either draw gives nothing, the method returns before changing the popup: the question
    // and its buttons stay as they were.
    const auto type = _chance.GetRewardedEventModel(types);
    if (!type) {
        lp::Log::Error("Структура в случайном событии не была найдена!");
        return;
    }
    ActionEventsDeterminingChance::Candidates outcomes;
    for (const auto& row : answer.data)
        if (row.random_event_option_name_ru == optionNameRu &&
            row.random_event_option_outcome_type_acronym == type->random_event_option_outcome_type_acronym)
            ActionEventsDeterminingChance::AddCandidate(
                outcomes, std::to_string(row.random_event_option_outcome_id), row);
    const auto outcome = _chance.GetRewardedEventModel(outcomes);
    if (!outcome) {
        lp::Log::Error("Структура в случайном событии не была найдена!");
        return;
    }
    // Rolled once and kept in the member, so the amounts shown are the ones GetRewardRandomEvents
    // applies later.
    _reward = _chance.GetRewardModel(*outcome);
    // The option buttons go with the question: a second press would roll again.
    ResetDefaultAllBtn();
    Show(_avatarBlock, false);
    Show(_eventType, false);
    if (_text)
        _text->SetText(SelectLanguage::GetLocText(outcome->random_event_option_outcome_name_ru,
                                                  outcome->random_event_option_outcome_name_en,
                                                  outcome->random_event_option_outcome_name_pt));
    ChangesStateFon(outcome->random_event_option_outcome_type_acronym);
    ShowRewardLines();
    if (_rewardButtonLabel) {
        // One positive part is enough for the "take" label: +100 money with -5 health counts as a
        // gain. Losses alone, or nothing at all, give the "accept" label.
        const bool gains =
            _reward.Money > 0 || _reward.Diamonds > 0 || _reward.Health > 0.0f || _reward.Exp > 0.0f;
        _rewardButtonLabel->SetEntry(RandomEventsConst::STRING_TABLE,
                                     gains ? RandomEventsConst::TAKE_KEY : RandomEventsConst::ACCEPT_KEY);
    }
    OpenRewardsBlock();
}

// Parts equal to zero get no line. The colour reset has to come first, since SetLine only ever
// adds red.
void ViewActiveEvents::ShowRewardLines() {
    _assets.ResetDefaultText();
    SetLine(_assets.MoneyBlock, _assets.MoneyValue, _reward.Money != 0,
            ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(_reward.Money), _reward.Money < 0);
    SetLine(_assets.DiamondsBlock, _assets.DiamondsValue, _reward.Diamonds != 0,
            ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(_reward.Diamonds), _reward.Diamonds < 0);
    SetLine(_assets.LiveBlock, _assets.LiveValue, _reward.Health != 0.0f,
            lp::Culture::Current().FormatFloat(_reward.Health), _reward.Health < 0.0f);
    // The fraction is cut toward zero for display, so 12.9 shows as 12 and -12.9 as -12; the full
    // value is what gets applied.
    SetLine(_assets.ExpBlock, _assets.ExpValue, _reward.Exp != 0.0f,
            std::to_string(static_cast<long long>(std::trunc(_reward.Exp))), _reward.Exp < 0.0f);
}

void ViewActiveEvents::GetRewardRandomEvents() {
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    if (_reward.Money != 0) assets.AddMoney(_reward.Money, true);
    // A loss is limited to what the player owns: -10 with 4 diamonds becomes max(-10, -4) = -4,
    // leaving 0. With a balance of zero or less the limit is 0 and nothing is taken. Gains pass
    // unchanged.
    if (_reward.Diamonds != 0)
        assets.AddDiamonds(std::max(_reward.Diamonds, -std::max(assets.PlayerDiamonds, 0)), true);
    if (_reward.Health != 0.0f) assets.SetHealth(_reward.Health, true);
    // The same limit as for diamonds, in double: the explicit template argument converts both
    // values to one type.
    if (_reward.Exp != 0.0f)
        assets.AddExperience(std::max<double>(_reward.Exp, -std::max(assets.PlayerExperience, 0.0)), true,
                             false);
}

void ViewActiveEvents::GetRewardAndClosePanel() {
    // The popup stays on screen while it fades out; this check makes a second press in that time
    // do nothing, so the reward is applied once.
    if (!IsActiveEvents) return;
    GetRewardRandomEvents();
    _reward = EventsRewardModel{};
    if (_generator) _generator->StartTimeNewEvents();
    IsActiveEvents = false;
    if (_popup) _popup->Close(0.5f);
}
