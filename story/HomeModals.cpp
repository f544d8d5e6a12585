/*
 * Builds the canvas of modals that lies over the home screen: the health alert, the
 * missing-resource popups, the diamond confirmation and the help modal. BuildHomeModals resets one
 * shared HomeModals record and fills it through the builders, and HomeModals::Current hands out
 * the same record. LinkHomeModals then completes the shop links, which need the home scene's
 * parts, so it has to run after the build. Button handlers capture Refs instead of raw pointers
 * and test them, since a click can come long after building.
 */
#include "story/HomeModals.h"

#include <functional>
#include <string>

#include "core/AudioSource.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "player/AccessCovers.h"
#include "player/OpenShop.h"
#include "story/CloseHelpModal.h"
#include "story/ControllerCritActivePlayer.h"
#include "story/HomeLayout.h"
#include "story/HomeModalsUi.h"
#include "story/LinkPopupNoPlayerResource.h"
#include "story/OffDiamondsConfirmModal.h"
#include "story/OpenIQPanel.h"
#include "story/StoryUi.h"

namespace {

// Above the tutorial layer, whose canvases sort at 21 and 23, so a popup opened during the
// tutorial isn't covered by it.
constexpr int kSortingOrder = 30;
constexpr const char* kTexts = LinkPopupNoPlayerResource::kTexts;

// Created on the first call and kept until the program ends. Rebuilding overwrites the contents,
// not the object, so references to the record stay valid but see the new modals.
HomeModals& Modals() {
    static HomeModals modals;
    return modals;
}

// A full-screen overlay of the alert: a picture that tints the screen's edges, never touchable.
lp::Image* Overlay(const std::string& name, lp::GameObject* parent, const std::string& picture) {
    // Starts inactive, and its picture takes no touches, so the home screen below stays usable
    // while the tint is shown.
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Stretch();
    auto* image = object->AddComponent<lp::Image>();
    image->SetRaycastTarget(false);
    storyui::ShowPicture(image, picture);
    object->SetActive(false);
    return image;
}

ControllerCritActivePlayer* BuildAlert(lp::GameObject* canvas) {
    lp::GameObject* object = lp::GameObject::Create("CritActivePlayer", canvas);
    object->AddComponent<lp::RectTransform>()->Stretch();
    auto* alert = object->AddComponent<ControllerCritActivePlayer>();
    alert->RedImage = Overlay("RedImage", object, "HomeModals/Alert/red");
    alert->GreenImage = Overlay("GreenImage", object, "HomeModals/Alert/green");
    // Both colours are white and differ in alpha alone, 0.85 and 0, so going from one to the other
    // fades the picture without changing its tint.
    alert->StartColor = lp::Color{1, 1, 1, 0.85f};
    alert->EndColor = lp::Color{1, 1, 1, 0};
    // The sound source is on the alert's own object, which stays active, and not on an overlay
    // that gets hidden.
    alert->HealingMusic = object->AddComponent<AudioSource>();

    lp::Image* sparkles =
        storyui::Image("HealthParticle", object, {0.5f, 0.62f}, {360, 360}, lp::Color::white());
    sparkles->SetRaycastTarget(false);
    storyui::ShowPicture(sparkles, "HomeModals/Alert/sparkles");
    alert->_addHealthParticle = sparkles->gameObject()->AddComponent<lp::ParticleSystem>();
    sparkles->gameObject()->SetActive(false);
    return alert;
}

// The confirm button calls ClickOkBtn; the cross and the cancel button share one close handler.
// The footer is handed over as an interface, so this builder needs nothing else of it.
OffDiamondsConfirmModal* BuildDiamondConfirmation(lp::GameObject* canvas,
                                                  lp::Ref<IFooterActivityBlock> footer) {
    lp::GameObject* root = modalsui::ModalRoot("OffDiamondsConfirmModal", canvas);
    auto* modal = root->AddComponent<OffDiamondsConfirmModal>();
    // ModalRoot has to supply this component, as nothing here adds it; the help modal relies on
    // the same.
    modal->_popup = root->GetComponent<OpenPopupAnimation>();
    modal->_closeSelfDevelop = footer;
    lp::GameObject* card =
        storyui::Image("Card", root, {0.5f, 0.5f}, {900, 660}, modalsui::kCard)->gameObject();
    modalsui::Picture("Icon", card, {0.5f, 1.0f}, {150, 150}, "HomeModals/Confirm/diamond", {0, -120});
    LocalizeStringEvent* title = uikit::LocalizedText("Title", card, {0.5f, 0.55f}, {820, 200}, "HomeScene",
                                                      "confirm_diamonds_title", 46);
    // Registers the variable that the title's text uses, with 0 as a placeholder until the modal
    // is given a real price.
    title->AddIntVariable("price", 0);
    modal->_locText = title;

    lp::Ref<OffDiamondsConfirmModal> self = modal;
    auto close = [self] {
        if (self) self->CloseOffDiamondsConfirmModal();
    };
    modal->_okBtn =
        uikit::LocalizedButton("OkBtn", card, {0.72f, 0.14f}, {360, 130}, kTexts, "confirm_ok", [self] {
            if (self) self->ClickOkBtn();
        })->GetComponent<lp::Button>();
    lp::GameObject* cancel = uikit::LocalizedButton("CancelBtn", card, {0.28f, 0.14f}, {360, 130}, kTexts,
                                                    "confirm_cancel", close, storyui::kSecondButton);
    lp::GameObject* cross = modalsui::CloseCross(card, close);
    // Both ways of backing out are listed, so the modal can treat them alike.
    modal->_closeBtn = {cross->GetComponent<lp::Button>(), cancel->GetComponent<lp::Button>()};
    return modal;
}

// One missing-resource popup: a sheet with a picture, a title, a text and its buttons.
struct MissingPopup {
    // These are for use while building. The raw pointers aren't kept in handlers; those take Refs
    // to the sheet and panel instead.
    HomePanelShell shell;
    LocalizeStringEvent* description = nullptr;
    lp::GameObject* buttons = nullptr;
};

// The resource name is part of the picture path and the title key: "iq" gives
// "HomeModals/NotEnough/iq" and "not_enough_iq_title". The description key is passed whole, so it
// doesn't have to follow that pattern.
MissingPopup MissingResourcePopup(lp::GameObject* canvas, const std::string& name,
                                  const std::string& resource, const std::string& descriptionKey) {
    MissingPopup popup;
    popup.shell = MakeHomePanelShell(canvas, name);
    lp::GameObject* list = popup.shell.list.get();
    lp::GameObject* body = storyui::Rect("Body", list, {0.5f, 1.0f}, {1000, 760});
    modalsui::Picture("Icon", body, {0.5f, 1.0f}, {220, 220}, "HomeModals/NotEnough/" + resource, {0, -130});
    uikit::LocalizedText("Title", body, {0.5f, 1.0f}, {960, 100}, kTexts, "not_enough_" + resource + "_title",
                         54, storyui::kLightText, {0, -300})
        ->GetComponent<lp::Text>()
        ->SetBold(true);
    popup.description = uikit::LocalizedText("Description", body, {0.5f, 1.0f}, {940, 200}, kTexts,
                                             descriptionKey, 40, storyui::kMutedText, {0, -440});
    popup.buttons = storyui::Rect("Buttons", body, {0.5f, 0.0f}, {1000, 150}, {0, 90});

    lp::Ref<SliderPanel> sheet = popup.shell.sheet;
    lp::Ref<lp::GameObject> window = popup.shell.panel;
    // A closed popup leaves nothing over the home screen.
    sheet->EndCloseLogic.AddListener([window] {
        if (window) window->SetActive(false);
    });
    // Later code finds this button by the name "OkBtn" to move it aside for a second one, so the
    // name must not change alone.
    uikit::LocalizedButton("OkBtn", popup.buttons, {0.5f, 0.5f}, {420, 130}, kTexts, "ok", [sheet] {
        if (sheet) sheet->ClosePanel();
    });
    return popup;
}

// The way to more money or diamonds: the shop's tab, beside the OK button.
void ShopButton(const MissingPopup& popup, OpenShop* links, bool money) {
    // OK moves from the middle to -230 and the shop button goes to 230. At 420 wide they span -440
    // to -20 and 20 to 440, which leaves a gap of 40 and fits the row of 1000.
    popup.buttons->Find("OkBtn")->GetComponent<lp::RectTransform>()->SetAnchoredPosition({-230, 0});
    lp::Ref<OpenShop> shop = links;
    lp::Ref<SliderPanel> sheet = popup.shell.sheet;
    lp::GameObject* button = uikit::LocalizedButton(
        "ToShopBtn", popup.buttons, {0.5f, 0.5f}, {420, 130}, kTexts, "to_shop",
        [shop, sheet, money] {
            // The popup closes before the shop opens, so it doesn't stay above the shop, and it
            // closes even when there is no shop link to follow.
            if (sheet) sheet->ClosePanel();
            if (!shop) return;
            if (money)
                shop->OpenMoneyPanel();
            else
                shop->OpenDiamondsPanel();
        },
        storyui::kMoney);
    button->GetComponent<lp::RectTransform>()->SetAnchoredPosition({230, 0});
}

// The popups and the shop links live under one holder. OpenShop has to be created before the
// diamonds and money popups, because their buttons capture it; the IQ popup uses OpenIQPanel
// instead.
LinkPopupNoPlayerResource* BuildMissingResourcePopups(lp::GameObject* canvas,
                                                      lp::Ref<IFooterActivityBlock> footer) {
    lp::GameObject* holder = lp::GameObject::Create("LinkPopupNoPlayerResource", canvas);
    holder->AddComponent<lp::RectTransform>()->Stretch();
    auto* popups = holder->AddComponent<LinkPopupNoPlayerResource>();
    popups->_allOpenBtn = footer;

    MissingPopup time =
        MissingResourcePopup(holder, "NotEnoughTimePopupWindow", "free_time", "not_enough_free_time_desc");
    popups->NotEnoughTimePopupWindow = time.shell.panel;
    popups->NotEnoughTimePopupWindowSl = time.shell.sheet;
    // Of the four descriptions this is the one kept, so the time popup's text can be changed
    // later.
    popups->_descriptionNotEnoughTime = time.description;

    MissingPopup iq = MissingResourcePopup(holder, "MainNotEnoughIqPopupWindow", "iq", "not_enough_iq_desc");
    popups->MainNotEnoughIqPopupWindow = iq.shell.panel;
    popups->NotEnoughIqPopupWindow = iq.shell.sheet;
    // The way to more IQ: the IQ test, beside the OK button.
    iq.buttons->Find("OkBtn")->GetComponent<lp::RectTransform>()->SetAnchoredPosition({-230, 0});
    // The click handler is empty on purpose: OpenIQPanel receives this button, the sheet and the
    // footer below and takes care of the opening.
    lp::GameObject* toTest = uikit::LocalizedButton(
        "ToIqTestBtn", iq.buttons, {0.5f, 0.5f}, {420, 130}, kTexts, "not_enough_iq_button", [] {},
        storyui::kMoney);
    toTest->GetComponent<lp::RectTransform>()->SetAnchoredPosition({230, 0});
    // The IQ test opens at its level: the popup's way to it is locked as the home screen's is.
    accesscovers::Add(toTest, "scene_iq_test");
    auto* opener = toTest->AddComponent<OpenIQPanel>();
    opener->_iQButton = toTest->GetComponent<lp::Button>();
    opener->_currentPanel = iq.shell.sheet;
    opener->_footerActivityBlock = footer;

    lp::GameObject* shop = lp::GameObject::Create("OpenShop", holder);
    auto* shopLinks = shop->AddComponent<OpenShop>();
    shopLinks->_footerActivityBlock = footer;
    // Written straight into the shared record, so the record must be reset before this builder
    // runs and not after it.
    Modals().openShop = shopLinks;

    MissingPopup diamonds = MissingResourcePopup(holder, "MainNotEnoughDiamondsPopupWindow", "diamonds",
                                                 "not_enough_diamonds_desc");
    popups->MainNotEnoughDiamondsPopupWindow = diamonds.shell.panel;
    popups->NotEnoughDiamondsPopupWindow = diamonds.shell.sheet;
    ShopButton(diamonds, shopLinks, false);

    MissingPopup money =
        MissingResourcePopup(holder, "MainNotEnoughMoneyPopupWindow", "money", "not_enough_money_desc");
    popups->MainNotEnoughMoneyPopupWindow = money.shell.panel;
    popups->NotEnoughMoneyPopupWindow = money.shell.sheet;
    ShopButton(money, shopLinks, true);
    return popups;
}

// Makes one reusable modal: the title and text are kept in the record so that openers can fill
// them for the topic at hand.
void BuildHelpModal(lp::GameObject* canvas, HomeModals& modals) {
    lp::GameObject* root = modalsui::ModalRoot("HelpModal", canvas);
    auto* popup = root->GetComponent<OpenPopupAnimation>();
    modals.helpModal = popup;
    lp::GameObject* card =
        storyui::Image("Card", root, {0.5f, 0.5f}, {920, 1100}, modalsui::kCard)->gameObject();
    modals.helpLabel = uikit::LocalizedText("Title", card, {0.5f, 1.0f}, {760, 120}, "", "", 50,
                                            storyui::kLightText, {0, -90});
    // The body scrolls: its content as tall as the text, in one column as wide as the content.
    lp::GameObject* scroll = storyui::Rect("Scroll", card, {0.5f, 0.5f}, {840, 760}, {0, -40});
    scroll->AddComponent<lp::RectMask2D>();
    lp::GameObject* content = storyui::Rect("Content", scroll, {0.5f, 1.0f}, {840, 760});
    auto* contentRect = content->GetComponent<lp::RectTransform>();
    // With the pivot at the top the content grows downwards when its height changes. With a
    // centred pivot it would also grow up, past the top of the scroll area.
    contentRect->SetPivot({0.5f, 1.0f});
    auto* column = content->AddComponent<lp::GridLayoutGroup>();
    column->cellSize = {840, 760};
    column->constraintCount = 1;
    // Keeps the column's cell as wide as the content on each physics tick; the cell size set above
    // is the starting value.
    content->AddComponent<HSResizeChildrenContent>();
    auto* scrollRect = scroll->AddComponent<lp::ScrollRect>();
    scrollRect->content = contentRect;
    scrollRect->horizontal = false;
    modals.helpText =
        uikit::LocalizedText("Text", content, {0.5f, 1.0f}, {840, 760}, "", "", 38, storyui::kMutedText);
    // Sits on the root and refers to both rects, so it needs no place in the scroll. The content
    // hangs from a single anchor point, so the anchored span it subtracts is 0 and the content
    // gets exactly the text's height.
    auto* fit = root->AddComponent<DinamicScroll>();
    fit->_txtRT = modals.helpText->GetComponent<lp::RectTransform>();
    fit->_contentRT = contentRect;

    // The modal is always there (it fades): its openers report the visits.
    auto* visits = root->AddComponent<RegVizitSceneHelp>();
    visits->_isNotUsing = true;
    modals.helpVisits = visits;
    auto* closer = root->AddComponent<CloseHelpModal>();
    // The cross goes through CloseHelpModal and not directly to the popup animation, so closing
    // has one entry point.
    modalsui::CloseCross(card, [ref = lp::Ref<CloseHelpModal>(closer)] {
        if (ref) ref->CloseModal();
    });
}

}  // namespace

// Before the first BuildHomeModals the record's members are still unset, so callers have to check
// what they take from it.
const HomeModals& HomeModals::Current() { return Modals(); }

// Does nothing if the modals haven't been built. When the scene has no shop panel, the button
// events are still linked and the currency switch stays as it was.
void LinkHomeModals(const HomeSceneParts& parts) {
    OpenShop* shop = Modals().openShop.get();
    if (shop == nullptr) return;
    shop->_openShop = parts.buttonEvents;
    if (lp::GameObject* panel = parts.Shell(HomePanelNames::ShopPanel).panel.get())
        shop->_shopSwitchingCurrency = panel->GetComponentInChildren<ShopSwitchingCurrency>(true);
}

// Call this before LinkHomeModals, which needs the OpenShop made here. The returned reference is
// the shared record itself, not a snapshot.
const HomeModals& BuildHomeModals(lp::Ref<IFooterActivityBlock> footer) {
    lp::GameObject* canvas = storyui::Canvas("HomeModals", lp::Color::clear(), true);
    // The canvas stays over the home screen even with no modal open, so its clear background must
    // let touches through.
    canvas->Find("Background")->GetComponent<lp::Image>()->SetRaycastTarget(false);
    auto* component = canvas->GetComponent<lp::Canvas>();
    component->SetOverrideSorting(true);
    component->SetSortingOrder(kSortingOrder);

    HomeModals& modals = Modals();
    // Clears what an earlier build left, so no member points at old modals. It has to come before
    // the builders, since one of them stores openShop in this same record.
    modals = HomeModals{};
    // Built first, so the alert's tint lies beneath the popups and modals added to the canvas
    // after it.
    modals.alert = BuildAlert(canvas);
    modals.missingResource = BuildMissingResourcePopups(canvas, footer);
    modals.diamondConfirmation = BuildDiamondConfirmation(canvas, footer);
    BuildHelpModal(canvas, modals);
    return modals;
}
