/*
 * Opens the profile panel before showing the arrow at the nickname; a reference that is not set
 * skips its step.
 */
#include "goals/OpenProfileChangesCharacterName.h"

#include "player/PPPlayerEvents.h"

void OpenProfileChangesCharacterName::StartMove() {
    if (PPPlayerEvents* profile = _playerProfile.get()) profile->OpenProfilePlayerPanel();
    if (_indexArrow) _indexArrow->SetActive(true);
}

void OpenProfileChangesCharacterName::CloseIndexPlayerName() {
    if (_indexArrow) _indexArrow->SetActive(false);
}
