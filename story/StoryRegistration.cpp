#include "story/StoryRegistration.h"

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "player/PlayerLinks.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/HealingPanelBuilder.h"

void RegisterStory() {
    PlayerLinks::Get().IsDead = [] { return CheckMoveSceneGameOver::IsDead; };
    HomePanelRegistry::Register(HomePanelNames::HealingPanel, BuildHealingPanel);
}
