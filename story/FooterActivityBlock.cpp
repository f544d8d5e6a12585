/*
 * Switches the home screen between its panels. An opener first runs CloseAllPanel, gives up if the
 * wanted panel is not marked as filled, and otherwise activates the panel and opens its sheet.
 * SetPanel has to store the references and the filled mark beforehand, because the openers go by
 * that mark and not by the references. The rest of the closing happens in FixedUpdate, which hides
 * panels whose sheets are no longer open and brings the home music back.
 */
#include "story/FooterActivityBlock.h"

#include <string_view>

#include "core/AudioManager.h"
#include "core/FeatureLinks.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/SliderPanel.h"
#include "core/SoundConst.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "player/ChangesActiveTaskView.h"
#include "player/JobDictionary.h"
#include "player/PlayerConst.h"
#include "player/ProgressPanel.h"

namespace {

constexpr std::string_view kWorking = PlayerConst::PLAYER_WORK_STATE;
constexpr std::string_view kVacancies = PlayerConst::PLAYER_VACANCY_STATE;

// Where each shell's parts go.
struct PanelFields {
    const std::string* name;
    lp::Ref<SliderPanel> FooterActivityBlock::*sheet;
    lp::Ref<lp::GameObject> FooterActivityBlock::*panel;
};

using F = FooterActivityBlock;
// Ties each shell name to the pair of fields it fills, as member pointers, so one loop can serve
// whichever block it runs on. A new panel needs a row here to be accepted by SetPanel and counted
// by the sheet scan in FixedUpdate. CloseAllPanel keeps a list of its own.
const PanelFields kPanelFields[] = {
    {&HomePanelNames::VacanciesPanel, &F::_vacanciesPanelSwiperWrapper, &F::_vacanciesPanel},
    {&HomePanelNames::JobPanel, &F::_jobPanelSwiperWrapper, &F::_jobPanel},
    {&HomePanelNames::EducationPanel, &F::_educationPanelSwiperWrapper, &F::_educationPanel},
    {&HomePanelNames::ShopPanel, &F::_shopPanelSwiperWrapper, &F::_shopPanel},
    {&HomePanelNames::TaskPanel, &F::_taskPanelSwiperWrapper, &F::_taskPanel},
    {&HomePanelNames::HealingPanel, &F::_healingPanelSwiperWrapper, &F::_healingPanel},
    {&HomePanelNames::RatingPanel, &F::_ratingPanelSwiperWrapper, &F::_ratingPanel},
    {&HomePanelNames::IQTestPanel, &F::_iqTestSwiperWrapper, &F::_iqTestPanel},
    {&HomePanelNames::ProfilePlayerPanel, &F::_profilePlayerPanelSwiperWrapper, &F::_profilePlayerPanel},
    {&HomePanelNames::BudgetPanel, &F::_budgetSwiperWrapper, &F::_budgetPanel},
    {&HomePanelNames::QuestsPanel, &F::_targetSwiperWrapper, &F::_targetPanel},
    {&HomePanelNames::NewLevelPanel, &F::_newLevelSwiperWrapper, &F::_newLevelPanel},
    {&HomePanelNames::SkillPanel, &F::_skillSwiperWrapper, &F::_skillPanel},
    {&HomePanelNames::MasterClassPanel, &F::_masterClassSwiperWrapper, &F::_masterClassPanel},
    {&HomePanelNames::MainAchievementsPanel, &F::_mainAchievementsSwiperWrapper, &F::_mainAchievementsPanel},
    {&HomePanelNames::PropertyPanel, &F::_propertySwiperWrapper, &F::_propertyPanel},
};

void Hide(const lp::Ref<lp::GameObject>& object) {
    if (object) object->SetActive(false);
}

bool Shown(const lp::Ref<lp::GameObject>& object) { return object && object->activeSelf(); }

bool SheetOpen(const lp::Ref<SliderPanel>& sheet) { return sheet && sheet->IsOpen(); }

}  // namespace

// Can be called again for the same name: the references are replaced and the filled mark is added
// or removed to match. An unknown name leaves the fields untouched and only logs a warning.
void FooterActivityBlock::SetPanel(const HomePanelShell& shell, bool filled) {
    for (const PanelFields& fields : kPanelFields) {
        if (*fields.name != shell.name) continue;
        this->*fields.sheet = shell.sheet;
        this->*fields.panel = shell.panel;
        if (filled) {
            _filled.insert(shell.name);
        } else {
            _filled.erase(shell.name);
        }
        return;
    }
    lp::Log::Warning("FooterActivityBlock: no footer panel is named " + shell.name);
}

bool FooterActivityBlock::CloseAllAndCheck(const std::string& name) {
    // Closing comes before the check, so asking for an unfilled panel still dismisses what was
    // open and leaves the home screen.
    CloseAllPanel();
    if (IsFilled(name)) return true;
    lp::Log::Info(name + " is not in this build");
    return false;
}

void FooterActivityBlock::ShowAndOpen(const lp::Ref<lp::GameObject>& panel,
                                      const lp::Ref<SliderPanel>& sheet) {
    if (panel) panel->SetActive(true);
    if (sheet) sheet->OpenPanel();
}

void FooterActivityBlock::OpenWorkPanel() {
    // Refreshes the stored type from the job record before it is read back, so a stale value
    // cannot choose the panel. With no current record the vacancies state is stored and
    // OpenVacanciesPanel runs; with a record, OpenJobPanel does.
    CheckOpenWorkScene();
    const std::string type = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_TYPE_WORKING);
    if (type.empty() || type == kVacancies) {
        OpenVacanciesPanel();
    } else {
        OpenJobPanel();
    }
}

void FooterActivityBlock::CheckOpenWorkScene() {
    const bool employed = JobDictionary::Instance().CurrentRecord() != nullptr;
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_TYPE_WORKING,
                               std::string(employed ? kWorking : kVacancies));
}

void FooterActivityBlock::OpenVacanciesPanel() {
    if (!CloseAllAndCheck(HomePanelNames::VacanciesPanel)) return;
    // Written only after the filled check, so a missing panel leaves the stored type alone.
    // Calling this opener directly stores the vacancies state even for an employed player, until
    // CheckOpenWorkScene next corrects it.
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_TYPE_WORKING, std::string(kVacancies));
    ShowAndOpen(_vacanciesPanel, _vacanciesPanelSwiperWrapper);
    // Comes after CloseAllPanel, which reports the home scene; the other order would leave home as
    // the last report.
    FeatureLinks::Get().Viziting("scene_job", true);
}

void FooterActivityBlock::OpenJobPanel() {
    if (!CloseAllAndCheck(HomePanelNames::JobPanel)) return;
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_TYPE_WORKING, std::string(kWorking));
    ShowAndOpen(_jobPanel, _jobPanelSwiperWrapper);
    FeatureLinks::Get().Viziting("scene_job", true);
}

void FooterActivityBlock::OpenTaskPanel() {
    if (!CloseAllAndCheck(HomePanelNames::TaskPanel)) return;
    FeatureLinks::Get().Viziting("scene_job_tasks", true);
    ShowAndOpen(_taskPanel, _taskPanelSwiperWrapper);
    if (_changesActiveTaskView) _changesActiveTaskView->CheckExitInBlock();
}

void FooterActivityBlock::OpenEducationPanel() {
    if (!CloseAllAndCheck(HomePanelNames::EducationPanel)) return;
    FeatureLinks::Get().Viziting("scene_education", true);
    ShowAndOpen(_educationPanel, _educationPanelSwiperWrapper);
}

void FooterActivityBlock::OpenIQPanel() {
    if (!CloseAllAndCheck(HomePanelNames::IQTestPanel)) return;
    ShowAndOpen(_iqTestPanel, _iqTestSwiperWrapper);
    // The sheet is opened first because FixedUpdate puts the home track back whenever the IQ sheet
    // is not open. For the same reason no closing code has to restore the music.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(SoundConst::MX_IQTEST);
}

void FooterActivityBlock::OpenMainAchievementsPanel() {
    if (!CloseAllAndCheck(HomePanelNames::MainAchievementsPanel)) return;
    ShowAndOpen(_mainAchievementsPanel, _mainAchievementsSwiperWrapper);
}

void FooterActivityBlock::OpenPropertyPanel() {
    if (!CloseAllAndCheck(HomePanelNames::PropertyPanel)) return;
    ShowAndOpen(_propertyPanel, _propertySwiperWrapper);
}

void FooterActivityBlock::OpenBudgetPanel() {
    if (!CloseAllAndCheck(HomePanelNames::BudgetPanel)) return;
    FeatureLinks::Get().Viziting("scene_budget", true);
    ShowAndOpen(_budgetPanel, _budgetSwiperWrapper);
}

void FooterActivityBlock::OpenTargetPanel() {
    if (!CloseAllAndCheck(HomePanelNames::QuestsPanel)) return;
    FeatureLinks::Get().Viziting("scene_quests", true);
    ShowAndOpen(_targetPanel, _targetSwiperWrapper);
}

void FooterActivityBlock::OpenParentHomeScenePanel() {
    if (_homePanels) _homePanels->SetActive(true);
}

void FooterActivityBlock::CloseAllPanelOtherScene() {
    if (_progressPanel) _progressPanel->ClosePanel();
}

void FooterActivityBlock::ClosingMasterClass() {
    // The skill panel may still be active when the master class closes. The visit then returns to
    // the skill choice, otherwise to the home scene.
    if (Shown(_skillPanel)) {
        RegVizitAwaitOneMinute::Instance().ChangesSceneUpdate("scene_profile_choosing_skill");
    } else {
        CloseOtherScene();
    }
}

void FooterActivityBlock::CloseOtherScene() {
    RegVizitAwaitOneMinute::Instance().ChangesRegVizitInHomeScene();
}

void FooterActivityBlock::CloseSkillPanel() {
    RegVizitAwaitOneMinute::Instance().ChangesSceneUpdate("open_profile");
}

// Deactivates the panel objects directly and does not ask their sheets to close. Hide skips empty
// references, so shells that were never set do no harm.
void FooterActivityBlock::CloseAllPanel() {
    for (const auto* panel :
         {&_vacanciesPanel, &_educationPanel, &_shopPanel, &_taskPanel, &_jobPanel, &_healingPanel,
          &_ratingPanel, &_iqTestPanel, &_profilePlayerPanel, &_budgetPanel, &_targetPanel, &_newLevelPanel,
          &_skillPanel, &_masterClassPanel, &_progressWindow}) {
        Hide(*panel);
    }
    if (_progressPanel) _progressPanel->ClosePanel();
    Hide(_progressBlock);
    Hide(_mainAchievementsPanel);
    // Leaves the shared object active, so an opener that runs next only has to activate its own
    // panel.
    if (_homePanels) _homePanels->SetActive(true);
    RegVizitAwaitOneMinute::Instance().ChangesRegVizitInHomeScene();
}

// Catches sheets that close without going through this class's methods, by comparing their state
// with the panels on each fixed step.
void FooterActivityBlock::FixedUpdate() {
    bool anyOpen = false;
    for (const PanelFields& fields : kPanelFields) anyOpen = anyOpen || SheetOpen(this->*fields.sheet);
    // These three panels go only when none of the sheets in the table is open, so an open profile
    // sheet, for example, keeps the skill panel active. The learning mode exempts them altogether.
    if (!anyOpen && !_isLearnGame) {
        Hide(_targetPanel);
        Hide(_skillPanel);
        Hide(_masterClassPanel);
    }
    if (!SheetOpen(_jobPanelSwiperWrapper) && Shown(_jobPanel)) Hide(_jobPanel);
    if (!SheetOpen(_ratingPanelSwiperWrapper) && Shown(_ratingPanel)) Hide(_ratingPanel);
    // This panel and the property panel follow their own sheets alone and are hidden even while
    // another sheet is open. An empty sheet reference counts as closed.
    if (!SheetOpen(_mainAchievementsSwiperWrapper)) Hide(_mainAchievementsPanel);
    if (!SheetOpen(_propertySwiperWrapper)) Hide(_propertyPanel);
    if (!SheetOpen(_iqTestSwiperWrapper)) {
        AudioManager* audio = AudioManager::Instance();
        // The track is compared first, since otherwise PlayMusic would be called again on every
        // fixed step while the IQ sheet is closed.
        if (audio && audio->ActiveMusic() != SoundConst::MX_HOMESCENE)
            audio->PlayMusic(SoundConst::MX_HOMESCENE);
    }
}
