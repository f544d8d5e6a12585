// The random event's popup: the question with one button per option, then the outcome with its
// reward lines and the button that takes the reward.
#pragma once

#include <string>
#include <vector>

#include "core/models/RandomEventModel.h"
#include "goals/RandomEventsChance.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace lp
class LocalizeStringEvent;
class OpenPopupAnimation;
class SliderPanel;
class RandomEventsGenerator;

// The reward block: one line per asset, each a block and its value text.
struct AssetsActiveRandomEvents {
    lp::Ref<lp::GameObject> MoneyBlock;
    lp::Ref<lp::Text> MoneyValue;
    lp::Ref<lp::GameObject> DiamondsBlock;
    lp::Ref<lp::Text> DiamondsValue;
    lp::Ref<lp::GameObject> LiveBlock;
    lp::Ref<lp::Text> LiveValue;
    lp::Ref<lp::GameObject> ExpBlock;
    lp::Ref<lp::Text> ExpValue;

    // The four value texts become white.
    void ResetDefaultText();
};

class ViewActiveEvents : public lp::Component {
 public:
    bool IsActiveEvents = false;

    lp::Ref<OpenPopupAnimation> _popup;
    lp::Ref<lp::GameObject> _eventBlock;
    lp::Ref<lp::GameObject> _avatarBlock;
    lp::Ref<lp::Image> _avatar;
    lp::Ref<lp::GameObject> _eventType;
    lp::Ref<lp::Text> _text;
    lp::Ref<lp::GameObject> _questionBg;
    lp::Ref<lp::GameObject> _positiveBg;
    lp::Ref<lp::GameObject> _neutralBg;
    lp::Ref<lp::GameObject> _negativeBg;
    std::vector<lp::Ref<lp::Button>> _optionButtons;
    lp::Ref<lp::GameObject> _rewardBlock;
    AssetsActiveRandomEvents _assets;
    lp::Ref<lp::Button> _rewardButton;
    // The reward button's label: it takes a gain and accepts a loss or nothing.
    lp::Ref<LocalizeStringEvent> _rewardButtonLabel;
    lp::Ref<SliderPanel> _taskSheet;
    lp::Ref<RandomEventsGenerator> _generator;

    // Shows an offer: closes the task sheet, draws the question and fades the popup in.
    void EntryEvents(const RandomEventModel& answer);
    // An option button: picks the outcome type and the outcome, rolls and shows the reward.
    void RewardEvents(const std::string& optionNameRu, const RandomEventModel& answer);
    // The reward button: applies the reward, starts the next wait and fades the popup out.
    void GetRewardAndClosePanel();
    // Applies the current reward to the assets; diamonds and experience stop at 0.
    void GetRewardRandomEvents();
    void ChangesStateFon(const std::string& outcomeType);
    void OpenEventsBlock();
    void OpenRewardsBlock();
    void ResetDefaultAllBtn();
    void OpenPanel();

    const EventsRewardModel& CurrentReward() const { return _reward; }

 private:
    void Render(const RandomEventModel& answer);
    void ShowRewardLines();

    EventsRewardModel _reward;
    ActionEventsDeterminingChance _chance;
};
