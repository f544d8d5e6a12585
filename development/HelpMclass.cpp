/*
 * Finds the target's row by its object name, scrolls to it and shows the arrow on its study
 * button, in one routine with two waits.
 */
#include "development/HelpMclass.h"

#include <string>

#include "core/MoveContentPoint.h"
#include "core/StartCoroutinesConst.h"
#include "development/MasterClassUI.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

namespace {

const std::string kRowPrefix = "MasterClass_";

}  // namespace

void HelpMclass::CheckFindMClass() {
    if (_findMClass == 0) return;
    // The id is passed by value, so clearing the target on disable does not change a routine
    // already under way.
    StartCoroutinesConst::StartOnHost(*this, FindSkill(_findMClass));
}

lp::Routine HelpMclass::FindSkill(int findMClass) {
    lp::Ref<HelpMclass> self = this;
    co_await lp::WaitForSeconds(kFirstWait);
    // The routine runs on another host and can outlive this component, hence the check after the
    // wait.
    if (!self) co_return;
    const std::string name = kRowPrefix + std::to_string(findMClass);
    lp::Ref<MasterClassUI> row;
    if (self->_parentMclassTemplate)
        for (MasterClassUI* each : self->_parentMclassTemplate->GetComponentsInChildren<MasterClassUI>())
            if (each->gameObject()->name() == name) {
                row = each;
                break;
            }
    if (!row) {
        lp::Log::Error("FindMClass in HelpSkill NOT FOUND!");
        co_return;
    }
    if (self->_moveContentPoint) self->_moveContentPoint->MovePosYS<MasterClassUI>(name);
    co_await lp::WaitForSeconds(kScrollWait);
    // The row may have been destroyed during the scroll wait, so it is tested again before its
    // button is used.
    if (!row || !row->StudyBtn) co_return;
    if (lp::GameObject* arrow = row->StudyBtn->gameObject()->Find(IndexArrowImageBlock))
        arrow->SetActive(true);
}
