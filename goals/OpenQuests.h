// The quests sheet of the home screen: the completed quests whose reward waits to be claimed,
// then the open quests (system quests first, then those whose predecessor is done). Each render
// asks the server for the player's quests, rebuilds every card, updates the footer badge and
// hands the answer to the target checker's sweep.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/HttpClient.h"
#include "core/models/QuestsAvailableToUser.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

namespace lp {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lp
class IFooterActivityBlock;
class OpenShop;
class MarkerQuests;
class SliderPanel;

// One quest card.
class QuestsTemplate : public lp::Component {
 public:
    lp::Ref<lp::Text> TitleT;
    lp::Ref<lp::Text> DescriptionT;
    lp::Ref<lp::Image> IconTarget;
    lp::Ref<lp::Button> PredecessorBtn;
    lp::Ref<lp::Button> StartBtn;
    lp::Ref<lp::Button> PickupBtn;
    lp::Ref<lp::GameObject> ReadyIcon;
    lp::Ref<lp::GameObject> IndexArrowImageBlock;
    lp::Ref<lp::Text> CountLevelTxt;  // may be empty
    lp::Ref<lp::Text> CountADSTxt;    // may be empty
    lp::Ref<lp::GameObject> MoneyBlock;
    lp::Ref<lp::GameObject> DiamondsBlock;
    lp::Ref<lp::GameObject> IQAtttemptsBlock;
    lp::Ref<lp::GameObject> BlockGetPresentIcon;  // shown while a pickup cannot reach the server
    int QuestId = 0;
};

class OpenQuests : public lp::Component {
 public:
    static inline const std::string PATH_GET_ICON_QUESTS = "HomeScene/Quests/";
    // The registered panel; none until a panel registers, and none again once it is gone (also
    // when its object was never active, so that it never woke nor saw its OnDestroy).
    static inline lp::Ref<OpenQuests> Instance;

    lp::Ref<IFooterActivityBlock> _openScene;
    lp::Ref<OpenShop> _openShop;
    std::function<QuestsTemplate*(lp::GameObject* parent)> _targetTemplate;
    lp::Ref<lp::GameObject> _createTemplate;  // the cards' column
    lp::Ref<lp::GameObject> _scrollContent;   // the scroll view's content
    float _cellHeight = 0;                    // a card's height and the spacing between cards
    float _cellSpacing = 0;
    bool _isLearn = false;
    lp::Ref<MarkerQuests> _markerQuests;
    lp::Ref<SliderPanel> _openQuests;
    std::vector<std::string> acronymSortList;
    bool isInitizlization = false;

    void OnEnable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void InitializationPanel();
    void UpdateRender();
    lp::Task<void> CreateRenderQuestion();
    // The re-render the target sweep asks for after it reported a quest. That render sweeps again,
    // so a server that keeps answering 1 would loop: at most kSweepRenders in a row, until a render
    // for another cause.
    void RenderAfterSweep();
    static constexpr int kSweepRenders = 10;
    // The cards and the badge of one answer (the render without its request and sweep).
    void RenderAnswer(const QuestsAvailableToUser& answer);
    const std::optional<QuestsAvailableToUser>& QuestsAvailable() const { return _questsAvailable; }
    bool IsShown() const;

    // The open rows in the panel's order: system quests, then rows without a predecessor among
    // the rows (marked is_not_next_to_quest_id), then the rest.
    static std::vector<QuestsAvailableToUser::Data> SortingElement(
        std::vector<QuestsAvailableToUser::Data> rows, const std::vector<std::string>& systemAcronyms);

    const std::vector<lp::Ref<QuestsTemplate>>& OpenCards() const { return _oldTargets; }
    const std::vector<lp::Ref<QuestsTemplate>>& PendingCards() const { return _oldTargetGetPresent; }

    lp::Task<void> GetRewardForQuest(lp::Ref<lp::Button> pickup, int questId);
    // Scrolls to the predecessor's card and points at it for a moment.
    void GoToPredecessor(int nextToQuestId);

 private:
    void RenderQuestion(QuestsAvailableToUser::Data row, bool isPending);
    void FullingRewardBlock(QuestsTemplate& card, int questId);
    void SetStartAction(QuestsTemplate& card, const QuestsAvailableToUser::Data& row);
    // Whether the card of this row waits for its predecessor (shown in the last answer, open).
    bool FindObjectId(int nextToQuestId) const;

    std::vector<lp::Ref<QuestsTemplate>> _oldTargets;
    std::vector<lp::Ref<QuestsTemplate>> _oldTargetGetPresent;
    std::optional<QuestsAvailableToUser> _questsAvailable;
    // The quests whose claim is on its way: their pickup stays unusable until it ends.
    std::set<int> _claiming;
    int _sweepRenders = 0;
    HttpClient _httpClient;
};

// Initialises the panel when its scene starts, so it is registered and rendered before it is
// first shown.
class QuestController : public lp::Component {
 public:
    lp::Ref<OpenQuests> _openQuests;
    void Start() override;
};
