#pragma once
// Puts the life story's parts into the links of the layers below it (the life-end flag that
// stops the economy); the composition root calls it at start. The story's scenes are registered
// with the scene table (StoryScenes.h, HomeScene.h).

void RegisterStory();
