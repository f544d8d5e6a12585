/*
 * A balance of zero or below counts as bankruptcy; a positive one shows the death picture.
 */
#include "story/FirstSceneEndGame.h"

#include "platform/scene/GameObject.h"
#include "player/PlayerAssetManagement.h"

void FirstSceneEndGame::ChangesIconFirstScene() {
    const bool bankrupt = PlayerAssetManagement::Instance().PlayerMoney <= 0;
    if (_bankruptImage) _bankruptImage->SetActive(bankrupt);
    if (_deadImage) _deadImage->SetActive(!bankrupt);
}
