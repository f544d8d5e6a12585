/*
 * Fetches the player's quests and turns the answer into two groups of cards: rewards to collect,
 * then the open quests in sorted order. A render runs from CreateRenderQuestion to RenderAnswer,
 * which replaces the cards and, outside the tutorial, passes the open rows to the badge; the same
 * answer then goes to the target checker. A finished claim starts a new render, so the cards
 * follow the server's list and are not patched in place. The set of running claims is shared by
 * the claim and the periodic button update, and the last answer decides whether a card waits for
 * its predecessor.
 */
#include "goals/OpenQuests.h"

#include <exception>
#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/IFooterActivityBlock.h"
#include "core/JsonHelper.h"
#include "core/LearnGameLinks.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ReturnTostartPosition.h"
#include "core/SelectLanguage.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/MarkerQuests.h"
#include "goals/QuestConst.h"
#include "goals/QuestsDirectory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Routine.h"
#include "platform/time/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/OpenShop.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "player/UserSideOperationController.h"
#include "player/VacanciesDictionary.h"

namespace {

const std::string kDebug = QuestConst::QUESTS_Debug;

// The picture of the quest's target: the profession (in the hero's look), the skill or the
// master class; "" for other kinds or a target the catalogues do not hold.
std::string KindPicture(const QuestsAvailableToUser::Data& row) {
    const std::string& kind = row.quest_type_acronym;
    if (kind == QuestConst::GET_JOB) {
        const std::string profession = VacanciesDictionary::Instance().GetIconCurrentVacancyId(row.object_id);
        const std::string look = PlayerPrefsSafe::GetString(PlayerConst::CHARACTER_IMAGE_NAME);
        // The path needs both names, so without either one there is no picture to try.
        if (profession.empty() || look.empty()) return "";
        return "HomeScene/VacanciesPanel/Professions/" + profession + "/" + look + "_icon";
    }
    if (kind == QuestConst::LEARN_SKILL || kind == QuestConst::ACTIVATE_SKILL) {
        const auto* lifestyle = LifeStylesDictionary::Instance().AllLifestylesDictionary.Find(row.object_id);
        return lifestyle && !lifestyle->icon_name.empty() ? "HomeScene/Skill/" + lifestyle->icon_name : "";
    }
    if (kind == QuestConst::TAKE_MASTER_CLASS) {
        const auto* level = MClassCharacterIdDirectory::Instance().FindCurrentLevel(row.object_id);
        return level && !level->mclass_icon_name.empty() ? "HomeScene/MasterClass/" + level->mclass_icon_name
                                                         : "";
    }
    return "";
}
const lp::Color kGray{0.67f, 0.68f, 0.71f, 1.0f};

using Money = ExtensionChangesCurrencyInLocalizationText;

// The Show helpers skip an empty reference, so a card template may leave out parts it does not
// use.
void Show(const lp::Ref<lp::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
void Show(const lp::Ref<lp::Button>& button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}
// Turns the block on even if it has no Value label. Blocks of rewards the quest does not give are
// never passed here and stay as the template has them.
void SetValue(const lp::Ref<lp::GameObject>& block, const std::string& text) {
    if (!block) return;
    block->SetActive(true);
    if (lp::GameObject* value = block->Find("Value"))
        if (auto* label = value->GetComponent<lp::Text>()) label->SetText(text);
}

void DestroyCards(std::vector<lp::Ref<QuestsTemplate>>& cards) {
    for (auto& card : cards)
        if (card) lp::Destroy(card->gameObject());
    cards.clear();
}

bool IsSystemQuest(const std::string& acronym, const std::vector<std::string>& systemAcronyms) {
    for (const auto& system : systemAcronyms)
        if (system == acronym) return true;
    return false;
}

// Goes by the acronym in the catalogue, not by a fixed id; a quest the catalogue lacks is not the
// tutorial's.
bool IsTutorialJobQuest(int questId) {
    const auto* quest = QuestsDirectory::Instance().QuestsData.Find(questId);
    return quest != nullptr && quest->quest_acronym == QuestConst::QUEST_GET_JOB_JANITOR;
}

// Shows the arrow half a second after the call and hides it 1.5 seconds later. The reference is
// checked after each wait because a render in between may have destroyed the card.
lp::Routine PointAt(lp::Ref<lp::GameObject> arrow) {
    co_await lp::WaitForSeconds(0.5);
    if (arrow) arrow->SetActive(true);
    co_await lp::WaitForSeconds(1.5);
    if (arrow) arrow->SetActive(false);
}

}  // namespace

void OpenQuests::OnEnable() {
    // InitializationPanel renders by itself, so the return keeps the first opening from fetching
    // the quests twice.
    if (!isInitizlization && !_isLearn) {
        InitializationPanel();
        return;
    }
    if (_scrollContent) ReturnTostartPosition::Entry(_scrollContent.get());
    UpdateRender();
}

void OpenQuests::OnDestroy() {
    // Cleared only by the panel it points to, so destroying an older panel does not drop a newer
    // one.
    if (!_isLearn && Instance == this) Instance = nullptr;
}

// Keeps the visible collect buttons in step with the connection: offline they are disabled and the
// card's BlockGetPresentIcon is shown. A quest with a claim under way stays disabled, otherwise
// the next tick would enable the button that GetRewardForQuest has just disabled.
void OpenQuests::FixedUpdate() {
    const bool connected = Server::Instance().IsConnectToServer;
    for (const auto& card : _oldTargetGetPresent) {
        if (!card || !card->PickupBtn || !card->PickupBtn->gameObject()->activeSelf()) continue;
        Show(card->BlockGetPresentIcon, !connected);
        card->PickupBtn->SetInteractable(connected && _claiming.count(card->QuestId) == 0);
    }
}

void OpenQuests::InitializationPanel() {
    if (!_isLearn) Instance = this;
    _httpClient = HttpClient();
    isInitizlization = true;
    UpdateRender();
}

void OpenQuests::UpdateRender() {
    lp::Log::Info("UpdateUI");
    // A render asked for in the ordinary way gives the sweep its full allowance again.
    _sweepRenders = 0;
    lp::Spawn(CreateRenderQuestion());
}

// Each successful render ends in a sweep, and a sweep can ask for another render, so the two could
// feed each other without end. The counter lets kSweepRenders of them through in a row and refuses
// the next until UpdateRender resets it.
void OpenQuests::RenderAfterSweep() {
    if (_sweepRenders >= kSweepRenders) {
        lp::Log::Error(kDebug + "the target sweep asked for " + std::to_string(kSweepRenders + 1) +
                       " re-renders in a row; the cards stay as they are");
        return;
    }
    ++_sweepRenders;
    lp::Spawn(CreateRenderQuestion());
}

bool OpenQuests::IsShown() const { return gameObject()->activeInHierarchy(); }

// Orders the open quests as system quests, then quests that can be taken now, then those whose
// predecessor is still in the list; each group keeps the incoming order. For example, quest 7
// after 6, quest 6 after 3 and system quest 9 come out as 9, 6, 7, because 6 is in the list and 3
// is not.
std::vector<QuestsAvailableToUser::Data> OpenQuests::SortingElement(
    std::vector<QuestsAvailableToUser::Data> rows, const std::vector<std::string>& systemAcronyms) {
    std::vector<QuestsAvailableToUser::Data> ordered;
    for (const auto& row : rows)
        if (IsSystemQuest(row.quest_acronym, systemAcronyms)) ordered.push_back(row);
    std::vector<QuestsAvailableToUser::Data> rest;
    for (auto& row : rows) {
        if (IsSystemQuest(row.quest_acronym, systemAcronyms)) continue;
        bool hasPredecessor = false;
        // The search covers all the rows, system quests included, so a quest that follows a system
        // quest also goes to the last group.
        for (const auto& other : rows)
            hasPredecessor = hasPredecessor || other.quest_id == row.next_to_quest_id;
        row.is_not_next_to_quest_id = !hasPredecessor;
        if (hasPredecessor)
            rest.push_back(row);
        else
            ordered.push_back(row);
    }
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    return ordered;
}

lp::Task<void> OpenQuests::CreateRenderQuestion() {
    lp::Ref<OpenQuests> self = this;
    lp::Log::Info("UpdateQuestion");
    QuestsAvailableToUser answer;
    try {
        answer = co_await _httpClient.GetQuestsAvailableToUser();
    } catch (const std::exception& error) {
        // The old cards stay; no sweep without an answer.
        lp::Log::Error(kDebug + "getQuestsAvailableToUser: " + error.what());
        co_return;
    }
    // The panel may have been destroyed while the request was running.
    if (!self) co_return;
    RenderAnswer(answer);
    // Comes after the drawing, so the cards do not wait for the sweep. The answer lives in this
    // coroutine and stays valid through the await.
    co_await CheckingEndTargetsPlayer::Instance().OpenTargetPanelSetDataQuests(answer);
}

void OpenQuests::RenderAnswer(const QuestsAvailableToUser& answer) {
    // Stored before any card is made, because RenderQuestion looks up predecessors in it through
    // FindObjectId.
    _questsAvailable = answer;
    try {
        DestroyCards(_oldTargetGetPresent);
        DestroyCards(_oldTargets);
        lp::Log::Info("getQuestsAvailableToUser: " + JsonHelper::ToJson(answer.data));
        std::vector<QuestsAvailableToUser::Data> pending;
        std::vector<QuestsAvailableToUser::Data> open;
        // Rows for which CheckRewardReceived holds are done and wait for collection; the others
        // are still open.
        for (const auto& row : answer.data) (row.CheckRewardReceived(row) ? pending : open).push_back(row);
        const auto ordered = SortingElement(open, acronymSortList);
        for (const auto& row : pending) RenderQuestion(row, true);
        for (const auto& row : ordered) RenderQuestion(row, false);
        // Only open rows are counted. If quest 4 waits for collection and quest 5 follows it, 4 is
        // not among these rows and 5 counts as one the player can take.
        if (!_isLearn && _markerQuests) _markerQuests->SaveNotCompCountQuests(ordered);
    } catch (const std::exception& error) {
        lp::Log::Error(kDebug + error.what());
    }
}

// Makes one card and records it in the list for its state, which is how the next render finds it
// to destroy. Achievement quests get no card, and neither does any quest while the template
// factory or its parent is not set.
void OpenQuests::RenderQuestion(QuestsAvailableToUser::Data row, bool isPending) {
    if (row.quest_type_acronym == QuestConst::GET_ACHIEVEMENT) return;
    if (!_targetTemplate || !_createTemplate) return;
    QuestsTemplate* made = _targetTemplate(_createTemplate.get());
    if (made == nullptr) return;
    QuestsTemplate& card = *made;
    card.QuestId = row.quest_id;
    lp::GameObject* object = card.gameObject();
    // GoToPredecessor finds a card by its id as the object name, so the name is part of the logic.
    // The tutorial's cards are named by acronym instead.
    object->SetName(_isLearn ? row.quest_acronym : std::to_string(row.quest_id));
    if (card.TitleT)
        card.TitleT->SetText(
            SelectLanguage::GetLocText(row.quest_name_ru, row.quest_name_en, row.quest_name_pt));
    object->SetActive(!_isLearn);
    (isPending ? _oldTargetGetPresent : _oldTargets).emplace_back(made);

    FullingRewardBlock(card, row.quest_id);
    lp::Ref<OpenQuests> self = this;
    lp::Ref<lp::Button> pickup = card.PickupBtn;
    if (card.PickupBtn) {
        const int questId = row.quest_id;
        // The handler holds checked references and a copy of the id, since the panel may go before
        // the button is pressed and the row ends with this call.
        card.PickupBtn->onClick.AddListener([self, pickup, questId] {
            if (self) lp::Spawn(self->GetRewardForQuest(pickup, questId));
        });
    }

    // The predecessor's name, read as the quest this one follows (alone it reads as a task of its
    // own), else the janitor quest's fixed line.
    if (card.DescriptionT) {
        std::string description;
        if (const auto* predecessor = QuestsDirectory::Instance().QuestsData.Find(row.next_to_quest_id))
            description = lp::Services::Localization().Format(
                QuestConst::LOC_TABLE_KEY, QuestConst::FOLLOWS_KEY,
                SelectLanguage::GetLocText(predecessor->quest_name_ru, predecessor->quest_name_en,
                                           predecessor->quest_name_pt));
        // Names are acronyms only in the tutorial's copy, so the fixed line replaces the
        // description only there.
        if (object->name() == QuestConst::QUEST_GET_JOB_JANITOR)
            description = SelectLanguage::GetLocText("Получите работу", "Get a job", "Consiga um emprego");
        card.DescriptionT->SetText(description);
    }

    if (card.CountLevelTxt && row.quest_icon_name == QuestConst::ICON_GET_LEVEL_ACRONUM)
        card.CountLevelTxt->SetText(std::to_string(row.quest_parameter));
    if (card.CountADSTxt && row.quest_icon_name == QuestConst::ICON_QUEST_WATCH_ADS)
        card.CountADSTxt->SetText(std::to_string(row.quest_parameter));
    // The quest's own picture, else its target's; a quest with neither shows no icon.
    if (card.IconTarget) {
        const std::string icon(lp::Trim(row.quest_icon_name));
        // A named picture that fails to show counts as none, and the target's picture is tried
        // next.
        bool hasPicture =
            !icon.empty() && uikit::ShowPicture(card.IconTarget.get(), PATH_GET_ICON_QUESTS + icon);
        if (!hasPicture) {
            const std::string byKind = KindPicture(row);
            hasPicture = !byKind.empty() && uikit::ShowPicture(card.IconTarget.get(), byKind);
        }
        card.IconTarget->gameObject()->SetActive(hasPicture);
    }

    if (isPending) {
        Show(card.PredecessorBtn, false);
        Show(card.PickupBtn, true);
        Show(card.ReadyIcon, true);
        Show(card.StartBtn, false);
        return;
    }
    Show(card.PredecessorBtn, true);
    Show(card.PickupBtn, false);
    Show(card.ReadyIcon, false);
    Show(card.StartBtn, true);
    // A card waits only while its predecessor is in the last answer and still open; quest 1 as the
    // predecessor never holds a card back.
    const bool waits = row.object_type != QuestConst::GET_JOB && row.next_to_quest_id != 1 &&
                       FindObjectId(row.next_to_quest_id);
    if (waits) {
        // The waiting card stays in _oldTargets though hidden, so code that counts positions there
        // has to skip inactive cards.
        object->SetActive(false);
        if (card.StartBtn) {
            if (lp::GameObject* label = card.StartBtn->gameObject()->Find("Label"))
                if (auto* text = label->GetComponent<lp::Text>()) text->SetColor(kGray);
            card.StartBtn->SetInteractable(false);
        }
    } else {
        Show(card.PredecessorBtn, false);
        Show(card.ReadyIcon, true);
        if (card.StartBtn) card.StartBtn->SetInteractable(true);
    }
    if (card.PredecessorBtn) {
        const int predecessor = row.next_to_quest_id;
        card.PredecessorBtn->onClick.AddListener([self, predecessor] {
            if (self) self->GoToPredecessor(predecessor);
        });
    }
    SetStartAction(card, row);
}

// True only for a quest that is in the last answer and not yet done. A quest missing from the
// answer gives false, so its follower is free to start, and so does one whose reward merely waits
// to be collected.
bool OpenQuests::FindObjectId(int nextToQuestId) const {
    if (!_questsAvailable) return false;
    for (const auto& row : _questsAvailable->data)
        if (row.quest_id == nextToQuestId) return !row.CheckRewardReceived(row);
    return false;
}

void OpenQuests::FullingRewardBlock(QuestsTemplate& card, int questId) {
    // A quest the catalogue lacks is passed over silently; one it holds without a reward list is
    // logged.
    if (!QuestsDirectory::Instance().QuestsData.Contains(questId)) return;
    const auto* items = QuestsDirectory::Instance().QuestRewardData.Find(questId);
    if (items == nullptr) {
        lp::Log::Error(kDebug + "no rewards for quest " + std::to_string(questId));
        return;
    }
    // Other acronyms are ignored. Two items of the same kind are not added up: the later one
    // overwrites the text.
    for (const auto& item : *items) {
        if (item.item_acronym == QuestConst::MONEY_REWARD_ACR)
            SetValue(card.MoneyBlock, Money::LocAddAcronym(item.item_quantity, false, false));
        else if (item.item_acronym == QuestConst::DIAMONDS_REWARD_ACR)
            SetValue(card.DiamondsBlock, Money::LocNoAcronym(item.item_quantity));
        else if (item.item_acronym == QuestConst::IQ_ATTEMPTS_REWARD_ACR)
            SetValue(card.IQAtttemptsBlock, std::to_string(item.item_quantity));
    }
}

// Chooses by quest kind where the start button leads. The link is mostly checked here and not at
// the press, so a missing one leaves the action empty and the button is hidden.
void OpenQuests::SetStartAction(QuestsTemplate& card, const QuestsAvailableToUser::Data& row) {
    if (!card.StartBtn) return;
    lp::Ref<OpenQuests> self = this;
    PlayerLinks& links = PlayerLinks::Get();
    std::function<void()> action;
    const std::string& kind = row.quest_type_acronym;
    const int target = row.object_id;
    // Has to come before the general master class branch, which would otherwise take the
    // tutorial's row as well.
    if (_isLearn && kind == QuestConst::TAKE_MASTER_CLASS) {
        // The tutorial's copy: the tutorial puts its sheets away, then the guidance leads on.
        if (links.GoToQuestMasterClass)
            action = [target] {
                LearnGameLinks::Get().HideTargetPanels();
                PlayerLinks::Get().GoToQuestMasterClass(target);
            };
    } else if (kind == QuestConst::GET_JOB) {
        action = [self, target] {
            if (!self) return;
            // The vacancy is passed on before the work panel opens. A missing link is skipped at
            // the press, so this button stays visible without one.
            if (PlayerLinks::Get().GoToQuestVacancy) PlayerLinks::Get().GoToQuestVacancy(target);
            if (self->_openScene) self->_openScene->OpenWorkPanel();
        };
    } else if (kind == QuestConst::LEARN_SKILL || kind == QuestConst::ACTIVATE_SKILL) {
        if (links.GoToQuestSkill)
            action = [self, target, kind] {
                if (self && self->_openQuests) self->_openQuests->ClosePanel();
                PlayerLinks::Get().GoToQuestSkill(target, kind);
            };
    } else if (kind == QuestConst::TAKE_MASTER_CLASS) {
        if (links.GoToQuestMasterClass)
            action = [self, target] {
                if (self && self->_openQuests) self->_openQuests->ClosePanel();
                PlayerLinks::Get().GoToQuestMasterClass(target);
            };
    } else if (kind == QuestConst::GET_CHARACTER_LEVEL) {
        // Levels come with play: nothing to lead to.
    } else if (!row.quest_icon_name.empty()) {
        // The handler outlives the row, so it captures this trimmed copy of the acronym.
        const std::string acronym(lp::Trim(row.quest_acronym));
        if (IsSystemQuest(acronym, acronymSortList)) {
            if (links.GoToSystemQuest)
                action = [self, acronym] {
                    if (self && self->_openQuests) self->_openQuests->ClosePanel();
                    PlayerLinks::Get().GoToSystemQuest(acronym);
                };
        } else if (row.quest_icon_name == QuestConst::ICON_QUEST_WATCH_ADS && _openShop) {
            action = [self] {
                if (!self) return;
                if (self->_openScene) self->_openScene->CloseAllPanelOtherScene();
                if (self->_openQuests) self->_openQuests->ClosePanel();
                if (self->_openShop) self->_openShop->OpenMoneyPanel();
            };
        }
    }
    // A start button never stands without somewhere to go.
    if (!action) {
        Show(card.StartBtn, false);
        return;
    }
    card.StartBtn->onClick.AddListener(std::move(action));
}

// Claims one quest's reward, then fetches the player's operations and renders the list again. A
// refused status, an empty answer or an exception is logged and still leads to the new render.
lp::Task<void> OpenQuests::GetRewardForQuest(lp::Ref<lp::Button> pickup, int questId) {
    lp::Ref<OpenQuests> self = this;
    // A second press during the request ends here. The set is keyed by quest and not by button, so
    // it also covers a card rebuilt by a render in the meantime.
    if (_claiming.count(questId) != 0) co_return;
    _claiming.insert(questId);
    if (pickup) pickup->SetInteractable(false);
    try {
        const auto answer = co_await HttpClient().ReceiveQuestReward(questId);
        if (answer && answer->status == 1) {
            // The tutorial watches for the job quest's money from here on.
            if (_isLearn && IsTutorialJobQuest(questId)) LearnGameLinks::Get().LogicGetReward();
            // Has its own handler, so a failure while adding the attempts does not skip the
            // operations request below.
            try {
                for (const auto& item : QuestsDirectory::Instance().QuestRewardData.At(questId))
                    if (item.item_acronym == QuestConst::IQ_ATTEMPTS_REWARD_ACR)
                        PlayerAssetManagement::Instance().AddIQAttempts(item.item_quantity);
            } catch (const std::exception& error) {
                lp::Log::Error(kDebug + " Игрок не смог получить награду за цель! " + error.what());
            }
            co_await UserSideOperationController::Instance().GetUserOperationInServer();
        } else if (answer) {
            lp::Log::Error(kDebug + "Награда не собрана, статус: " + std::to_string(answer->status));
        } else {
            lp::Log::Error(kDebug + "no answer to receiveQuestReward " + std::to_string(questId));
        }
    } catch (const std::exception& error) {
        lp::Log::Error(kDebug + error.what());
    }
    if (!self) co_return;
    // Released after a failed claim too, otherwise the quest could not be claimed again from this
    // panel.
    _claiming.erase(questId);
    UpdateRender();
    // If the new render gets no answer the old card stays, and its button has to work again.
    if (pickup) pickup->SetInteractable(true);
}

// Scrolls the list to the predecessor's card and flashes its arrow. If no open card on show has
// that name, the position stays 0.
void OpenQuests::GoToPredecessor(int nextToQuestId) {
    const std::string name = std::to_string(nextToQuestId);
    // Positions among the cards on show (a card waiting for its predecessor is hidden).
    int position = 0;
    int shown = 0;
    for (const auto& card : _oldTargets) {
        if (!card || !card->gameObject()->activeSelf()) continue;
        if (card->gameObject()->name() == name) position = shown;
        ++shown;
    }
    // Cards waiting for collection are made first and stand above the open ones, so they add to
    // the offset.
    int pending = 0;
    for (const auto& card : _oldTargetGetPresent)
        if (card && card->gameObject()->activeSelf()) ++pending;
    // One row less than the cards above the target, so the card before it stays in view. With 2
    // pending cards and the target third among the open ones, the offset is 2 + 2 - 1 = 3 rows; a
    // target at the very top gives -1, raised to 0.
    if (_scrollContent)
        if (auto* rect = _scrollContent->GetComponent<lp::RectTransform>())
            rect->SetAnchoredPosition(
                {rect->anchoredPosition().x,
                 (_cellHeight + _cellSpacing) * static_cast<float>(std::max(0, position + pending - 1))});
    lp::GameObject* target = _createTemplate ? _createTemplate->Find(name) : nullptr;
    auto* card = target ? target->GetComponent<QuestsTemplate>() : nullptr;
    if (card == nullptr) {
        lp::Log::Error("findElement: null " + name);
        return;
    }
    // The shared host runs the arrow's routine if there is one; the panel itself is the fallback.
    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    if (host != nullptr)
        host->StartRoutine(PointAt(card->IndexArrowImageBlock));
    else
        StartRoutine(PointAt(card->IndexArrowImageBlock));
}

void QuestController::Start() {
    // The checker comes with the home scene: creating it replays the stored reports.
    CheckingEndTargetsPlayer::Instance();
    // Loads the quests without waiting for the panel to be opened, so the badge gets a fresh count
    // early. The flag keeps a panel that was already enabled from being initialised twice.
    if (_openQuests && !_openQuests->isInitizlization) _openQuests->InitializationPanel();
}
