/*
 * Opens and closes the self-development popup and holds the default calls into the education and
 * master-class features. Closing goes through the shared routine host when there is one, and hides
 * the panel at once when there is none.
 */
#include "player/ProgressPanel.h"

#include "core/FeatureLinks.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

ProgressPanel::Links& ProgressPanel::Links::Get() {
    // The values fill the fields of Links by position, so their order must match the declaration.
    static Links links{
        [] { return static_cast<const ResponseEductionModel::Data*>(nullptr); },
        [](const std::string&, bool) {
            lp::Log::Info("ProgressPanel: the education screen is not in this build");
        },
        [](int) { lp::Log::Info("ProgressPanel: the education cancel is not in this build"); },
        [](int, bool) { lp::Log::Info("MasterClassPanel is not in this build"); },
        {},
        {},
        [](int) {},
    };
    return links;
}

void ProgressPanel::OpenPanel() {
    if (_popup) _popup->OpenPopupDefault();
    gameObject()->SetActive(true);
    FeatureLinks::Get().Viziting("scene_button_self-development", false);
}

void ProgressPanel::ClosePanel() {
    if (_popup) _popup->Close(kCloseFade);
    // The panel may be destroyed before the delayed hide runs.
    lp::Ref<ProgressPanel> self(this);
    auto hide = [self] {
        if (!self) return;
        // The hide comes 0.1 s into a 0.5 s fade, so the alpha is set to 0 outright.
        if (self->_popup && self->_popup->_canvasGroup) self->_popup->_canvasGroup->SetAlpha(0);
        self->gameObject()->SetActive(false);
    };
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
        host->InvokeAfter(kHideDelay, hide);
    } else {
        hide();
    }
}
