/*
 * Asks for a server fetch only when the entry is not a repeated one and AssetsData() is false.
 */
#include "player/InitializationPlayer.h"

#include "core/GetPlayerDataFromServer.h"
#include "player/Player.h"

void InitializationPlayer::Awake() { InitPlayer(); }

void InitializationPlayer::InitPlayer() {
    GetPlayerDataFromServer flags;
    Player::Instance().InitPlayer(flags.RepeatedEntryUser() ? false : !flags.AssetsData());
}
