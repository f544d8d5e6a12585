#pragma once
// The boot's preload (Main::GetNoGettingDataUser): starts the server loaders of the kinds of user
// data that were never loaded from the server, without waiting for them, and starts the player
// when the saved scene needs it at once.

void PreloadUserData();
