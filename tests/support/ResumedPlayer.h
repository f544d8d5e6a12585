// A player who already lives on the home scene, as most whole-game tests begin: a guest account
// made on the in-process server with the given assets, the same assets stored on the device, and
// the game started into the home scene with its first requests answered.
#pragma once

#include <string>

#include "tests/support/GameHarness.h"

namespace lp::testing {

struct ResumedPlayer {
    int money = 5000;
    int diamonds = 20;
    float health = 90;
    int freeTime = 24;
    int level = 2;
    int characterId = 0;     // 0: none chosen on either side
    std::string appearance;  // the stored "CharacterImageName"; "" none
};

// Makes the account on the game's server and stores the player on the device; the game must be
// prepared with the in-process server and not started. Returns the account's uid.
std::string SeedResumedPlayer(GameHarness& game, const ResumedPlayer& player);

// Only the device's side: the account's uid, the home scene as the scene to resume, the character
// and appearance when given, and the player's assets.
void StoreResumedPlayer(const std::string& uid, const ResumedPlayer& player);

// Starts the prepared game into the home scene and plays `settleSeconds` (the connection probe
// and the catalogue loads); false (with a test failure) when the scene or the connection does
// not come.
bool EnterHome(GameHarness& game, double settleSeconds = 7);

// Both: prepares the game against the in-process server, seeds the player and enters the home
// scene. Returns the uid, or "" after a test failure.
std::string StartResumedPlayer(GameHarness& game, const ResumedPlayer& player, double settleSeconds = 7);

// A janitor's job (vacancy 4, profession 2, 12 a minute) hired at `hired` on both sides: the
// server's employment record and the device's stored and current employment.
void HireJanitor(GameHarness& game, const std::string& uid, const std::string& hired);

// The server's state of the account's quest: 1 completed, 2 claimed, -1 none.
int ServerQuestState(GameHarness& game, const std::string& uid, int questId);

}  // namespace lp::testing
