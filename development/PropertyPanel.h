// The property sheet of the home screen and the home-screen pictures of the active items.
//
// The sheet lists one division at a time on two tabs, transport ("chattels") and real estate
// ("realty"), as cards sorted by the level that opens them, with prices, bonuses, the level line
// and the buy, sell and select buttons. The registered panel is the route by which the loaders
// and the cards ask for the home-screen pictures to be refreshed.
#pragma once

#include <string>
#include <vector>

#include "core/AssetsActive.h"
#include "core/HomePanelRegistry.h"
#include "core/OpenPopupAnimation.h"
#include "core/models/PropertyModel.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Whatever shows the player's active property.
class ICheckedActiveProperty {
 public:
    virtual ~ICheckedActiveProperty() = default;
    virtual void CheckedActiveProperty() = 0;
};

// The house, ground-transport and air-transport pictures on the home screen.
class PropertyInActiveObject : public lp::Component, public ICheckedActiveProperty {
 public:
    static inline const std::string kFolder = "HomeScene/Property/HomeScene/";

    lp::Ref<lp::Image> _house;
    lp::Ref<lp::Image> _groundTransport;
    lp::Ref<lp::Image> _airTransport;

    // Shows the active items once the catalogue is in; until then one routine on the shared host
    // waits for it (a later request only changes which pictures it fills).
    void CheckedActiveProperty() override;
    // The refresh itself: the first active item of each division in the owned order; a division
    // without one hides its pictures. Pictures already gone are passed over.
    void ShowActiveProperty() const;

 private:
    static lp::Routine WaitForCatalogue();
    static inline lp::Ref<PropertyInActiveObject> _target;
    static inline lp::RoutineHandle _pending;
};

class TabsControl : public lp::Component {
 public:
    static constexpr lp::Color kActive = lp::Color::FromRgb(0x3C7BE0);
    static constexpr lp::Color kDefault = lp::Color::FromRgb(0x59627A);

    lp::Ref<lp::Image> _transportTab;
    lp::Ref<lp::Image> _propertyTab;
    lp::Ref<lp::GameObject> _transportContent;
    lp::Ref<lp::GameObject> _propertyContent;

    void OpenTabTransport();
    void OpenTabProperty();

 private:
    void Show(bool transport);
};

// The parts of one card.
class PropertyTemplate : public lp::Component {
 public:
    lp::Ref<lp::Image> Icon;
    lp::Ref<lp::Text> TitleText;
    lp::Ref<AssetsActive> AssetsBlock;
    lp::Ref<lp::GameObject> LevelBlock;
    lp::Ref<lp::Button> BuyBtn;
    lp::Ref<lp::Button> SelectedBtn;
    lp::Ref<lp::Button> SellBtn;
    lp::Ref<lp::GameObject> OffBuyBtn;
    lp::Ref<lp::GameObject> SelectedElement;
    lp::Ref<lp::Text> LevelProgress;
    lp::Ref<lp::GameObject> FullLevelProgressImage;
    lp::Ref<lp::GameObject> RedCircle;
    lp::Ref<lp::Image> SelectedBgTemplate;
};

class PropertyConfirmPrice;

// The buttons of one card: buy, sell (through the confirmation) and select. Once a second the buy
// and sell buttons are usable exactly while the server is reachable and no purchase or sale of
// the item runs, and the no-connection overlays show while it is not reachable.
class PropertyButton : public lp::Component {
 public:
    int _propertyId = 0;
    lp::Ref<PropertyTemplate> _card;
    lp::Ref<PropertyConfirmPrice> _confirm;
    lp::Ref<lp::GameObject> _buyNoConnect;
    lp::Ref<lp::GameObject> _sellNoConnect;

    void Start() override;
    void FixedUpdate() override;
    void UpdateButtons();

    void BuyButton();
    void SellBtn();
    void SelectedButton();

    // The activation attempt under the use rule (the skill panel uses it too): the item becomes
    // the active one of its division, or the snackbar says why it cannot be used.
    static bool SelectedPropertyInNotClass(int propertyId);

 private:
    double _clock = -1.0;
};

// The sale confirmation popup.
class PropertyConfirmPrice : public lp::Component {
 public:
    lp::Ref<OpenPopupAnimation> _popup;
    lp::Ref<lp::Text> _nameText;
    int _propertyId = 0;

    void PriceProperty(int propertyId);
    void ConfirmPriceProperty();
    void CLosePanel();
};

class OpenPropertyPanel : public lp::Component, public ICheckedActiveProperty {
 public:
    static inline const std::string kCardPrefix = "Property_";
    static inline const std::string kTransport = "chattels";
    static inline const std::string kRealty = "realty";
    static inline const std::string kFolder = "HomeScene/Property/PropertyScene/";
    static inline const std::string kGreenRect = "HomeScene/EducationPanel/GreenRect";
    static inline const std::string kRedRect = "HomeScene/EducationPanel/RedRect";
    static inline const std::string kStartRedTag = "<color=#e5484d>";
    static inline const std::string kEndRedTag = "</color>";
    static constexpr lp::Color kCardBackground = lp::Color::FromRgb(0x2B3342);
    static constexpr lp::Color kCardActive = lp::Color::FromRgb(0x2E5B3E);

    // The registered panel; empty once it is destroyed.
    static inline lp::Ref<OpenPropertyPanel> Instance;
    // Registers the panel (an older live one is destroyed) with its pictures as refresh target.
    static void InitializationProperty(OpenPropertyPanel* panel);
    // Through the registered panel; nothing without one.
    static void RefreshPictures();
    static void UpdateRegisteredPanel();
    static void UpdateButtonsOfRegisteredPanel();

    lp::Ref<lp::GameObject> _transportContent;
    lp::Ref<lp::GameObject> _realtyContent;
    lp::Ref<TabsControl> _tabs;
    lp::Ref<PropertyConfirmPrice> _confirm;
    lp::Ref<PropertyInActiveObject> _pictures;
    std::string _shownDivision;
    bool _refreshPending = false;
    std::vector<lp::Ref<lp::GameObject>> _cards;

    // Each showing of the sheet: the visit, a pending refresh, the transport tab.
    void OnEnable() override;
    void CheckedActiveProperty() override;
    void OpenTabTransport();
    void OpenTabProperty();
    void UpdateUIPanel();
    void CreateTemplate(const std::string& acronym);
    void UpdateButtons();

 private:
    void OpenTab(const std::string& acronym);
    lp::GameObject* MakeCard(lp::GameObject* content, const PropertyModel::Data& row);
    void AddLogicButton(PropertyTemplate& card, const PropertyModel::Data& row) const;
    void ChangesStateButton(PropertyTemplate& card, const PropertyModel::Data& row) const;
    void AddAssetsPlayer(PropertyTemplate& card, const PropertyModel::Data& row) const;
    void ChangesLevelBlock(PropertyTemplate& card, const PropertyModel::Data& row) const;
};

// The level rule of the cards.
bool CheckPropertyIsOpenLevel(const PropertyModel::Data& row);
// The sale amount a card shows and the server books: the single-precision product of the selling
// coefficient and the money price, rounded to a whole number.
long long PropertySaleAmount(float coefficient, int priceMoney);

// Fills the home screen's "PropertyPanel" shell, and puts the catalogue loader, the activation
// resend and the home-screen pictures on the home scene.
void BuildPropertyPanel(const HomePanelContext& context);
