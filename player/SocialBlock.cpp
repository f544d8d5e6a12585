/*
 * Opens the group page and completes the subscription quest, and shows the button according to the
 * stored language, read again on each fixed tick.
 */
#include "player/SocialBlock.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerLinks.h"

void SocialBlock::OpenVK() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_link_community_vk();
    CompletedQuestVk();
    if (!_urlGroupVk.empty()) lp::Services::Device().OpenURL(_urlGroupVk);
}

void SocialBlock::CompletedQuestVk() {
    menukit::Show(_indexArrowVkBtn, false);
    PlayerLinks::Get().EndQuestSystemTarget("quest_subscribe_vk");
}

void SocialBlock::FixedUpdate() {
    const std::string language = PlayerPrefsSafe::GetString(LocAcronym);
    // Without a stored language the button keeps its present state.
    if (!language.empty()) menukit::Show(_btnVk, language == "ru");
}
