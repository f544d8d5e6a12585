#include "story/StoryRegistration.h"

#include "player/PlayerLinks.h"
#include "story/CheckMoveSceneGameOver.h"

void RegisterStory() {
    PlayerLinks::Get().IsDead = [] { return CheckMoveSceneGameOver::IsDead; };
}
