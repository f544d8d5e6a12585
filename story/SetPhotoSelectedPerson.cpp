/*
 * Shows the portrait and its "_icon" variant, taking the image name from the player object first
 * and the saved preferences second; with neither set, both pictures stay as they are.
 */
#include "story/SetPhotoSelectedPerson.h"

#include <string>

#include "core/PlayerPrefsSafe.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "story/StoryUi.h"

void SetPhotoSelectedPerson::Start() {
    std::string name = Player::Instance().CharacterImageName;
    if (name.empty()) name = PlayerPrefsSafe::GetString("CharacterImageName");
    if (name.empty()) return;
    storyui::ShowPicture(GetComponent<lp::Image>(), PHOTO_PATH + name);
    storyui::ShowPicture(_characterIconInPanel.get(), PHOTO_PATH + name + "_icon");
}
