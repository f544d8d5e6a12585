/*
 * Opens the popup that matches a missing resource. Each public method first has the footer close
 * its panels, then passes its window, sheet and visit name to Open. The footer and all windows are
 * optional handles, tested before use.
 */
#include "story/LinkPopupNoPlayerResource.h"

#include "core/FeatureLinks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"

void LinkPopupNoPlayerResource::Awake() {
    if (Instance && Instance != this) lp::Destroy(Instance->gameObject());
    // Set after the Destroy call, so this copy ends up registered whether the older one's
    // OnDestroy runs at once or later.
    Instance = this;
}

void LinkPopupNoPlayerResource::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void LinkPopupNoPlayerResource::OpenNotEnoughTimePopupWindow(bool isWorkNotEnough) {
    CloseProgressPanel();
    ShowHomePanels();
    // The two cases share one window, so the text is set at each opening, before the sheet slides
    // in; otherwise the previous case's text could show.
    if (LocalizeStringEvent* description = _descriptionNotEnoughTime.get()) {
        description->SetEntry(
            kTexts, isWorkNotEnough ? "not_enough_free_time_for_job_desc" : "not_enough_free_time_desc");
    }
    Open(NotEnoughTimePopupWindow, NotEnoughTimePopupWindowSl, "scene_not_enough_free_time");
}

void LinkPopupNoPlayerResource::OpenNotEnoughIQPopupWindow() {
    CloseProgressPanel();
    Open(MainNotEnoughIqPopupWindow, NotEnoughIqPopupWindow, "scene_not_enough_iq");
}

void LinkPopupNoPlayerResource::OpenNotEnoughDiamondsPopupWindow() {
    CloseProgressPanel();
    ShowHomePanels();
    Open(MainNotEnoughDiamondsPopupWindow, NotEnoughDiamondsPopupWindow, "scene_not_enough_diamonds");
}

void LinkPopupNoPlayerResource::OpenNotEnoughMoneyPopupWindow() {
    CloseProgressPanel();
    Open(MainNotEnoughMoneyPopupWindow, NotEnoughMoneyPopupWindow, "scene_not_enough_money");
}

void LinkPopupNoPlayerResource::CloseProgressPanel() {
    if (IFooterActivityBlock* footer = _allOpenBtn.get()) footer->CloseAllPanelOtherScene();
}

void LinkPopupNoPlayerResource::ShowHomePanels() {
    if (IFooterActivityBlock* footer = _allOpenBtn.get()) footer->OpenParentHomeScenePanel();
}

void LinkPopupNoPlayerResource::Open(const lp::Ref<lp::GameObject>& window, const lp::Ref<SliderPanel>& sheet,
                                     const char* visit) {
    // The window is activated before its sheet is told to open. The handles are tested separately,
    // and the visit is reported even when both are empty.
    if (lp::GameObject* object = window.get()) object->SetActive(true);
    if (SliderPanel* slider = sheet.get()) slider->OpenPanel();
    FeatureLinks::Get().Viziting(visit, true);
}
