/*
 * Opens and closes the details under a task row. A press goes to ControlChildrenRow, which closes
 * other open rows and then toggles its own; both directions use ShowHideRows for the rows below
 * and MoveDetails for the block itself. The open and close methods leave IsOpen alone, so whoever
 * calls them has to keep it in step.
 */
#include "goals/TPControlChildrenRow.h"

#include "goals/TPLoadTasks.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace {

lp::CanvasGroup* Group(lp::GameObject* object) {
    if (object == nullptr) return nullptr;
    auto* group = object->GetComponent<lp::CanvasGroup>();
    return group ? group : object->AddComponent<lp::CanvasGroup>();
}

void SetShown(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// 0 stands for a name without a row number, and ShowHideRows does nothing for it.
int TPControlChildrenRow::RowNumber() const {
    lp::GameObject* row = _detailBlock ? _detailBlock->parent() : gameObject()->parent();
    return row ? TPLoadTasks::RowNumber(row->name()).value_or(0) : 0;
}

void TPControlChildrenRow::ControlChildrenRow() {
    const int n = RowNumber();
    // Other rows close before this one opens, because the two may share rows below: with row 4
    // open and row 3 pressed, closing 4 fades in 5 and 6, and opening 3 then fades out 4 and 5.
    if (lp::GameObject* parent = _contentParent.get()) {
        for (lp::GameObject* row : parent->children()) {
            auto m = TPLoadTasks::RowNumber(row->name());
            if (!m || *m == n || *m == TPLoadTasks::kSpacerRow) continue;
            lp::GameObject* button = row->Find("BtnRow");
            auto* other = button ? button->GetComponent<TPControlChildrenRow>() : nullptr;
            if (other == nullptr || !other->IsOpen) continue;
            other->CloseChildrenRow();
            other->IsOpen = false;
        }
    }
    if (IsOpen) {
        CloseChildrenRow();
    } else {
        OpenChildrenRow();
    }
    IsOpen = !IsOpen;
}

void TPControlChildrenRow::OpenChildrenRow() {
    ShowHideRows("Close");
    SetShown(_downArrow, false);
    SetShown(_upArrow, true);
    SetShown(_detailBlock, true);
    MoveDetails(-kShift, 0.6f, 1.0f, 0.8f);
}

void TPControlChildrenRow::CloseChildrenRow() {
    ShowHideRows("Open");
    SetShown(_downArrow, true);
    SetShown(_upArrow, false);
    MoveDetails(kShift, 0.4f, 0.0f, 0.5f);
}

void TPControlChildrenRow::FastCloseChildrenRow() { ShowHideRows("Open"); }

void TPControlChildrenRow::MoveDetails(float shift, float moveSeconds, float alpha, float fadeSeconds) {
    lp::GameObject* details = _detailBlock.get();
    lp::GameObject* row = details ? details->parent() : nullptr;
    if (row == nullptr) return;
    // The target is measured from the row, not from the block's present place, so repeated moves
    // do not add up: for a row at y 2.0, opening aims at 1.32 and closing at 2.68.
    lp::Tweens::MoveY(details, row->transform().position().y + shift, moveSeconds);
    if (lp::CanvasGroup* group = Group(details)) lp::Tweens::Fade(group, alpha, fadeSeconds);
}

void TPControlChildrenRow::ShowHideRows(const std::string& kind) {
    lp::GameObject* parent = _contentParent.get();
    const int n = RowNumber();
    if (parent == nullptr || n <= 0) return;
    // Near the end of the list one or both rows may be missing; Group then returns null and they
    // are skipped.
    for (int m : {n + 1, n + 2}) {
        lp::GameObject* row = parent->Find(TPLoadTasks::kRowPrefix + std::to_string(m));
        lp::CanvasGroup* group = Group(row);
        if (group == nullptr) continue;
        if (kind == "Close") {
            lp::Tweens::Fade(group, 0.0f, 0.5f);
        } else {
            lp::Tweens::Fade(group, 1.0f, 1.0f);
        }
    }
}
