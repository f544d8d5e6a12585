/*
 * Shows the portrait at start: a stored name "hero" with _numberScene 2 gives
 * "CharacterThoughtsScene/hero_2", and an empty name leaves the image as it is.
 */
#include "story/CTSSetPhotoPerson.h"

#include <string>

#include "core/PlayerPrefsSafe.h"
#include "platform/ui/Image.h"
#include "story/StoryUi.h"

void CTSSetPhotoPerson::Start() {
    const std::string name = PlayerPrefsSafe::GetString("CharacterImageName");
    if (name.empty()) return;
    storyui::ShowPicture(GetComponent<lp::Image>(),
                         "CharacterThoughtsScene/" + name + "_" + std::to_string(_numberScene));
}
