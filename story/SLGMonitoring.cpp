/*
 * Runs the home screen's tutorial as a chain of stored steps. Start links other features' calls to
 * this object; once the player data is ready, Resume rebuilds the stored step's screen, often by
 * invoking the buttons a player would press. Transition methods switch panels and arrows and store
 * the step reached, while FixedUpdate notices what comes without a call: a closed tutorial sheet,
 * a hire, or level 2, which ends the tutorial. A transition that closes a watched sheet should
 * change the step in the same call, or a later tick may take the closing for a back-out.
 */
#include "story/SLGMonitoring.h"

#include <functional>
#include <vector>

#include "core/BuyAnimationController.h"
#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"
#include "player/JobDictionary.h"
#include "player/NewLevelBtnUI.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "story/AssetControl.h"
#include "story/StepsLearnGame.h"
#include "story/StepsLearnGameConst.h"

namespace S = StepsLearnGameConst;

namespace {

// In seconds, like the other delays here. On a resume it separates the press on Work from the
// press on a vacancy, which needs the rows to be there.
constexpr double kVacancyClickDelay = 0.8;
constexpr double kResumeDelay = 1.0;
constexpr double kFlyInDelay = 1.0;
constexpr double kThoughtsDelay = 4.0;
constexpr double kTargetsDelay = 3.0;
// MoneyWatch waits this long twice per pass, so the money is looked at every 2 + 2 = 4 seconds.
constexpr double kMoneyWatchHalf = 2.0;
constexpr double kRewardSettle = 1.5;
constexpr double kJobCardInterval = 0.2;
constexpr double kMasterClassCardInterval = 0.5;
constexpr float kModalFade = 0.5f;
constexpr int kMoneyBeforeCapital = 1;
// Below the overlay's canvas (story/HomeLearnLayer) and above the home screen's.
constexpr int kMenuUnderOverlay = 20;
// The level-up arrow's centre stands this far above its item's top edge: the picture's tip rests
// on the item and the bounce lifts it off.
constexpr float kLevelUpArrowLift = 55;

// Which tutorial owns the entries (a scene reloaded over itself builds the next one first).
lp::Ref<SLGMonitoring>& LinkOwner() {
    static lp::Ref<SLGMonitoring> owner;
    return owner;
}

// Invoke runs the button's own listeners, so a resume goes through the same code as a press. A
// missing object or button is logged and skipped, and the caller carries on.
void Click(lp::GameObject* object, const std::string& what) {
    lp::Button* button = object ? object->GetComponent<lp::Button>() : nullptr;
    if (button == nullptr) {
        lp::Log::Warning("SLGMonitoring: nothing to click at " + what);
        return;
    }
    button->Invoke();
}

// Takes null, so the result of a lookup such as Layer(path) can be passed in unchecked.
void SetShown(lp::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Keeps an arrow above an item of a clipped strip: the arrow lives beside the strip's mask, where
// nothing clips it, and follows the item as the strip scrolls; it fades while the item lies
// outside the mask, so it never points at another item or at nothing.
class FollowStripItem : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _item;
    lp::Ref<lp::RectTransform> _mask;
    float _lift = 0;

    // Works out the arrow's place in its parent's space: the item's top centre, less the parent's
    // centre, plus the lift. With a parent area of 400 by 300 at (0, 0) the centre is (200, 150);
    // an item top at (260, 200) gives (60, 50), and a lift of 55 makes it (60, 105).
    void Update() override {
        auto* item = _item ? _item->GetComponent<lp::RectTransform>() : nullptr;
        lp::Transform* parent = gameObject()->transform().parent();
        if (item == nullptr || parent == nullptr) {
            // The sheet's next fill took the item away: the arrow goes with it.
            gameObject()->SetActive(false);
            return;
        }
        // The strip's layout placed the item when the arrow was placed (and at every draw since);
        // a scroll moves it only by transforms, which the corners read as they stand.
        lp::Vector2 corners[4];
        item->GetWorldCorners(corners);
        // Corners 1 and 2 are the ends of the top edge, so their mean is its middle; corners 0 and
        // 2, used below, are diagonal and give the item's centre.
        const lp::Vector2 top = (corners[1] + corners[2]) / 2;
        // The arrow is anchored at its parent's centre.
        const lp::Rect area = parent->placedRect();
        const lp::Vector2 centre{area.x + area.width / 2, area.y + area.height / 2};
        if (auto* rect = GetComponent<lp::RectTransform>())
            rect->SetAnchoredPosition(parent->InverseTransformPoint(top) - centre + lp::Vector2{0, _lift});
        // The item's centre decides: a partly clipped item keeps its arrow until the centre leaves
        // the mask. Without a mask the item counts as inside. Changing the alpha leaves the arrow
        // active, so a later Update can bring it back.
        const bool inside = !_mask || _mask->ContainsWorldPoint((corners[0] + corners[2]) / 2);
        if (auto* group = gameObject()->GetComponent<lp::CanvasGroup>())
            group->SetAlpha(inside ? 1.0f : 0.0f);
    }
};

// Null for a missing panel or a shell without a sheet; OpenSheet and CloseSheet then do nothing.
SliderPanel* SheetOf(lp::GameObject* panel) {
    return panel ? FindHomePanelShell(panel).sheet.get() : nullptr;
}

void OpenSheet(lp::GameObject* panel) {
    if (SliderPanel* sheet = SheetOf(panel)) sheet->OpenPanel();
}

void CloseSheet(lp::GameObject* panel) {
    if (SliderPanel* sheet = SheetOf(panel)) sheet->ClosePanel();
}

void SetInteractable(lp::GameObject* object, bool on) {
    if (lp::Button* button = object ? object->GetComponent<lp::Button>() : nullptr)
        button->SetInteractable(on);
}

// Depth first, in child order.
void Collect(lp::GameObject* root, const std::function<bool(const lp::GameObject&)>& match,
             std::vector<lp::GameObject*>& out) {
    // The root itself is not tested. A match is searched as well, so a matching object inside
    // another match is listed after it.
    if (root == nullptr) return;
    for (lp::GameObject* child : root->children()) {
        if (match(*child)) out.push_back(child);
        Collect(child, match, out);
    }
}

// With several objects of that name the first in depth-first order wins. Null for a null root or
// when nothing matches.
lp::GameObject* FindDeep(lp::GameObject* root, const std::string& name) {
    std::vector<lp::GameObject*> found;
    Collect(
        root, [&name](const lp::GameObject& object) { return object.name() == name; }, found);
    return found.empty() ? nullptr : found.front();
}

std::string LearnListPath() { return HomePanelShell::kListPath; }

// The confirmation's cancel: its own place, or the home screen's plain close button.
lp::GameObject* CancelButton(lp::GameObject* modal) {
    if (lp::GameObject* cancel = modal->Find("Content/ConfirmBlock/Buttons/ButtonCancel")) return cancel;
    return modal->Find("CloseButton");
}

// Adds the group on first use, so only a null object gives null and ClickStudyBtn can use the
// result unchecked.
lp::CanvasGroup* CanvasGroupOf(lp::GameObject* object) {
    if (object == nullptr) return nullptr;
    auto* group = object->GetComponent<lp::CanvasGroup>();
    return group ? group : object->AddComponent<lp::CanvasGroup>();
}

}  // namespace

// SetCurrentStep writes through other objects, but FixedUpdate and the transitions compare with
// this value soon after, so it has to give back the step just written.
std::string SLGMonitoring::StoredStep() { return PlayerAssetManagement::Instance().StoredLearnStep(); }

// StartCardKeeper looks in the quest list for an object of exactly this name. The choice has to
// agree with LifestyleBlock and LifestyleCategory: character 4 gets the renting quest, Housing and
// 6; character 3 the walking quest, Transportations_Mode and 2; other ids the food quest,
// Nutrition and 1.
std::string SLGMonitoring::MasterClassQuest(int characterId) {
    switch (characterId) {
        case 3:
            return "quest_take_master_class_fast_walking_01";
        case 4:
            return "quest_take_master_class_save_money_3-room_renting_01";
        default:
            return "quest_take_master_class_healthy_fast_food_01";
    }
}

// The name of a child of LifestyleBlock in the profile panel: OpenProfile and Resume build paths
// from it, so it has to match the scene object.
std::string SLGMonitoring::LifestyleBlock(int characterId) {
    switch (characterId) {
        case 4:
            return "Housing";
        case 3:
            return "Transportations_Mode";
        default:
            return "Nutrition";
    }
}

int SLGMonitoring::LifestyleCategory(int characterId) {
    switch (characterId) {
        case 4:
            return 6;
        case 3:
            return 2;
        default:
            return 1;
    }
}

lp::GameObject* SLGMonitoring::Layer(const std::string& path) const {
    return _homeSceneBtns ? _homeSceneBtns->Find(path) : nullptr;
}

// The tutorial's copy of a panel. HomePanel looks for the same name under the other root, and
// several transitions have to close both.
lp::GameObject* SLGMonitoring::LearnPanel(const std::string& name) const {
    return _learnHomePanels ? _learnHomePanels->Find(name) : nullptr;
}

lp::GameObject* SLGMonitoring::HomePanel(const std::string& name) const {
    return _homePanels ? _homePanels->Find(name) : nullptr;
}

// Searched by name at any depth and anew on each call, so no pointer to the modal is kept between
// steps.
lp::GameObject* SLGMonitoring::GoToWorkModal() const {
    return _homeModals ? FindDeep(_homeModals.get(), "GoToWorkConfirmModal") : nullptr;
}

// ---- Shared steps ----

void SLGMonitoring::ActivateLearnGame(float transtarent) {
    // transtarent is the alpha the background fades to: kHighlight for the steps with an arrow or
    // a sheet, kCoins while the coins fly.
    if (!_stepsLearnGame) return;
    _stepsLearnGame->SetActive(true);
    if (lp::GameObject* background = _stepsLearnGame->Find("Background"))
        if (auto* image = background->GetComponent<lp::Image>())
            lp::Tweens::Fade(image, transtarent, kFadeSeconds);
}

void SLGMonitoring::DeactivateLearnGame() {
    if (!_stepsLearnGame) return;
    _stepsLearnGame->SetActive(false);
    if (lp::GameObject* background = _stepsLearnGame->Find("Background"))
        if (auto* image = background->GetComponent<lp::Image>()) lp::Tweens::Fade(image, 0, kFadeSeconds);
}

// Written both as client-side data and to the local preferences. The field _learnLastStep stays as
// it was, so a method that needs the current step reads StoredStep.
void SLGMonitoring::SetCurrentStep(const std::string& stepName) {
    FeatureLinks::Get().SetClientsideData(S::MEMORY_LAST_STEP, stepName, true);
    PlayerPrefsSafe::SetString(S::MEMORY_LAST_STEP, stepName);
}

// The coins are for show: StartLearnRoutine books the capital itself and LogicGetReward waits for
// the reward to arrive, so a missing reference costs only the animation.
void SLGMonitoring::CoinFlyIn() {
    if (!_moneyAnimation || !_startAnimation || !_endAnimationPosition) {
        lp::Log::Warning("SLGMonitoring: the coin fly-in has no animation, start or destination");
        return;
    }
    _moneyAnimation->Spawn(_startAnimation.get(), _endAnimationPosition.get(), _count, RadiusSpawnMoney::Big);
}

// ---- Resume ----

void SLGMonitoring::Start() {
    // _copies keeps pointers to these names, so the names have to outlive this object. The loop's
    // 5 has to match the number of entries here.
    const std::string* copies[] = {&HomePanelNames::VacanciesPanel, &HomePanelNames::QuestsPanel,
                                   &HomePanelNames::ProfilePlayerPanel, &HomePanelNames::SkillPanel,
                                   &HomePanelNames::MasterClassPanel};
    for (int i = 0; i < 5; ++i) {
        _copies[i].name = copies[i];
        _copies[i].sheet = SheetOf(LearnPanel(*copies[i]));
    }
    // Linked before the wait for the player data, so a feature can call in before Resume has run;
    // the watching in FixedUpdate waits for _resumed.
    LinkEntries();
    for (const auto* arrow :
         {&_arrowInNewLevelPanelFood, &_arrowInNewLevelPanelTransport, &_arrowInNewLevelPanelHouse})
        SetShown(arrow->get(), false);
    StartRoutine(WaitAndResume());
}

lp::Routine SLGMonitoring::WaitAndResume() {
    // The step is bound to the account once the assets are restored or saved.
    co_await lp::WaitUntil([] { return PlayerAssetManagement::Instance().IsInitPlayerData; });
    Resume();
}

// The order of the checks matters: a finished tutorial stops first, then level 2 ends it whatever
// the stored step, and only then is the step matched. Steps inside a panel are reached by
// replaying presses with delays between them, since a press needs what the one before it opened.
void SLGMonitoring::Resume() {
    StepsLearnGame::Instance().GetfieldsStepsLearnGame();
    _learnLastStep = StoredStep();
    _resumed = true;
    const std::string& step = _learnLastStep;
    if (step == S::MEMORY_LAST_STEP_FINISH) {
        _isFinished = true;
        for (const auto* arrow :
             {&_arrowInNewLevelPanelFood, &_arrowInNewLevelPanelTransport, &_arrowInNewLevelPanelHouse})
            SetShown(arrow->get(), false);
        DeactivateLearnGame();
        return;
    }
    // A player already past the tutorial's last level finishes it instead of starting it again.
    if (PlayerAssetManagement::Instance().PlayerLevel >= 2) {
        _isCloseLearnMasterClassPanel = true;
        CloseLearnMasterClassPanel();
        return;
    }
    // The delayed calls below test this reference, because the object may be destroyed before they
    // run.
    const lp::Ref<SLGMonitoring> self = this;
    const std::string work = "Footer/ActivityBlock/Work/BtnActiveImage";
    // STEP_THOUGHTS_1 is stored just before its scene loads, so a player who stopped there goes
    // through the start once more.
    if (step.empty() || step == S::STEP_THOUGHTS_1) {
        _startRoutine = StartRoutine(StartLearnRoutine());
    } else if (step == S::STEP_SLG_JOB) {
        LogicOpenSLGJob();
    } else if (step == S::STEP_SLG_JOB_OR_VACANCIES) {
        Click(Layer(work), work);
    } else if (step == S::STEP_LEARN_MODAL_GO_TO_JOB) {
        Click(Layer(work), work);
        InvokeAfter(kVacancyClickDelay, [self] {
            if (!self || !self->_learnContentVacanciesPanel) return;
            std::vector<lp::GameObject*> rows;
            Collect(
                self->_learnContentVacanciesPanel.get(),
                [](const lp::GameObject& object) {
                    return object.name().find("Vacancy_") != std::string::npos;
                },
                rows);
            // Rows are matched by a part of their name, in depth-first order, and the second one
            // is pressed. An object with that text inside a row would count as a row too.
            if (rows.size() < 2) {
                lp::Log::Warning("SLGMonitoring: the tutorial vacancies show no second vacancy");
                return;
            }
            Click(rows[1]->Find("BtnGetAJob"), rows[1]->name() + "/BtnGetAJob");
        });
    } else if (step == S::STEP_TARGET_BTN) {
        LogicOpenTargetBtn("");
    } else if (step == S::STEP_TARGET_PANEL) {
        ActivateLearnGame(kHighlight);
        InvokeAfter(kResumeDelay, [self] {
            if (!self) return;
            // Goes back to the button step first: it shows the Goals button and stores
            // STEP_TARGET_BTN, one of the steps from which LogicOpenTargetPanel picks a card.
            self->LogicOpenTargetBtn("");
            Click(self->Layer("Content/Buttons/Goals"), "Content/Buttons/Goals");
        });
    } else if (step == S::STEP_GET_REWARD) {
        _memoryMoney = PlayerAssetManagement::Instance().PlayerMoney;
        _moneyWatch = StartRoutine(MoneyWatch());
    } else if (step == S::STEP_THOUGHTS_2) {
        lp::SceneManager::LoadScene(Global::CHARACTER_THOUGHTS_SCENE_2);
    } else if (step == S::STEP_THOUGHTS_3) {
        lp::SceneManager::LoadScene(Global::CHARACTER_THOUGHTS_SCENE_3);
    } else if (step == S::STEP_TARGET_BTN_2 || step == S::STEP_TARGET_PANEL_2) {
        // A resume inside the second quest panel returns to the Goals button, and the player opens
        // the panel from there.
        LogicOpenTargetBtn("2");
    } else if (step == S::STEP_SHOW_ARROW_TO_PROFILE) {
        ShowArrowToProfile();
    } else if (step == S::STEP_OPEN_PROFILE) {
        Click(_stepsLearnGame ? _stepsLearnGame->Find("Header/Player") : nullptr, "Header/Player");
    } else if (step == S::STEP_OPEN_SKILL) {
        Click(_stepsLearnGame ? _stepsLearnGame->Find("Header/Player") : nullptr, "Header/Player");
        // Hides both profiles while the replay passes through them; the press below reaches the
        // block by its path.
        SetShown(HomePanel(HomePanelNames::ProfilePlayerPanel), false);
        SetShown(LearnPanel(HomePanelNames::ProfilePlayerPanel), false);
        InvokeAfter(kResumeDelay, [self] {
            if (!self) return;
            const int character = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
            const std::string block =
                "Panel/Wrapper/Content/LifestyleBlock/" + LifestyleBlock(character) + "/BlockImage";
            lp::GameObject* profile = self->LearnPanel(HomePanelNames::ProfilePlayerPanel);
            Click(profile ? profile->Find(block) : nullptr, block);
            // Stored again, because a profile opened through OpenProfile on the way has stored
            // STEP_OPEN_PROFILE.
            self->SetCurrentStep(S::STEP_OPEN_SKILL);
        });
    } else if (step == S::STEP_OPEN_MASTER_CLASS_LEARN) {
        Click(_stepsLearnGame ? _stepsLearnGame->Find("Header/Player") : nullptr, "Header/Player");
        SetShown(HomePanel(HomePanelNames::ProfilePlayerPanel), false);
        SetShown(LearnPanel(HomePanelNames::ProfilePlayerPanel), false);
        // Alpha 0 makes the skill panels invisible without making them inactive, so the replay can
        // still open one and press a card in it.
        for (lp::GameObject* skill :
             {HomePanel(HomePanelNames::SkillPanel), LearnPanel(HomePanelNames::SkillPanel)})
            if (lp::CanvasGroup* group = CanvasGroupOf(skill)) group->SetAlpha(0);
        InvokeAfter(kResumeDelay, [self] {
            if (!self) return;
            const std::string block = "Panel/Wrapper/Content/LifestyleBlock/Nutrition/BlockImage";
            lp::GameObject* profile = self->LearnPanel(HomePanelNames::ProfilePlayerPanel);
            Click(profile ? profile->Find(block) : nullptr, block);
            // A second wait inside the first: Skill_1 is looked for only after the press on the
            // block has had time to open the skill list.
            self->InvokeAfter(kResumeDelay, [self] {
                if (!self) return;
                lp::GameObject* skill = self->LearnPanel(HomePanelNames::SkillPanel);
                lp::GameObject* list = skill ? skill->Find(LearnListPath()) : nullptr;
                lp::GameObject* card = list ? FindDeep(list, "Skill_1") : nullptr;
                Click(card ? card->Find("Buttons/ImprovementBtn") : nullptr,
                      "Skill_1/Buttons/ImprovementBtn");
            });
        });
    } else {
        lp::Log::Warning("SLGMonitoring: the stored step \"" + step + "\" is none of the tutorial's");
    }
}

// ---- Transitions ----

lp::Routine SLGMonitoring::StartLearnRoutine() {
    ActivateLearnGame(kCoins);
    // The counter shows the money before the capital, and the coins count it up; the money
    // itself is never lowered on the way.
    if (_counters) _counters->HoldMoney(kMoneyBeforeCapital);
    co_await lp::WaitForSeconds(kFlyInDelay);
    CoinFlyIn();
    // The starting capital, never taken from a player who has more.
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    // Tops up to the capital and no further: if MONEY were 1000, a player with 300 would get 700
    // and one with 1200 nothing. A start that runs again therefore adds nothing to a full purse.
    if (assets.PlayerMoney < PlayerConst::MONEY)
        assets.AddMoney(PlayerConst::MONEY - assets.PlayerMoney, true);
    // Released only after the money is booked, so the counter goes from the held amount to the new
    // total.
    if (_counters) _counters->ReleaseMoney();
    co_await lp::WaitForSeconds(kThoughtsDelay);
    // A new player has no stored step until this line, 1 + 4 = 5 seconds after the start; leaving
    // earlier means the start runs again.
    SetCurrentStep(S::STEP_THOUGHTS_1);
    lp::SceneManager::LoadScene(Global::CHARACTER_THOUGHTS_SCENE_1);
}

void SLGMonitoring::LogicOpenSLGJob() {
    lp::GameObject* work = Layer("Footer/ActivityBlock/Work");
    // An active Work button means this step is already on screen, and the return keeps a repeated
    // call from fading and saving again. LogicOpenSLGJobOrVacancies hides the button, which lets
    // CopyClosed come back through here.
    if (work && work->activeSelf()) return;
    ActivateLearnGame(kHighlight);
    SetShown(work, true);
    SetShown(Layer("Content/ArrowJob"), true);
    StepsLearnGame::Instance().SaveDataStepLearn();
    SetCurrentStep(S::STEP_SLG_JOB);
}

void SLGMonitoring::LogicOpenSLGJobOrVacancies() {
    DeactivateLearnGame();
    SetShown(Layer("Footer/ActivityBlock/Work"), false);
    SetShown(Layer("Content/ArrowJob"), false);
    // The tutorial's copy opens only while _vacanciesSliderPanel is open; otherwise the method
    // ends with the overlay off and the stored step unchanged.
    if (!_vacanciesSliderPanel || !_vacanciesSliderPanel->IsOpen()) return;
    ActivateLearnGame(kHighlight);
    lp::GameObject* vacancies = LearnPanel(HomePanelNames::VacanciesPanel);
    SetShown(vacancies, true);
    OpenSheet(vacancies);
    StepsLearnGame::Instance().SaveDataStepLearn();
    SetCurrentStep(S::STEP_SLG_JOB_OR_VACANCIES);
}

void SLGMonitoring::LogicOpenLearnModalGoToJob() {
    DeactivateLearnGame();
    lp::GameObject* vacancies = LearnPanel(HomePanelNames::VacanciesPanel);
    CloseSheet(vacancies);
    SetShown(vacancies, false);
    if (lp::GameObject* modal = GoToWorkModal()) {
        // Cancel and close are locked so that the player can't leave the modal by them;
        // LogicHideLearnModalGoToJob unlocks both.
        SetInteractable(CancelButton(modal), false);
        SetShown(modal->Find("Content/ArrowGoToJob"), true);
        SetInteractable(modal->Find("BtnClose"), false);
    }
    // Stored in the same call that closed the copy: with STEP_SLG_JOB_OR_VACANCIES still in place,
    // CopyClosed would take the closing for a back-out and show the Work button again.
    SetCurrentStep(S::STEP_LEARN_MODAL_GO_TO_JOB);
}

void SLGMonitoring::LogicHideLearnModalGoToJob() {
    // Both the link and FixedUpdate call this, and the step stays the same for the 3 seconds until
    // HideModalThenTargets goes on, so it is _isHidingModal that keeps a second call out.
    if (StoredStep() != S::STEP_LEARN_MODAL_GO_TO_JOB || _isHidingModal) return;
    _isHidingModal = true;
    ActivateLearnGame(kHighlight);
    lp::GameObject* vacancies = HomePanel(HomePanelNames::VacanciesPanel);
    SetShown(vacancies, false);
    CloseSheet(vacancies);
    if (lp::GameObject* modal = GoToWorkModal()) {
        SetInteractable(CancelButton(modal), true);
        if (auto* fade = modal->GetComponent<OpenPopupAnimation>()) fade->Close(kModalFade);
        SetShown(modal->Find("Content/ArrowGoToJob"), false);
        SetInteractable(modal->Find("BtnClose"), true);
    }
    DeactivateLearnGame();
    // Switches the overlay back on after DeactivateLearnGame has sent its background to alpha 0,
    // so during the wait the overlay stays up without the dimming.
    SetShown(_stepsLearnGame.get(), true);
    StartRoutine(HideModalThenTargets());
}

lp::Routine SLGMonitoring::HideModalThenTargets() {
    co_await lp::WaitForSeconds(kTargetsDelay);
    // Cleared together with the change of step: LogicOpenTargetBtn stores STEP_TARGET_BTN before
    // FixedUpdate can see the flag down beside the old step.
    _isHidingModal = false;
    LogicOpenTargetBtn("");
}

// numberBtn is appended to the step's name: empty for the first quest, "2" for the master-class
// one. STEP_TARGET_BTN followed by "2" has to equal STEP_TARGET_BTN_2, which Resume and
// LogicOpenTargetPanel compare with.
void SLGMonitoring::LogicOpenTargetBtn(const std::string& numberBtn) {
    ActivateLearnGame(kHighlight);
    SetShown(Layer("Content/Buttons/Goals"), true);
    SetShown(Layer("Content/Buttons/ArrowTargets"), true);
    SetCurrentStep(std::string(S::STEP_TARGET_BTN) + numberBtn);
}

void SLGMonitoring::LogicOpenTargetPanel() {
    // Read afresh, because the transitions since Resume have stored steps without touching this
    // field.
    _learnLastStep = StoredStep();
    ActivateLearnGame(kHighlight);
    SetShown(Layer("Content/Buttons/Goals"), false);
    SetShown(Layer("Content/Buttons/ArrowTargets"), false);
    lp::GameObject* quests = LearnPanel(HomePanelNames::QuestsPanel);
    OpenSheet(quests);
    // The stored step decides the card: the first pair leads to GET_JOB, the second to the
    // character's master-class quest. Panel steps are accepted beside button steps, so opening the
    // panel again keeps its card. From another step the panel opens without a new step or a
    // keeper.
    if (_learnLastStep == S::STEP_TARGET_BTN || _learnLastStep == S::STEP_TARGET_PANEL) {
        SetCurrentStep(S::STEP_TARGET_PANEL);
        StartCardKeeper(S::GET_JOB, kJobCardInterval);
    } else if (_learnLastStep == S::STEP_TARGET_BTN_2 || _learnLastStep == S::STEP_TARGET_PANEL_2) {
        SetCurrentStep(S::STEP_TARGET_PANEL_2);
        StartCardKeeper(MasterClassQuest(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID)),
                        kMasterClassCardInterval);
    }
    SetShown(quests, true);
    StepsLearnGame::Instance().SaveDataStepLearn();
}

// Shows the card at once and again at every interval, looking it up anew each time, so a list that
// is filled late or refilled still ends up with the card visible. The keeper before is stopped
// first, which leaves one at a time.
void SLGMonitoring::StartCardKeeper(const std::string& card, double interval) {
    StopKeepers();
    const lp::Ref<SLGMonitoring> self = this;
    _cardKeeper = InvokeRepeating(0, interval, [self, card] {
        lp::GameObject* quests = self ? self->LearnPanel(HomePanelNames::QuestsPanel) : nullptr;
        lp::GameObject* list = quests ? quests->Find(LearnListPath()) : nullptr;
        SetShown(list ? FindDeep(list, card) : nullptr, true);
    });
}

void SLGMonitoring::StopKeepers() { StopRoutine(_cardKeeper); }

void SLGMonitoring::LogicGetReward() {
    StopKeepers();
    CloseSheet(HomePanel(HomePanelNames::QuestsPanel));
    CloseSheet(LearnPanel(HomePanelNames::QuestsPanel));
    ActivateLearnGame(kCoins);
    CoinFlyIn();
    // The amount has to be read before the watch starts comparing with it. An earlier watch is
    // stopped below, so only one routine waits to load the next scene.
    _memoryMoney = PlayerAssetManagement::Instance().PlayerMoney;
    // Stored in the call that closed the quest sheets, so CopyClosed does not lead the player back
    // to the Goals button.
    SetCurrentStep(S::STEP_GET_REWARD);
    StopRoutine(_moneyWatch);
    _moneyWatch = StartRoutine(MoneyWatch());
}

lp::Routine SLGMonitoring::MoneyWatch() {
    // The reward is booked by the server and arrives with the next server-side operations.
    while (PlayerAssetManagement::Instance().PlayerMoney == _memoryMoney) {
        co_await lp::WaitForSeconds(kMoneyWatchHalf);
        co_await lp::WaitForSeconds(kMoneyWatchHalf);
    }
    // A change is noticed within 4 seconds and then settles for 1.5, so the scene loads at most
    // about 5.5 seconds after the money arrives. The loop tests for inequality, so it ends on a
    // change in either direction.
    co_await lp::WaitForSeconds(kRewardSettle);
    // Stored before the scene loads, so a restart from there resumes in that scene.
    SetCurrentStep(S::STEP_THOUGHTS_2);
    lp::SceneManager::LoadScene(Global::CHARACTER_THOUGHTS_SCENE_2);
    DeactivateLearnGame();
}

void SLGMonitoring::HideTargetPanels() {
    StopKeepers();
    DeactivateLearnGame();
    for (const std::string* name : {&HomePanelNames::QuestsPanel, &HomePanelNames::MasterClassPanel}) {
        CloseSheet(HomePanel(*name));
        SetShown(HomePanel(*name), false);
    }
    CloseSheet(LearnPanel(HomePanelNames::QuestsPanel));
    SetShown(LearnPanel(HomePanelNames::QuestsPanel), false);
    CloseSheet(HomePanel(HomePanelNames::SkillPanel));
    SetShown(HomePanel(HomePanelNames::SkillPanel), false);
    // With this step stored, the quest copy closed above matches no branch of CopyClosed, and the
    // arrow to the profile remains the next lead.
    SetCurrentStep(S::STEP_SHOW_ARROW_TO_PROFILE);
    ShowArrowToProfile();
}

void SLGMonitoring::ShowArrowToProfile() {
    ActivateLearnGame(kHighlight);
    SetShown(_learnHeader.get(), true);
    SetShown(_panelArrows ? _panelArrows->Find("ArrowProfile") : nullptr, true);
}

void SLGMonitoring::AutoOpenMasterClass() { OpenProfile(); }

void SLGMonitoring::OpenProfile() {
    lp::GameObject* profile = LearnPanel(HomePanelNames::ProfilePlayerPanel);
    // The profile's copy draws the player as it opens.
    if (PPPlayerEvents* sheet = profile ? profile->GetComponent<PPPlayerEvents>() : nullptr) {
        sheet->OpenProfilePlayerPanel();
    } else {
        SetShown(profile, true);
        OpenSheet(profile);
    }
    SetShown(_learnHeader.get(), false);
    SetShown(_panelArrows ? _panelArrows->Find("ArrowProfile") : nullptr, false);
    const std::string block = "Panel/Wrapper/Content/LifestyleBlock/" +
                              LifestyleBlock(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID));
    lp::GameObject* lifestyle = profile ? profile->Find(block) : nullptr;
    DeactivateLearnGame();
    if (lifestyle != nullptr) {
        SetShown(lifestyle->Find("IndexArrowImageBlock"), true);
        lifestyle->SetActive(true);
        // DeactivateLearnGame has just switched the overlay off; here it comes back with its
        // background fading out, as in LogicHideLearnModalGoToJob.
        SetShown(_stepsLearnGame.get(), true);
    } else {
        // Without the profile's copy there is nothing to lead to: the home screen stays usable
        // and the tutorial ends with the level.
        lp::Log::Warning("SLGMonitoring: the tutorial profile has no block " + block);
        SetShown(profile, false);
    }
    SetCurrentStep(S::STEP_OPEN_PROFILE);
}

// Moves from the profile to the skill sheet of one category. The step is stored within the call,
// so the closed profile no longer meets STEP_OPEN_PROFILE in CopyClosed and the player is not sent
// back to the arrow.
void SLGMonitoring::CloseProfileOpenSkill(int categoryId) {
    lp::GameObject* profile = LearnPanel(HomePanelNames::ProfilePlayerPanel);
    CloseSheet(profile);
    SetShown(profile, false);
    lp::GameObject* skill = LearnPanel(HomePanelNames::SkillPanel);
    SetShown(skill, true);
    OpenSheet(skill);
    LearnGameLinks::Get().OpenSkillCopy(categoryId);
    SetCurrentStep(S::STEP_OPEN_SKILL);
}

// Takes the skill sheets away and leaves the stored step alone. During STEP_OPEN_SKILL the
// master-class copy has to be active when the closing is noticed; otherwise CopyClosed finds
// neither sheet shown and goes back to the profile.
void SLGMonitoring::CloseSkillOpenMasterClass() {
    for (lp::GameObject* skill :
         {LearnPanel(HomePanelNames::SkillPanel), HomePanel(HomePanelNames::SkillPanel)}) {
        SetShown(skill, false);
        CloseSheet(skill);
        // A resume at the master class hid the skill panels while it passed them: seen next time.
        if (auto* group = skill ? skill->GetComponent<lp::CanvasGroup>() : nullptr) group->SetAlpha(1);
    }
}

void SLGMonitoring::ClickStudyBtn() {
    FieldsStepsLearnGame& fields = StepsLearnGame::Instance().fields;
    ++fields._countClickStudyBtn;
    StepsLearnGame::Instance().SaveDataStepLearn();
    // The count is saved with the tutorial's fields. The first click stops here with a count of 1;
    // from the second on, the arrows in the master-class list become visible.
    if (fields._countClickStudyBtn < 2) return;
    lp::GameObject* masterClass = LearnPanel(HomePanelNames::MasterClassPanel);
    lp::GameObject* list = masterClass ? masterClass->Find(LearnListPath()) : nullptr;
    std::vector<lp::GameObject*> arrows;
    Collect(
        list, [](const lp::GameObject& object) { return object.name() == "ArrowFastLearnBtn"; }, arrows);
    for (lp::GameObject* arrow : arrows) CanvasGroupOf(arrow)->SetAlpha(1);
}

// Finds the tick on which a sheet goes from open to closed: the states open, open, closed, closed
// give a single CopyClosed, on the third. A copy without a sheet counts as closed, and an entry
// Start has not filled yet is passed over.
void SLGMonitoring::WatchCopies() {
    for (CopyState& copy : _copies) {
        if (copy.name == nullptr) continue;
        const bool open = copy.sheet && copy.sheet->IsOpen();
        const bool closed = copy.wasOpen && !open;
        copy.wasOpen = open;
        if (closed) CopyClosed(*copy.name);
    }
}

// Turns a closed copy into a step back, judged by the stored step, so a closing made by a
// transition that has already moved on matches nothing. Vacancies lead back to the Work button,
// quests to the Goals button, the profile to its arrow, and the skill or master-class sheet to the
// profile.
void SLGMonitoring::CopyClosed(const std::string& name) {
    const std::string step = StoredStep();
    lp::GameObject* copy = LearnPanel(name);
    // Asks whether the panel is active, not whether its sheet is open. If the skill copy closes
    // while the master-class copy is active, the player has gone forward and nothing steps back.
    auto shown = [this](const std::string& other) {
        lp::GameObject* panel = LearnPanel(other);
        return panel && panel->activeInHierarchy();
    };
    if (name == HomePanelNames::VacanciesPanel && step == S::STEP_SLG_JOB_OR_VACANCIES) {
        SetShown(copy, false);
        LogicOpenSLGJob();
    } else if (name == HomePanelNames::QuestsPanel &&
               (step == S::STEP_TARGET_PANEL || step == S::STEP_TARGET_PANEL_2)) {
        StopKeepers();
        SetShown(copy, false);
        LogicOpenTargetBtn(step == S::STEP_TARGET_PANEL ? "" : "2");
    } else if (name == HomePanelNames::ProfilePlayerPanel && step == S::STEP_OPEN_PROFILE) {
        SetShown(copy, false);
        SetCurrentStep(S::STEP_SHOW_ARROW_TO_PROFILE);
        ShowArrowToProfile();
    } else if (step == S::STEP_OPEN_SKILL &&
               ((name == HomePanelNames::SkillPanel && !shown(HomePanelNames::MasterClassPanel)) ||
                (name == HomePanelNames::MasterClassPanel && !shown(HomePanelNames::SkillPanel)))) {
        SetShown(copy, false);
        OpenProfile();
    }
}

// Acts only when the overlay appears or goes. Without the early return, a second tick would save
// 20 as the menu's own order, and the menu would stay at 20 once the overlay is gone.
void SLGMonitoring::KeepMenuUnderOverlay() {
    const bool under = _stepsLearnGame && _stepsLearnGame->activeInHierarchy();
    if (under == _isMenuUnder) return;
    _isMenuUnder = under;
    for (int i = 0; i < 2; ++i) {
        auto* canvas = _menuButtons[i] ? _menuButtons[i]->GetComponent<lp::Canvas>() : nullptr;
        if (canvas == nullptr) continue;
        if (under) _menuSortingOrder[i] = canvas->sortingOrder();
        canvas->SetSortingOrder(under ? kMenuUnderOverlay : _menuSortingOrder[i]);
    }
}

// The menu's order is handled ahead of the checks, so it is also put back after the tutorial has
// finished.
void SLGMonitoring::FixedUpdate() {
    KeepMenuUnderOverlay();
    if (!_resumed || _isFinished) return;
    WatchCopies();
    // The hire may come back from the job feature without a call: it is seen here as well.
    if (!_isHidingModal && StoredStep() == S::STEP_LEARN_MODAL_GO_TO_JOB &&
        JobDictionary::Instance().CurrentRecord() != nullptr)
        LogicHideLearnModalGoToJob();
    if (_isCloseLearnMasterClassPanel) return;
    // Level 2 ends the tutorial from whatever step it is in. CloseLearnMasterClassPanel sets
    // _isFinished, so later ticks return near the top.
    if (PlayerAssetManagement::Instance().PlayerLevel >= 2 && StoredStep() != S::MEMORY_LAST_STEP_FINISH) {
        CloseLearnMasterClassPanel();
        _isCloseLearnMasterClassPanel = true;
    }
}

void SLGMonitoring::CloseLearnMasterClassPanel() {
    // Resume and FixedUpdate can both arrive here; below level 2, or once finished, the call does
    // nothing.
    if (PlayerAssetManagement::Instance().PlayerLevel < 2 || _isFinished) return;
    // Nothing of the tutorial goes on after its end: no thought scene, no card kept, no counter held.
    StopAllRoutines();
    if (_counters) _counters->ReleaseMoney();
    CloseSheet(LearnPanel(HomePanelNames::MasterClassPanel));
    SetCurrentStep(S::MEMORY_LAST_STEP_FINISH);
    _isFinished = true;
    const int character = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    // Ids 2, 3 and 4 have an arrow each and other ids finish without one. For id 3, the transport
    // arrow goes to the item of category 2.
    switch (character) {
        case 4:
            PlaceLevelUpArrow(_arrowInNewLevelPanelHouse.get(), LifestyleCategory(character));
            break;
        case 3:
            PlaceLevelUpArrow(_arrowInNewLevelPanelTransport.get(), LifestyleCategory(character));
            break;
        case 2:
            PlaceLevelUpArrow(_arrowInNewLevelPanelFood.get(), LifestyleCategory(character));
            break;
        default:
            break;
    }
    // Takes down what an earlier step may have left on screen, since the end can come in the
    // middle of one.
    for (const char* path : {"Footer/ActivityBlock/Work", "Content/ArrowJob", "Content/Buttons/Goals",
                             "Content/Buttons/ArrowTargets"})
        SetShown(Layer(path), false);
    SetShown(_learnHeader.get(), false);
    SetShown(_panelArrows ? _panelArrows->Find("ArrowProfile") : nullptr, false);
    DeactivateLearnGame();
}

void SLGMonitoring::PlaceLevelUpArrow(lp::GameObject* arrow, int categoryId) {
    if (arrow == nullptr) return;
    OpenNewLevelPanel* sheet = OpenNewLevelPanel::Instance.get();
    NewLevelBtnUI* item = sheet ? sheet->ItemOfLifestyleCategory(categoryId) : nullptr;
    if (item == nullptr) {
        // An arrow over nothing reads as a fault: without the lifestyle's item it stays away.
        lp::Log::Info("SLGMonitoring: the level-up sheet shows nothing of lifestyle category " +
                      std::to_string(categoryId) + "; no arrow");
        arrow->SetActive(false);
        return;
    }
    // Above the item, pointing down at it, and moving with the strip. The strip's mask clips what
    // lies under it, so the arrow goes beside the mask rather than under it.
    lp::GameObject* mask = item->gameObject()->parent();
    while (mask != nullptr && mask->GetComponent<lp::RectMask2D>() == nullptr) mask = mask->parent();
    // Without a clipping ancestor, or with one that has no parent, the arrow goes under the item's
    // own parent instead.
    lp::GameObject* host = mask && mask->parent() ? mask->parent() : item->gameObject()->parent();
    arrow->SetParent(host, false);
    arrow->SetAsLastSibling();
    // FollowStripItem measures its offset from the parent's centre, so the arrow has to be
    // anchored there; its size is kept.
    if (auto* rect = arrow->GetComponent<lp::RectTransform>()) rect->Place({0.5f, 0.5f}, rect->sizeDelta());
    // Reused if the arrow has been placed before, so that a second follower does not move it as
    // well.
    auto* follow = arrow->GetComponent<FollowStripItem>();
    if (follow == nullptr) follow = arrow->AddComponent<FollowStripItem>();
    if (arrow->GetComponent<lp::CanvasGroup>() == nullptr) arrow->AddComponent<lp::CanvasGroup>();
    follow->_item = item->gameObject();
    follow->_mask = mask ? mask->GetComponent<lp::RectTransform>() : nullptr;
    follow->_lift = kLevelUpArrowLift;
    // Where the strip's layout puts the item of a sheet filled this frame.
    lp::UiTree::Layout();
    // Run once by hand after the layout, so the arrow is in position before it becomes visible.
    follow->Update();
    arrow->SetActive(true);
}

// ---- Entries ----

void SLGMonitoring::LinkEntries() {
    // A tutorial linked later overwrites both the owner and the functions. Each function tests its
    // reference when called, so a call after this object is gone does nothing.
    LinkOwner() = this;
    const lp::Ref<SLGMonitoring> self = this;
    LearnGameLinks& links = LearnGameLinks::Get();
    links.LogicOpenLearnModalGoToJob = [self] {
        if (self) self->LogicOpenLearnModalGoToJob();
    };
    links.LogicHideLearnModalGoToJob = [self] {
        if (self) self->LogicHideLearnModalGoToJob();
    };
    links.LogicGetReward = [self] {
        if (self) self->LogicGetReward();
    };
    links.HideTargetPanels = [self] {
        if (self) self->HideTargetPanels();
    };
    links.CloseProfileOpenSkill = [self](int categoryId) {
        if (self) self->CloseProfileOpenSkill(categoryId);
    };
    links.CloseSkillOpenMasterClass = [self] {
        if (self) self->CloseSkillOpenMasterClass();
    };
    links.ClickStudyBtn = [self] {
        if (self) self->ClickStudyBtn();
    };
}

void SLGMonitoring::OnDestroy() {
    // After a reload the next tutorial may already own the links, and clearing them here would cut
    // it off. The owner itself leaves empty functions behind, so callers can go on calling them
    // without a test.
    if (LinkOwner().get() != this) return;
    LinkOwner() = nullptr;
    LearnGameLinks& links = LearnGameLinks::Get();
    links.LogicOpenLearnModalGoToJob = [] {};
    links.LogicHideLearnModalGoToJob = [] {};
    links.LogicGetReward = [] {};
    links.HideTargetPanels = [] {};
    links.CloseProfileOpenSkill = [](int) {};
    links.CloseSkillOpenMasterClass = [] {};
    links.ClickStudyBtn = [] {};
}
