// The buttons of a property card and the activation attempt they share with the skill panel.
#include <string>

#include "core/ResourcePopupLinks.h"
#include "core/Server.h"
#include "development/PropertyActivation.h"
#include "development/PropertyFindUsing.h"
#include "development/PropertyPanel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/PropertyDirectory.h"

// Settles the buttons on the first frame rather than leaving that to the first timed check.
void PropertyButton::Start() { UpdateButtons(); }

void PropertyButton::FixedUpdate() {
    // Once a second of play; a card made late starts from now rather than catching up.
    const double now = lp::Time::time();
    // A negative _clock means no check has run yet, so the first call passes. Afterwards the next
    // check counts from the last one: a check at 11.02 allows the next from 12.02.
    if (_clock >= 0 && now < _clock + 1.0) return;
    _clock = now;
    UpdateButtons();
}

void PropertyButton::UpdateButtons() {
    const bool connected = Server::Instance().IsConnectToServer;
    // A trade under way disables both buttons without showing the covers, which depend on the
    // connection alone.
    const bool usable = connected && !PropertyTrade::IsBusy(_propertyId);
    if (PropertyTemplate* card = _card.get()) {
        if (card->BuyBtn) card->BuyBtn->SetInteractable(usable);
        if (card->SellBtn) card->SellBtn->SetInteractable(usable);
    }
    for (const auto& cover : {_buyNoConnect, _sellNoConnect})
        if (cover) cover->SetActive(!connected);
}

void PropertyButton::BuyButton() {
    const auto* row = PropertyDirectory::Instance().PropertyData.Find(_propertyId);
    if (row == nullptr || PropertyTrade::IsBusy(_propertyId)) return;
    // The confirmation may outlive this card, since a panel refresh destroys it, so the callback
    // takes the id by value and neither this nor row.
    const int id = _propertyId;
    // Diamonds come first: an item with both prices goes through the diamond confirmation. With
    // both at zero the tap does nothing.
    if (row->price_diamonds != 0) {
        // The confirmation refuses with the missing-diamonds popup itself.
        ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal([id] { lp::Spawn(PropertyTrade::Buy(id)); },
                                                              static_cast<int>(row->price_diamonds));
    } else if (row->price_money != 0) {
        lp::Spawn(PropertyTrade::Buy(id));
    }
}

void PropertyButton::SellBtn() {
    if (PropertyConfirmPrice* confirm = _confirm.get()) confirm->PriceProperty(_propertyId);
}

void PropertyButton::SelectedButton() {
    if (!SelectedPropertyInNotClass(_propertyId)) return;
    // Rebuilds the cards, this one included, so what follows must not touch members;
    // RefreshPictures is static.
    OpenPropertyPanel::UpdateRegisteredPanel();
    OpenPropertyPanel::RefreshPictures();
}

bool PropertyButton::SelectedPropertyInNotClass(int propertyId) {
    const auto* row = PropertyDirectory::Instance().PropertyData.Find(propertyId);
    if (row == nullptr) {
        lp::Log::Error("Property: item " + std::to_string(propertyId) + " is not in the catalogue");
        return false;
    }
    // A refusal returns before any ownership state has changed.
    const CheckSelectedData verdict = PropertyFindUsing::CheckActiveSkill(*row);
    if (!verdict.IsSelected) {
        ShowPropertyError(verdict.IdError == 1 ? "you_need_skill_to_using_property"
                                               : "you_can_change_property_because");
        lp::Log::Info("Property: item " + std::to_string(propertyId) + " cannot be used (" +
                      std::to_string(verdict.IdError) + ")");
        return false;
    }
    // Must precede the picture refresh, which reads the active flags this call sets.
    SetActiveProperty::SelectedElement(propertyId);
    OpenPropertyPanel::RefreshPictures();
    return true;
}
