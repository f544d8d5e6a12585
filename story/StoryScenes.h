#pragma once
// The scenes of the life story: the father's dialogues, the appearance and character choices,
// the hero's thoughts and the end of a life. RegisterStoryScenes registers them all.

void RegisterStoryScenes();

void BuildDialogueWithTheFather_1();
void BuildDialogueWithTheFather_2();
void BuildDialogueWithTheFather_3();
void BuildDialogueWithTheFather_4();
void BuildDialogueWithTheFather_5();
void BuildDialogueWithTheFather_6();
void BuildReincarnationScene_4();
void BuildReincarnationScene_1();
void BuildChoosingTheAppearanceScene();
void BuildCharacterSelectionScene();
void BuildCharacterThoughtsScene_1();
void BuildCharacterThoughtsScene_2();
void BuildCharacterThoughtsScene_3();
