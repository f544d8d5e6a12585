/*
 * Builds the property sheet of the home panel, its cards and sale confirmation, and the
 * home-screen pictures of the active items. BuildPropertyPanel creates and wires the objects, then
 * registers the panel as the one Instance that the static refresh calls go through. Opening a tab
 * runs OpenTab, CreateTemplate and MakeCard, which draw the cards afresh from the catalogue and
 * the owned items in PropertyDirectory, so a change of ownership shows after a rebuild. Taps on a
 * card go to its PropertyButton, and a sale passes through PropertyConfirmPrice before
 * PropertyTrade gets it. The pictures wait until LoadProperty reports the catalogue loaded.
 */
#include "development/PropertyPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/GameSettings.h"
#include "core/LocalizationConst.h"
#include "core/ReturnTostartPosition.h"
#include "core/SelectLanguage.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "development/LoadProperty.h"
#include "development/PropertyActivation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerAssetManagement.h"
#include "player/PropertyDirectory.h"

namespace {

constexpr const char* kTable = "PropertyPanel";
constexpr lp::Vector2 kTop{0.5f, 1.0f};
constexpr lp::Vector2 kCentre{0.5f, 0.5f};
constexpr float kCardWidth = 960;
constexpr float kCardHeight = 330;
// The buy button holds its caption, the price's icon and the price side by side.
constexpr float kBuyWidth = 400;
const lp::Color kCover = lp::Color::FromRgb(0x12161E, 0.8f);

// An empty reference is skipped, so callers can pass parts that were not built.
void SetShown(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// For a component the whole object carrying it is switched, so hiding BuyBtn also hides its
// caption, prices and cover. A reference to a GameObject still picks the plain overload above,
// because a non-template match wins.
template <class T>
void SetShown(const lp::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void Picture(lp::Image* image, const std::string& path) {
    if (image == nullptr) return;
    if (uikit::ShowPicture(image, path)) {
        // Undoes the clear tint that an earlier missing picture may have left; the home-screen
        // images are reused from one item to the next.
        image->SetColor(lp::Color::white());
        return;
    }
    // A name without a picture gives an empty image, not a blank box.
    image->SetSprite("");
    image->SetColor(lp::Color::clear());
}

std::string LocalizedName(const PropertyModel::Data& row) {
    return SelectLanguage::GetLocText(row.property_name_ru, row.property_name_en, row.property_name_pt);
}

// A null root, a path that is not found and an object without a Text all give null, so callers
// need a single test.
lp::Text* TextAt(lp::GameObject* root, const std::string& path) {
    lp::GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<lp::Text>() : nullptr;
}

// The price blocks of the buy button and of the level lock: "BlockIcon/MoneyBlock/Value" and
// "BlockIcon/DiamondsBlock/Value"; x is the blocks' centre on the button.
void PriceBlocks(lp::GameObject* parent, float x) {
    lp::GameObject* blocks = uikit::Rect("BlockIcon", parent, kCentre, {260, 80}, {x, 0});
    const struct {
        const char* name;
        const char* icon;
    } kinds[] = {{"MoneyBlock", "AssetsActive/Money"}, {"DiamondsBlock", "HomeScene/Assets/diamonds"}};
    // Both blocks share one spot and start hidden; AddLogicButton turns on a block when the item
    // has a price in that currency. It finds them by these names, so a rename here must be made
    // there too.
    for (const auto& kind : kinds) {
        lp::GameObject* block = uikit::Rect(kind.name, blocks, kCentre, {260, 80});
        Picture(uikit::Picture("Icon", block, {0, 0.5f}, {56, 56}, {30, 0}), kind.icon);
        uikit::Text("Value", block, kCentre, {190, 80}, "", 34, uikit::kLightText, {30, 0});
        block->SetActive(false);
    }
}

// The cost block's cell of a marker image.
lp::GameObject* CellOf(const lp::Image* image) { return image ? image->gameObject()->parent() : nullptr; }

// Makes a cover of the button's own size, hidden at first. The card's PropertyButton keeps the
// returned object and shows it while the server is not connected.
lp::GameObject* NoConnect(lp::GameObject* button, lp::Vector2 size) {
    lp::GameObject* cover = uikit::Image("NoConnect", button, kCentre, size, kCover)->gameObject();
    uikit::LocalizedText("Text", cover, kCentre, size, kTable, "no_connection", 28);
    cover->SetActive(false);
    return cover;
}

}  // namespace

// ---- Helpers ----

bool CheckPropertyIsOpenLevel(const PropertyModel::Data& row) {
    // Reaching the level is enough: an item that opens at 5 is open to a player of level 5.
    return PlayerAssetManagement::Instance().PlayerLevel >= row.opens_character_level;
}

long long PropertySaleAmount(float coefficient, int priceMoney) {
    const float amount = coefficient * static_cast<float>(priceMoney);
    // Filters out NaN, infinity and negative products before the rounding, because llround has no
    // defined result for a non-finite value. Such input gives 0.
    if (!std::isfinite(amount) || amount < 0.0f) return 0;
    // Halves round away from zero: 0.5 of 2001 is 1000.5 and gives 1001.
    return std::llround(amount);
}

// ---- Home-screen pictures ----

void PropertyInActiveObject::CheckedActiveProperty() {
    // Set before the test for a running wait, so a call made during the wait still records its
    // target for the routine to draw on.
    _target = this;
    // One wait is enough; repeated calls while the catalogue loads do not start more routines.
    if (_pending.running()) return;
    if (LoadProperty::IsLoadProperty) {
        ShowActiveProperty();
        return;
    }
    // The wait runs on the shared host, or as a process routine when there is no host, and not on
    // this component.
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
        _pending = host->StartRoutine(WaitForCatalogue());
    else
        _pending = lp::ProcessRoutines::Start(WaitForCatalogue());
}

// Looks at the load flag every half second, so a catalogue ready after 1.2 seconds is drawn at
// about 1.5. The target is read after the wait, and an empty one ends the routine without drawing.
lp::Routine PropertyInActiveObject::WaitForCatalogue() {
    while (!LoadProperty::IsLoadProperty) co_await lp::WaitForSeconds(0.5);
    if (PropertyInActiveObject* target = _target.get()) target->ShowActiveProperty();
}

// Walks the owned items and fills two slots, transport and house, with the first active item found
// for each. The two flags record which slots are taken; a slot still free at the end has its
// pictures hidden, which is how a sold item leaves the home screen.
void PropertyInActiveObject::ShowActiveProperty() const {
    const auto& directory = PropertyDirectory::Instance();
    bool transport = false;
    bool house = false;
    for (const auto& [id, owned] : directory.UserProperty) {
        if (owned.active != 1) continue;
        const auto* row = directory.PropertyData.Find(id);
        if (row == nullptr) {
            lp::Log::Error("PropertyInActiveObject: owned item " + std::to_string(id) +
                           " is not in the catalogue");
            // The flags stay untouched here, so a later active item can still fill the slot.
            continue;
        }
        const std::string path = kFolder + row->property_icon_name;
        // Division 1 is the transport slot and every other division falls into the house slot.
        if (row->property_division_id == 1) {
            if (transport) continue;
            transport = true;
            // Types 5 and 6 use the air image, the other types the ground one. The image not
            // chosen is hidden, so switching from a type 5 item to a type 2 item does not leave
            // both on screen.
            const bool air = row->property_type_id == 5 || row->property_type_id == 6;
            const lp::Ref<lp::Image>& shown = air ? _airTransport : _groundTransport;
            SetShown(air ? _groundTransport : _airTransport, false);
            SetShown(shown, true);
            Picture(shown.get(), path);
        } else {
            if (house) continue;
            house = true;
            SetShown(_house, true);
            Picture(_house.get(), path);
        }
    }
    if (!transport) {
        SetShown(_groundTransport, false);
        SetShown(_airTransport, false);
    }
    if (!house) SetShown(_house, false);
}

// ---- Tabs ----

void TabsControl::OpenTabTransport() { Show(true); }
void TabsControl::OpenTabProperty() { Show(false); }

// Switches both lists and both tab colours together, so one division shows at a time. It does not
// create cards; OpenPropertyPanel::OpenTab does that after calling here.
void TabsControl::Show(bool transport) {
    SetShown(_transportContent, transport);
    SetShown(_propertyContent, !transport);
    if (_transportTab) _transportTab->SetColor(transport ? kActive : kDefault);
    if (_propertyTab) _propertyTab->SetColor(transport ? kDefault : kActive);
}

// ---- The sale confirmation ----

void PropertyConfirmPrice::PriceProperty(int propertyId) {
    const auto* row = PropertyDirectory::Instance().PropertyData.Find(propertyId);
    // An unknown id leaves the popup closed and the remembered id unchanged.
    if (row == nullptr) return;
    // The cards share this one popup, so the id is kept here until the player confirms.
    _propertyId = propertyId;
    if (_nameText) _nameText->SetText(LocalizedName(*row));
    if (_popup) _popup->Open(1.0f);
}

void PropertyConfirmPrice::ConfirmPriceProperty() {
    // The sale is started with the id passed by value and the popup closes without waiting for the
    // answer. Until the trade ends, PropertyTrade::IsBusy keeps the card's buttons disabled.
    lp::Spawn(PropertyTrade::Sell(_propertyId));
    CLosePanel();
}

void PropertyConfirmPrice::CLosePanel() {
    if (_popup) _popup->Close(0.5f);
}

// ---- The panel ----

void OpenPropertyPanel::InitializationProperty(OpenPropertyPanel* panel) {
    // At most one panel is registered. An older one is destroyed together with its object, while
    // registering the same panel again destroys nothing.
    if (OpenPropertyPanel* older = Instance.get(); older && older != panel) lp::Destroy(older->gameObject());
    Instance = panel;
}

// This and the two static calls below do nothing when no panel is registered, so trade and
// activation code can call them without knowing whether the sheet exists.
void OpenPropertyPanel::RefreshPictures() {
    if (OpenPropertyPanel* panel = Instance.get()) panel->CheckedActiveProperty();
}

void OpenPropertyPanel::UpdateRegisteredPanel() {
    if (OpenPropertyPanel* panel = Instance.get()) panel->UpdateUIPanel();
}

void OpenPropertyPanel::UpdateButtonsOfRegisteredPanel() {
    if (OpenPropertyPanel* panel = Instance.get()) panel->UpdateButtons();
}

void OpenPropertyPanel::OnEnable() {
    FeatureLinks::Get().Viziting("scene_property", true);
    // Without this, showing the sheet again on the transport tab would return early in OpenTab and
    // keep the old cards.
    _refreshPending = true;
    OpenTabTransport();
}

void OpenPropertyPanel::CheckedActiveProperty() {
    if (PropertyInActiveObject* pictures = _pictures.get()) pictures->CheckedActiveProperty();
}

void OpenPropertyPanel::OpenTabTransport() { OpenTab(kTransport); }
void OpenPropertyPanel::OpenTabProperty() { OpenTab(kRealty); }

void OpenPropertyPanel::UpdateUIPanel() {
    _refreshPending = true;
    // Redraws the division the player is looking at. When none has been shown yet, transport is
    // taken.
    OpenTab(_shownDivision == kRealty ? kRealty : kTransport);
}

void OpenPropertyPanel::OpenTab(const std::string& acronym) {
    // A tap on the tab already shown changes nothing unless a refresh is pending.
    if (!_refreshPending && _shownDivision == acronym) return;
    // The list goes back to its start on a change of division. A refresh of the same division
    // skips this, so the player keeps their place after activating an item halfway down.
    if (_shownDivision != acronym) {
        ReturnTostartPosition::Entry(gameObject()->Find(HomePanelShell::kListPath));
        _refreshPending = false;
    }
    if (TabsControl* tabs = _tabs.get())
        acronym == kRealty ? tabs->OpenTabProperty() : tabs->OpenTabTransport();
    _shownDivision = acronym;
    CreateTemplate(acronym);
}

// The light refresh: it updates the enabled state and the covers of the existing cards. A change
// of owner, price or level needs UpdateUIPanel, which makes the cards anew.
void OpenPropertyPanel::UpdateButtons() {
    for (const auto& card : _cards)
        if (card)
            if (auto* buttons = card->GetComponent<PropertyButton>()) buttons->UpdateButtons();
}

void OpenPropertyPanel::CreateTemplate(const std::string& acronym) {
    for (const auto& card : _cards) {
        if (!card) continue;
        // Switched off before being destroyed, so the old card is out of view whenever its object
        // actually goes.
        card->SetActive(false);
        lp::Destroy(card.get());
    }
    _cards.clear();
    // These pointers lead into the catalogue held by PropertyDirectory. They are used up within
    // this call and must not be stored, as a reload could replace the rows.
    std::vector<const PropertyModel::Data*> rows;
    for (const auto& [id, row] : PropertyDirectory::Instance().PropertyData)
        if (row.property_division_acronym == acronym) rows.push_back(&row);
    // The stable sort keeps catalogue order among equal levels: items A, B and C with levels 3, 1
    // and 3 come out as B, A, C.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->opens_character_level < b->opens_character_level;
    });
    // The cards of both divisions go through the single _cards list, emptied above, so the hidden
    // division has no cards until its tab is opened.
    lp::GameObject* content = (acronym == kTransport ? _transportContent : _realtyContent).get();
    if (content == nullptr) return;
    for (const auto* row : rows) _cards.push_back(MakeCard(content, *row));
}

// Builds the full set of parts for any item, with the state-dependent ones mostly hidden, then
// lets the helper methods at the end fill in the values and choose what to show.
lp::GameObject* OpenPropertyPanel::MakeCard(lp::GameObject* content, const PropertyModel::Data& row) {
    lp::Image* background = uikit::Image(kCardPrefix + std::to_string(row.property_id), content, kTop,
                                         {kCardWidth, kCardHeight}, kCardBackground);
    lp::GameObject* object = background->gameObject();
    auto* card = object->AddComponent<PropertyTemplate>();
    card->SelectedBgTemplate = background;
    card->Icon = uikit::Picture("Icon", object, {0, 1}, {200, 200}, {130, -130});
    card->TitleText =
        uikit::Text("TitleText", object, {0, 1}, {600, 60}, "", 38, uikit::kLightText, {560, -50});
    // Wide enough for a rate such as "-0.01/min" on one line, right of the picture.
    card->AssetsBlock = BuildCostBlock(object, {0.62f, 0.62f}, {720, 60}, 26);
    // AddAssetsPlayer fills money, time and health but not this cell, so it would otherwise stay
    // visible and empty.
    if (lp::GameObject* iq = CellOf(card->AssetsBlock->IQImage.get())) iq->SetActive(false);

    lp::GameObject* level = uikit::Rect("LevelBlock", object, {0, 0}, {220, 70}, {130, 50});
    card->LevelBlock = level;
    lp::GameObject* full =
        uikit::Image("FullLevelProgressImage", level, kCentre, {200, 10}, uikit::kMoney, {0, -30})
            ->gameObject();
    card->FullLevelProgressImage = full;
    lp::GameObject* red =
        uikit::Image("RedCircle", level, {0, 0.5f}, {24, 24}, uikit::kErrorText, {-10, 0})->gameObject();
    card->RedCircle = red;
    card->LevelProgress = uikit::Text("LevelProgress", level, kCentre, {200, 50}, "", 30);

    const lp::Ref<PropertyTemplate> cardRef = card;
    auto* buttons = object->AddComponent<PropertyButton>();
    buttons->_propertyId = row.property_id;
    buttons->_card = card;
    buttons->_confirm = _confirm;
    // The click handlers hold this reference and test it before the call, so a tap that arrives
    // after the card has been rebuilt does nothing.
    const lp::Ref<PropertyButton> self = buttons;
    auto call = [self](void (PropertyButton::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };

    // The caption in the button's left part, the price's icon and value after it.
    lp::GameObject* buy =
        uikit::LocalizedButton("BuyBtn", object, {1, 0}, {kBuyWidth, 90}, kTable, "buy",
                               call(&PropertyButton::BuyButton), uikit::kButton, {-20 - kBuyWidth / 2, 60});
    // Offsets count from the button's centre. With a width of 400 the caption is centred at -115
    // and spans -190 to -40; the price blocks, 260 wide and centred at 90, begin at -40, right
    // where it ends.
    buy->Find("Label")->GetComponent<lp::RectTransform>()->Place(kCentre, {150, 90},
                                                                 {-kBuyWidth / 2 + 85, 0});
    buy->Find("Label")->GetComponent<lp::Text>()->SetFontSize(34);
    PriceBlocks(buy, kBuyWidth / 2 - 110);
    buttons->_buyNoConnect = NoConnect(buy, {kBuyWidth, 90});
    card->BuyBtn = buy->GetComponent<lp::Button>();

    // A plain image with no click handler: it stands in for the buy button while the player's
    // level is too low, and still shows the price.
    lp::GameObject* off =
        uikit::Image("OffBuyBtn", object, {1, 0}, {300, 90}, uikit::kSecondButton, {-170, 60})->gameObject();
    PriceBlocks(off, 40);
    card->OffBuyBtn = off;

    lp::GameObject* sell =
        uikit::LocalizedButton("SellBtn", object, {1, 0}, {300, 90}, kTable, "sell",
                               call(&PropertyButton::SellBtn), uikit::kSecondButton, {-170, 60});
    // The caption and the price side by side.
    sell->Find("Label")->GetComponent<lp::RectTransform>()->Place(kCentre, {160, 90}, {-65, 0});
    sell->Find("Label")->GetComponent<lp::Text>()->SetFontSize(34);
    uikit::Text("Value", sell, kCentre, {120, 90}, "", 32, uikit::kMoney, {85, 0});
    buttons->_sellNoConnect = NoConnect(sell, {300, 90});
    card->SellBtn = sell->GetComponent<lp::Button>();
    // Hidden until ChangesStateButton finds that the item is owned.
    sell->SetActive(false);

    lp::GameObject* select =
        uikit::LocalizedButton("SelectedBtn", object, {1, 0}, {260, 90}, kTable, "select",
                               call(&PropertyButton::SelectedButton), uikit::kMoney, {-470, 60});
    card->SelectedBtn = select->GetComponent<lp::Button>();
    select->SetActive(false);

    // Takes the same place as the select button; an owned item shows one or the other.
    lp::GameObject* marker = uikit::Rect("SelectedElement", object, {1, 0}, {260, 90}, {-470, 60});
    Picture(uikit::Picture("Icon", marker, {0, 0.5f}, {60, 60}, {30, 0}), "HomeScene/Property/SelectedMark");
    uikit::LocalizedText("Text", marker, kCentre, {190, 90}, kTable, "active", 26, uikit::kMoney, {35, 0});
    marker->SetActive(false);
    card->SelectedElement = marker;

    Picture(card->Icon.get(), kFolder + row.property_icon_name);
    card->TitleText->SetText(LocalizedName(row));
    AddLogicButton(*card, row);
    ChangesStateButton(*card, row);
    AddAssetsPlayer(*card, row);
    ChangesLevelBlock(*card, row);
    // Has to follow the creation of the buttons and covers, since it works through the references
    // stored above. Without it a new card would ignore a lost connection or a running trade until
    // its next check.
    buttons->UpdateButtons();
    object->SetActive(true);
    return object;
}

void OpenPropertyPanel::AddLogicButton(PropertyTemplate& card, const PropertyModel::Data& row) const {
    // Both holders get the price, because ChangesStateButton decides later which of them is
    // visible. A price of zero leaves its block hidden.
    lp::GameObject* holders[] = {card.BuyBtn ? card.BuyBtn->gameObject() : nullptr, card.OffBuyBtn.get()};
    for (lp::GameObject* holder : holders) {
        if (holder == nullptr) continue;
        if (row.price_money != 0) {
            if (lp::Text* value = TextAt(holder, "BlockIcon/MoneyBlock/Value"))
                value->SetText(ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(row.price_money));
            if (lp::GameObject* block = holder->Find("BlockIcon/MoneyBlock")) block->SetActive(true);
        }
        if (row.price_diamonds != 0) {
            if (lp::Text* value = TextAt(holder, "BlockIcon/DiamondsBlock/Value"))
                value->SetText(ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(row.price_diamonds));
            if (lp::GameObject* block = holder->Find("BlockIcon/DiamondsBlock")) block->SetActive(true);
        }
    }
    // The sale price exists for money items alone. With a coefficient of 0.5, an item bought for
    // 3000 shows 1500.
    if (row.price_money != 0 && card.SellBtn) {
        const float coefficient = GameSettings::Instance()->GetValues().property_selling_coefficient;
        if (lp::Text* value = TextAt(card.SellBtn->gameObject(), "Value"))
            value->SetText(ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(
                static_cast<double>(PropertySaleAmount(coefficient, row.price_money))));
    }
}

// An owned item shows the sell button plus either the select button or the active mark; an item
// not owned shows the buy button or the level lock. The diamond rule has to stay last, because the
// owned branch has just turned the sell button on.
void OpenPropertyPanel::ChangesStateButton(PropertyTemplate& card, const PropertyModel::Data& row) const {
    const auto* owned = PropertyDirectory::Instance().UserProperty.Find(row.property_id);
    if (owned != nullptr) {
        SetShown(card.BuyBtn, false);
        SetShown(card.SellBtn, true);
        SetShown(card.OffBuyBtn, false);
        const bool active = owned->active == 1;
        SetShown(card.SelectedBtn, !active);
        SetShown(card.SelectedElement, active);
        if (card.SelectedBgTemplate)
            card.SelectedBgTemplate->SetColor(active ? kCardActive : kCardBackground);
    } else {
        if (card.SelectedBgTemplate) card.SelectedBgTemplate->SetColor(kCardBackground);
        SetShown(card.SelectedElement, false);
        SetShown(card.SelectedBtn, false);
        SetShown(card.SellBtn, false);
        const bool open = CheckPropertyIsOpenLevel(row);
        SetShown(card.BuyBtn, open);
        SetShown(card.OffBuyBtn, !open);
    }
    // Items bought for diamonds are never sold.
    if (row.price_diamonds != 0) SetShown(card.SellBtn, false);
}

void OpenPropertyPanel::AddAssetsPlayer(PropertyTemplate& card, const PropertyModel::Data& row) const {
    AssetsActive* block = card.AssetsBlock.get();
    if (block == nullptr) return;
    // Zero counts as green here, but its cell is hidden below, so that colour is not seen.
    const auto sprite = [](double value) { return value >= 0 ? kGreenRect : kRedRect; };
    // The entries refer to the block's own references instead of copying them, which is fine as
    // the table does not outlive this call. Money and health are rates and carry the per-minute
    // suffix; free time is a plain amount.
    const struct {
        const lp::Ref<lp::Image>& image;
        const lp::Ref<lp::Text>& text;
        double value;
        std::string label;
    } markers[] = {
        {block->MoneyImage, block->MoneyValue, static_cast<double>(row.bonus_money),
         std::to_string(row.bonus_money) + LocalizationConst::LocMinTime()},
        {block->TimeImage, block->TimeValue, row.bonus_free_time,
         lp::Culture::Current().FormatFloat(row.bonus_free_time)},
        {block->LiveImage, block->LiveValue, row.bonus_health,
         lp::Culture::Current().FormatFloat(row.bonus_health) + LocalizationConst::LocMinTime()},
    };
    for (const auto& marker : markers) {
        // A bonus of zero hides its cell. A money bonus of -5 shows the red marker and "-5" with
        // the suffix.
        const bool shown = marker.value != 0;
        if (marker.image) {
            if (lp::GameObject* cell = CellOf(marker.image.get())) cell->SetActive(shown);
            marker.image->SetSprite(sprite(marker.value));
        }
        if (marker.text) marker.text->SetText(marker.label);
    }
}

// For a player of level 3 and an item that opens at 5, the text is "3 / 5" with the 3 inside the
// red tags, the red circle is on and the full bar is off. From level 5 the tags and the circle go
// and the bar appears.
void OpenPropertyPanel::ChangesLevelBlock(PropertyTemplate& card, const PropertyModel::Data& row) const {
    const bool open = CheckPropertyIsOpenLevel(row);
    SetShown(card.FullLevelProgressImage, open);
    SetShown(card.RedCircle, !open);
    if (card.LevelProgress)
        card.LevelProgress->SetText(
            (open ? "" : kStartRedTag) + std::to_string(PlayerAssetManagement::Instance().PlayerLevel) +
            (open ? "" : kEndRedTag) + " / " + std::to_string(row.opens_character_level));
}

// ---- The builder ----

void BuildPropertyPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panel = context.shell.panel.get();
    // During learning, or without a list or panel, nothing is built, so no loader or resend starts
    // from here either.
    if (list == nullptr || panel == nullptr || context.isLearn) return;

    // The loader, the resend and the pictures live with the home scene, whether the sheet is shown.
    lp::GameObject* always = context.home.homePanels ? context.home.homePanels.get() : panel;
    lp::GameObject* services = lp::GameObject::Create("PropertyServices", always);
    services->AddComponent<LoadProperty>();
    services->AddComponent<UpdateServerInActiveProperty>();

    auto* pictures = services->AddComponent<PropertyInActiveObject>();
    // Without a canvas the picture references stay empty, and the drawing code skips empty
    // references.
    if (lp::GameObject* canvas = context.home.homeCanvas.get()) {
        lp::GameObject* holder =
            uikit::Rect("PropertyPictures", canvas, {0.5f, 0.5f}, {1080, 700}, {0, -250});
        const struct {
            const char* name;
            lp::Vector2 size;
            lp::Vector2 position;
            lp::Ref<lp::Image> PropertyInActiveObject::*field;
        } images[] = {
            {"House", {520, 520}, {-220, 120}, &PropertyInActiveObject::_house},
            {"GroundTransport", {320, 320}, {260, -140}, &PropertyInActiveObject::_groundTransport},
            {"AirTransport", {320, 320}, {260, 200}, &PropertyInActiveObject::_airTransport},
        };
        for (const auto& image : images) {
            lp::Image* picture = uikit::Picture(image.name, holder, kCentre, image.size, image.position);
            // Stays hidden until ShowActiveProperty finds an active item for it.
            picture->gameObject()->SetActive(false);
            pictures->*image.field = picture;
        }
    }

    lp::GameObject* sheet = uikit::Rect("Property", list, kTop, {1000, 200});
    uikit::LocalizedText("Title", sheet, kTop, {900, 70}, kTable, "property_title", 46, uikit::kLightText,
                         {0, -45});
    auto* tabs = sheet->AddComponent<TabsControl>();
    auto* open = panel->AddComponent<OpenPropertyPanel>();
    // The tab handlers test this reference, because the panel can be destroyed when a newer one
    // registers.
    const lp::Ref<OpenPropertyPanel> self = open;
    const struct {
        const char* name;
        const char* key;
        float x;
        lp::Ref<lp::Image> TabsControl::*field;
        void (OpenPropertyPanel::*action)();
    } tabButtons[] = {
        {"TabTransport", "tab_chattels", -230, &TabsControl::_transportTab,
         &OpenPropertyPanel::OpenTabTransport},
        {"TabRealty", "tab_realty", 230, &TabsControl::_propertyTab, &OpenPropertyPanel::OpenTabProperty},
    };
    for (const auto& tab : tabButtons) {
        lp::GameObject* button = uikit::LocalizedButton(tab.name, sheet, kTop, {440, 90}, kTable, tab.key,
                                                        [self, action = tab.action] {
                                                            if (self) (self.get()->*action)();
                                                        },
                                                        TabsControl::kDefault, {tab.x, -150});
        tabs->*tab.field = button->GetComponent<lp::Image>();
    }

    const struct {
        const char* name;
        lp::Ref<lp::GameObject> OpenPropertyPanel::*panelField;
        lp::Ref<lp::GameObject> TabsControl::*tabField;
    } contents[] = {
        {"Transport", &OpenPropertyPanel::_transportContent, &TabsControl::_transportContent},
        {"Realty", &OpenPropertyPanel::_realtyContent, &TabsControl::_propertyContent},
    };
    // Each list object is handed to two owners: the panel puts cards into it and TabsControl shows
    // or hides it. It starts with no height and the column grows to fit its cards.
    for (const auto& entry : contents) {
        lp::GameObject* content = uikit::Rect(entry.name, list, kTop, {kCardWidth, 0});
        auto* column = content->AddComponent<lp::VerticalLayoutGroup>();
        column->spacing = 20;
        column->childAlignment = lp::ChildAlignment::UpperCenter;
        column->fitContent = true;
        open->*entry.panelField = content;
        tabs->*entry.tabField = content;
    }

    // The sale confirmation, over the whole sheet.
    lp::GameObject* popup =
        uikit::Image("PropertyConfirmPrice", context.shell.body ? context.shell.body.get() : panel, kCentre,
                     {1000, 700}, uikit::kPanel)
            ->gameObject();
    // Keep this ahead of the OpenPopupAnimation lookup. If that lookup finds nothing, _popup stays
    // empty and opening or closing the confirmation has no visible effect.
    uikit::MakeModal(popup);
    auto* confirm = popup->AddComponent<PropertyConfirmPrice>();
    confirm->_popup = popup->GetComponent<OpenPopupAnimation>();
    uikit::LocalizedText("Text", popup, kTop, {900, 80}, kTable, "sell_confirm", 40, uikit::kLightText,
                         {0, -120});
    confirm->_nameText = uikit::Text("Name", popup, kTop, {900, 80}, "", 44, uikit::kMoney, {0, -240});
    const lp::Ref<PropertyConfirmPrice> confirmRef = confirm;
    uikit::LocalizedButton("ConfirmButton", popup, kTop, {400, 110}, kTable, "confirm",
                           [confirmRef] {
                               if (confirmRef) confirmRef->ConfirmPriceProperty();
                           },
                           uikit::kButton, {-220, -480});
    uikit::LocalizedButton("CloseButton", popup, kTop, {400, 110}, kTable, "cancel",
                           [confirmRef] {
                               if (confirmRef) confirmRef->CLosePanel();
                           },
                           uikit::kSecondButton, {220, -480});

    open->_tabs = tabs;
    // MakeCard copies this reference into each card, so cards made before it is set could not open
    // the confirmation.
    open->_confirm = confirm;
    open->_pictures = pictures;
    // Registration comes last: from here on the static refresh calls reach this panel and expect
    // its tabs, lists and pictures to be in place.
    OpenPropertyPanel::InitializationProperty(open);
}
