// The details toggle of a task row (its "BtnRow" button): opens the row's reward details and
// fades the next two rows out while they show, closing every other row's details first.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class TPControlChildrenRow : public lp::Component {
 public:
    static constexpr float kShift = 0.68f;

    lp::Ref<lp::GameObject> _contentParent;
    lp::Ref<lp::GameObject> _detailBlock;
    lp::Ref<lp::GameObject> _downArrow;
    lp::Ref<lp::GameObject> _upArrow;
    bool IsOpen = false;

    void ControlChildrenRow();
    void OpenChildrenRow();
    void CloseChildrenRow();
    // Brings the next rows back at once, as before the row goes.
    void FastCloseChildrenRow();
    // "Close" fades the next two rows out; any other kind fades them back in.
    void ShowHideRows(const std::string& kind);

 private:
    int RowNumber() const;
    void MoveDetails(float shift, float moveSeconds, float alpha, float fadeSeconds);
};
