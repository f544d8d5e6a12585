#pragma once
// The first-steps tutorial of the home scene: a state machine over the step stored under
// "MemoryLastStep" (in the store and in the client-side data that "setUser" carries). When the
// scene opens it resumes the stored step; each transition is a public operation, bound to the
// tutorial layer's controls (story/HomeLearnLayer) or reached by the panels' tutorial copies
// through core/LearnGameLinks. The layer: a dark overlay above the home screen, highlighted copies
// of home buttons with bouncing arrows, and copies of the home panels above the overlay.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace lp {
class GameObject;
}
class SliderPanel;
class MoneyAnimation;
class EndAnimationPosition;
class IFooterActivityBlock;
class AssetControl;

class SLGMonitoring : public lp::Component {
 public:
    static constexpr float kHighlight = 0.8f;
    static constexpr float kCoins = 0.4f;
    static constexpr float kFadeSeconds = 1.0f;

    // The overlay root: "Background" (the dark image) and "Header"/"Player".
    lp::Ref<lp::GameObject> _stepsLearnGame;
    lp::Ref<lp::GameObject> _learnHeader;
    lp::Ref<lp::GameObject> _panelArrows;  // holds "ArrowProfile"
    // "Footer"/"ActivityBlock"/"Work" (with "BtnActiveImage"), "Content"/"ArrowJob",
    // "Content"/"Buttons"/"Goals" and "Content"/"Buttons"/"ArrowTargets".
    lp::Ref<lp::GameObject> _homeSceneBtns;
    // The containers of the tutorial copies and of the real panels.
    lp::Ref<lp::GameObject> _learnHomePanels;
    lp::Ref<lp::GameObject> _homePanels;
    lp::Ref<lp::GameObject> _learnContentVacanciesPanel;
    lp::Ref<SliderPanel> _vacanciesSliderPanel;
    // Holds "GoToWorkConfirmModal".
    lp::Ref<lp::GameObject> _homeModals;
    lp::Ref<MoneyAnimation> _moneyAnimation;
    lp::Ref<lp::GameObject> _startAnimation;
    lp::Ref<EndAnimationPosition> _endAnimationPosition;
    int _count = 25;
    // The home screen's counters: the starting coins count the money up from before the capital.
    lp::Ref<AssetControl> _counters;
    // The menu's header buttons: drawn above the home screen's sheets, they go under the overlay
    // while it leads, as every other way off the tutorial does.
    lp::Ref<lp::GameObject> _menuButtons[2];
    lp::Ref<lp::GameObject> _arrowInNewLevelPanelFood;
    lp::Ref<lp::GameObject> _arrowInNewLevelPanelTransport;
    lp::Ref<lp::GameObject> _arrowInNewLevelPanelHouse;

    std::string _learnLastStep;
    int _memoryMoney = 0;
    bool _isCloseLearnMasterClassPanel = false;
    bool _isFinished = false;

    // The step the tutorial stands at: the store's, or the client-side data's when the store has
    // none (an asset record restored on a device without the key).
    static std::string StoredStep();
    // The character's quest and profile block ("CharacterId").
    static std::string MasterClassQuest(int characterId);
    static std::string LifestyleBlock(int characterId);
    static int LifestyleCategory(int characterId);

    void ActivateLearnGame(float transtarent);
    void DeactivateLearnGame();
    void SetCurrentStep(const std::string& stepName);
    void CoinFlyIn();

    // What the scene does with the stored step when it opens (once the assets are in).
    void Resume();
    void LogicOpenSLGJob();
    void LogicOpenSLGJobOrVacancies();
    void LogicOpenLearnModalGoToJob();
    void LogicHideLearnModalGoToJob();
    void LogicOpenTargetBtn(const std::string& numberBtn);
    void LogicOpenTargetPanel();
    void LogicGetReward();
    void HideTargetPanels();
    void ShowArrowToProfile();
    void OpenProfile();
    void AutoOpenMasterClass();
    void CloseProfileOpenSkill(int categoryId);
    void CloseSkillOpenMasterClass();
    void ClickStudyBtn();
    void CloseLearnMasterClassPanel();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

 private:
    lp::Routine WaitAndResume();
    lp::Routine StartLearnRoutine();
    lp::Routine MoneyWatch();
    lp::Routine HideModalThenTargets();
    // A copy's sheet closed by the player leads back to the highlight of its step.
    void WatchCopies();
    void CopyClosed(const std::string& name);
    void StartCardKeeper(const std::string& card, double interval);
    void StopKeepers();
    // Fills the tutorial's entries of LearnGameLinks with this scene's operations.
    void LinkEntries();
    void KeepMenuUnderOverlay();
    // Shows the level-up sheet's arrow on the sheet's item of the lifestyle category, if any.
    static void PlaceLevelUpArrow(lp::GameObject* arrow, int categoryId);

    lp::GameObject* Layer(const std::string& path) const;
    lp::GameObject* LearnPanel(const std::string& name) const;
    lp::GameObject* HomePanel(const std::string& name) const;
    lp::GameObject* GoToWorkModal() const;

    lp::RoutineHandle _moneyWatch;
    lp::RoutineHandle _cardKeeper;
    lp::RoutineHandle _startRoutine;
    bool _resumed = false;
    int _menuSortingOrder[2] = {0, 0};  // their own, kept while they lie under the overlay
    bool _isMenuUnder = false;
    bool _isHidingModal = false;
    struct CopyState {
        const std::string* name = nullptr;
        lp::Ref<SliderPanel> sheet;
        bool wasOpen = false;
    };
    CopyState _copies[5];
};
