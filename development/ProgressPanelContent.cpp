/*
 * Turns the player's current progress into what the popup shows. Rebuild asks LogicProgressPanel
 * for three states and gives each to its Show method, which closes the elements of its
 * ProgressUIModel, opens the group for the state's kind and binds the buttons again. Those actions
 * first close the popup and then lead on through the footer, the skill panel, the diamond
 * confirmation or the hooks in ProgressPanel::Links. Since the whole pass repeats while the popup
 * is enabled, every step has to give the same result when run again.
 */
#include "development/ProgressPanelContent.h"

#include <cmath>
#include <exception>

#include "core/ResourcePopupLinks.h"
#include "core/StartCoroutinesConst.h"
#include "development/HelpSkill.h"
#include "development/LogicSkillBtn.h"
#include "development/OpenSkillPanel.h"
#include "development/ProgressUIModel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/ProgressPanel.h"

namespace {

using Kind = ProgressBlockState::Kind;

// Switches the whole card, title included, whereas AllCloseElements clears just the state groups
// inside it.
void ShowBlock(const lp::Ref<ProgressUIModel>& block, bool on) {
    if (block) block->gameObject()->SetActive(on);
}

}  // namespace

// Rebuilds at once, so a reopened popup does not show its old contents until the first tick.
void ProgressPanelContent::OnEnable() {
    _second.Start();
    Rebuild();
}

void ProgressPanelContent::FixedUpdate() {
    if (_second.Tick()) Rebuild();
}

void ProgressPanelContent::Rebuild() {
    // Must come before the resize at the end of this method. Read after a shrink, it would take
    // 806 by 550 for the full size and the box could never grow back.
    if (_sortBlock && !_fullSize) _fullSize = _sortBlock->sizeDelta();
    // Each block has its own try, so a failure in one does not stop the others. If working out the
    // state throws, that block keeps the look of the previous pass.
    try {
        ShowMasterClass(LogicProgressPanel::MasterClass());
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ProgressPanel: master class: ") + error.what());
    }
    try {
        ShowBlock(_educationBlock, ShowEducation(LogicProgressPanel::Education()));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ProgressPanel: education: ") + error.what());
    }
    try {
        ShowBlock(_skillBlock, ShowSkill(LogicProgressPanel::Skill()));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ProgressPanel: skill: ") + error.what());
    }
    // A block that has something to show again comes back, and the box grows back with it.
    const auto isHidden = [](const lp::Ref<ProgressUIModel>& block) {
        // A block that was not assigned counts as shown, so it does not shrink the box.
        return block && !block->gameObject()->activeSelf();
    };
    // The master class block is left out because ShowMasterClass never hides it. One hidden block
    // or two give the same 806 by 550 box; with both shown the box returns to its saved size, 900
    // by 1020 as built.
    const bool hidden = isHidden(_educationBlock) || isHidden(_skillBlock);
    if (_sortBlock)
        _sortBlock->SetSizeDelta(hidden ? lp::Vector2{_whiteSortblock, _heightSortblock} : *_fullSize);
}

void ProgressPanelContent::Close() {
    if (_progressPanel) _progressPanel->ClosePanel();
}

// Closes the popup and brings up the parent home panel before the skill panel opens. With no
// OpenSkillPanel the player still ends up on the home panel, and just a log line tells why nothing
// more opened.
void ProgressPanelContent::GoToSkill(int lifestyleId, int categoryId) {
    Close();
    if (_footerActivityBlock) _footerActivityBlock->OpenParentHomeScenePanel();
    OpenSkillPanel* panel = OpenSkillPanel::Instance();
    if (!panel) {
        lp::Log::Info("SkillPanel is not in this build");
        return;
    }
    // The skill to look for is set before the category opens.
    if (panel->_openHelpSkill) panel->_openHelpSkill->ChangesFindSkill(lifestyleId, "learn_skill");
    panel->OpenSkillPanels(categoryId);
}

// Nothing is sped up here: FastLearned runs from the modal's callback. The callback holds the id
// alone and fetches the skill panel at that moment, so it does not depend on this popup, which is
// already closed.
void ProgressPanelContent::SpeedUpSkill(int lifestyleId, int price) {
    Close();
    ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal(
        [lifestyleId] { LogicSkillBtn::FastLearned(lifestyleId, OpenSkillPanel::Instance()); }, price);
}

// The result goes straight to ShowBlock: false hides the whole card, true brings a hidden one
// back.
bool ProgressPanelContent::ShowEducation(const ProgressBlockState& state) {
    ProgressUIModel* block = _educationBlock.get();
    if (!block || state.kind == Kind::Nothing) return false;
    block->AllCloseElements();
    const lp::Ref<ProgressPanelContent> self = this;
    const lp::Ref<IFooterActivityBlock> footer = _footerActivityBlock;
    // The listeners run long after this call, when the state passed in may be gone, so they
    // capture copies of what they need.
    const std::string acronym = state.acronym;
    // The course is selected after a delay of 1.0 once the panel has been opened, and with atOnce
    // also immediately. Without a StartCoroutinesConst instance the delayed call is skipped, and a
    // running course then opens the panel with nothing selected.
    auto open = [self, footer, acronym](bool atOnce) {
        if (self) self->Close();
        if (footer) footer->OpenEducationPanel();
        auto& links = ProgressPanel::Links::Get();
        if (atOnce) links.SelectedOpenElement(acronym, true);
        if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
            host->InvokeAfter(1.0,
                              [acronym] { ProgressPanel::Links::Get().SelectedOpenElement(acronym, true); });
    };
    switch (state.kind) {
        case Kind::Running: {
            block->ProgressInfoBlockState();
            // The 0 is a filler: ChangesProgressStruct returns before the price for the education
            // block.
            block->ChangesProgressStruct(state.fill, state.time, state.name, 0);
            const int program = state.id;
            // The second action sits in the speed-up slot but here opens the confirmation for
            // cancelling the course.
            block->ChangesGoToButton([open] { open(false); },
                                     [self, program] {
                                         if (self) self->Close();
                                         ProgressPanel::Links::Get().OpenConfirmCancelLearn(program);
                                     });
            break;
        }
        case Kind::Available:
            block->StartState();
            block->ChangesGoToPreviewButton([open] { open(true); }, state.name);
            break;
        // Kinds without a case of their own show the lock, with the name and level lines where
        // there is something to put in them.
        default:
            block->ChangesBlockState(state.name, state.level);
            break;
    }
    return true;
}

// Follows the same steps as ShowEducation, but the running and the available state share one
// action, which leads to the skill itself.
bool ProgressPanelContent::ShowSkill(const ProgressBlockState& state) {
    ProgressUIModel* block = _skillBlock.get();
    if (!block || state.kind == Kind::Nothing) return false;
    block->AllCloseElements();
    const lp::Ref<ProgressPanelContent> self = this;
    const int id = state.id;
    const int category = state.categoryId;
    auto go = [self, id, category] {
        if (self) self->GoToSkill(id, category);
    };
    switch (state.kind) {
        case Kind::Running: {
            block->ProgressInfoBlockState();
            block->ChangesProgressStruct(state.fill, state.time, state.name, state.price);
            // Copied so that the modal asks for the very price written on the button in this pass.
            const int price = state.price;
            block->ChangesGoToButton(go, [self, id, price] {
                if (self) self->SpeedUpSkill(id, price);
            });
            break;
        }
        case Kind::Available:
            block->StartState();
            block->ChangesGoToPreviewButton(go, state.name);
            break;
        default:
            block->ChangesBlockState(state.name, state.level);
            break;
    }
    return true;
}

// Has no early exit for Kind::Nothing: that kind reaches the default branch and shows as closed,
// so this card stays in place when the other two hide.
void ProgressPanelContent::ShowMasterClass(const ProgressBlockState& state) {
    ProgressUIModel* block = _mClassBlock.get();
    if (!block) return;
    block->AllCloseElements();
    const lp::Ref<ProgressPanelContent> self = this;
    const lp::Ref<IFooterActivityBlock> footer = _footerActivityBlock;
    const int id = state.id;
    auto open = [self, footer, id](bool guide) {
        if (self) self->Close();
        if (footer) footer->OpenParentHomeScenePanel();
        auto& links = ProgressPanel::Links::Get();
        // The search target is set before the master class opens, and just for one that is
        // available; a running one opens directly.
        if (guide) links.ChangesFindMClass(id);
        links.OpenMasterClass(id, false);
    };
    switch (state.kind) {
        case Kind::Running: {
            block->ProgressInfoBlockState();
            // With an empty name the call is skipped, and the bar and texts keep what they last
            // showed.
            if (!state.name.empty())
                block->ChangesProgressStruct(state.fill, state.time, state.name, state.price);
            const auto& fast = ProgressPanel::Links::Get().MasterClassFastLearned;
            std::function<void()> speedUp;
            // Speeding up depends on a hook that may not be set. Without it speedUp stays empty,
            // and ChangesGoToButton takes that as the sign to hide the button.
            if (fast) {
                const int price = state.price;
                speedUp = [self, id, price] {
                    if (self) self->Close();
                    ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal(
                        [id] {
                            // The hook is read again on confirmation, because it may have been
                            // cleared or replaced while the modal was open.
                            if (const auto& learn = ProgressPanel::Links::Get().MasterClassFastLearned)
                                learn(id);
                        },
                        price);
                };
            }
            // Has to follow ProgressInfoBlockState, which turns the speed-up button on; in the
            // other order a button without an action would reappear.
            block->ChangesGoToButton([open] { open(false); }, speedUp);
            break;
        }
        case Kind::Available:
            block->StartState();
            block->ChangesGoToPreviewButton([open] { open(true); }, state.name);
            break;
        // The button here leads to the skill that has to be learned first, not to the master
        // class.
        case Kind::WaitingSkill: {
            const int skill = state.skillId;
            const int category = state.categoryId;
            block->ChangesBlockStateMasterClass(
                [self, skill, category] {
                    if (self) self->GoToSkill(skill, category);
                },
                state.name, state.skillName);
            break;
        }
        default:
            block->ChangesBlockState(state.name, state.level);
            break;
    }
}
