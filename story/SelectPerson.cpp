/*
 * Builds the carousel on the first physics tick that finds catalogue entries; after that Next and
 * Previous move through it. The elements and their appearance ids sit in two parallel lists, and
 * the current index picks from both. A move closes the old element, opens the new one, saves the
 * choice and then updates the arrows. The choice is written to the saved preferences and to the
 * player object together, so both name the same appearance.
 */
#include "story/SelectPerson.h"

#include "core/CreateUI.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "story/LoadAppearancesData.h"
#include "story/StoryUi.h"

void SelectPerson::Start() {
    const int stored = PlayerPrefsSafe::GetInt("AppearanceId");
    // Zero or a negative id counts as no choice, so a new player starts with appearance 1.
    _userAppearanceId = stored > 0 ? stored : 1;
    if (_classLoadAppearancesData) AppearancesData = _classLoadAppearancesData->AppearancesData;
}

void SelectPerson::FixedUpdate() {
    if (_isInit || !AppearancesData || AppearancesData->Empty()) return;
    // Set before the build, so a missing template is logged once and not again on each tick.
    _isInit = true;
    Init();
}

void SelectPerson::Init() {
    lp::GameObject* personTemplate = gameObject()->Find(TEMPLATE_NAME);
    if (personTemplate == nullptr) {
        lp::Log::Error("SelectPerson: no template " + TEMPLATE_NAME);
        return;
    }
    personTemplate->SetActive(true);
    std::optional<int> chosen;
    for (const auto& [id, entry] : *AppearancesData) {
        if (entry.free != 1) continue;
        lp::GameObject* element = CreateUI::CreatingElement(personTemplate, 0, 0, 0, gameObject());
        element->SetName(entry.image_name);
        if (lp::GameObject* photo = element->Find("Photo")) {
            storyui::ShowPicture(photo->GetComponent<lp::Image>(), PHOTO_PATH + entry.image_name);
        }
        if (lp::GameObject* icon = element->Find("Logo/ImageIcon")) {
            storyui::ShowPicture(icon->GetComponent<lp::Image>(), ICON_PATH + entry.icon_name);
        }
        // The list size before the append is the position this element will take. With ids 3, 5
        // and 7 of which 5 is not free, a stored 7 gives position 1.
        if (!chosen && entry.appearance_id == _userAppearanceId)
            chosen = static_cast<int>(_imagesPerson.size());
        _imagesPerson.emplace_back(element);
        _appearanceIds.push_back(entry.appearance_id);
    }
    personTemplate->SetActive(false);
    if (_imagesPerson.empty()) return;
    // A stored choice that is no longer offered falls back to the first element, so that one
    // appearance is always shown and stored.
    _index = chosen.value_or(0);
    for (int p = 0; p < static_cast<int>(_imagesPerson.size()); ++p) Show(p, p == _index);
    StoreShown();
    if (_rigthArrow) _rigthArrow->SetActive(_index < static_cast<int>(_imagesPerson.size()) - 1);
    if (_leftArrow) _leftArrow->SetActive(_index > 0);
}

void SelectPerson::Next() {
    // The cast to int matters for an empty list: 0 - 1 gives -1 and the move is refused, where an
    // unsigned size would wrap to a huge number.
    if (_index >= static_cast<int>(_imagesPerson.size()) - 1) return;
    Show(_index, false);
    ++_index;
    Show(_index, true);
    StoreShown();
    HideRigthArrow();
}

void SelectPerson::Previous() {
    if (_index <= 0) return;
    Show(_index, false);
    --_index;
    Show(_index, true);
    StoreShown();
    HideLeftArrow();
}

void SelectPerson::SaveSelectedAppearance(int appearanceId, const std::string& imageName) {
    PlayerPrefsSafe::SetInt("AppearanceId", appearanceId);
    PlayerPrefsSafe::SetString("CharacterImageName", imageName);
    Player::Instance().AppearanceId = appearanceId;
    Player::Instance().CharacterImageName = imageName;
}

// Called after a step forward: the index is then at least 1, so the left arrow can be shown
// without a check. Of three elements, reaching index 2 hides the right arrow.
void SelectPerson::HideRigthArrow() {
    if (_rigthArrow) _rigthArrow->SetActive(_index < static_cast<int>(_imagesPerson.size()) - 1);
    if (_leftArrow) _leftArrow->SetActive(true);
}

void SelectPerson::HideLeftArrow() {
    if (_leftArrow) _leftArrow->SetActive(_index > 0);
    if (_rigthArrow) _rigthArrow->SetActive(true);
}

// Explicit opening and closing: a toggle would open an element that was never shown.
void SelectPerson::Show(int index, bool shown) {
    const auto& element = _imagesPerson.at(static_cast<std::size_t>(index));
    if (!element) return;
    if (auto* popup = element->GetComponent<OpenPopupAnimation>()) {
        if (shown)
            popup->Open(OpenPopupAnimation::kDefaultIn);
        else
            popup->Close(OpenPopupAnimation::kDefaultOut);
    }
}

void SelectPerson::StoreShown() {
    const auto index = static_cast<std::size_t>(_index);
    const AppearancesModel::Data* entry = AppearancesData->Find(_appearanceIds.at(index));
    if (entry != nullptr) SaveSelectedAppearance(entry->appearance_id, entry->image_name);
}
