#pragma once
// Puts the player's parts into core's links (the client-side data records, the guest retry of
// the connection watch) and registers the home panels it builds (the shop, the menu); the
// composition root calls it at start.

void RegisterPlayer();
