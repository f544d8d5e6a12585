// The bottom-sheet popups that say a resource is missing: free time (with a text for a job and
// one for the rest), IQ, diamonds and money. Each closes the progress panel and reports its screen.
#pragma once

#include "core/IFooterActivityBlock.h"
#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LinkPopupNoPlayerResource : public lp::Component {
 public:
    static constexpr const char* kTexts = "MessagePanels";

    // The registered popups: a new copy replaces (and destroys) the one before; a destroyed copy
    // clears the registration only while it is the registered one.
    static inline lp::Ref<LinkPopupNoPlayerResource> Instance;

    lp::Ref<lp::GameObject> NotEnoughTimePopupWindow;
    lp::Ref<SliderPanel> NotEnoughTimePopupWindowSl;
    lp::Ref<lp::GameObject> MainNotEnoughIqPopupWindow;
    lp::Ref<SliderPanel> NotEnoughIqPopupWindow;
    lp::Ref<lp::GameObject> MainNotEnoughDiamondsPopupWindow;
    lp::Ref<SliderPanel> NotEnoughDiamondsPopupWindow;
    lp::Ref<lp::GameObject> MainNotEnoughMoneyPopupWindow;
    lp::Ref<SliderPanel> NotEnoughMoneyPopupWindow;
    lp::Ref<LocalizeStringEvent> _descriptionNotEnoughTime;
    lp::Ref<IFooterActivityBlock> _allOpenBtn;

    void Awake() override;
    void OnDestroy() override;

    void OpenNotEnoughTimePopupWindow(bool isWorkNotEnough);
    void OpenNotEnoughIQPopupWindow();
    void OpenNotEnoughDiamondsPopupWindow();
    void OpenNotEnoughMoneyPopupWindow();

 private:
    void CloseProgressPanel();
    void ShowHomePanels();
    static void Open(const lp::Ref<lp::GameObject>& window, const lp::Ref<SliderPanel>& sheet,
                     const char* visit);
};
