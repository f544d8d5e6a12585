#pragma once
// The game's process-wide state (directories, instances, load marks and flags) put back as a
// fresh process has it, so that each test starts as the game's program would. The game itself
// resets what an account exit resets (a new life, a login, a wipe); this adds what only a new
// process starts without: the catalogues, the server's address and connection, the settings
// read once. Every test world (GameHarness, KitWorld) calls it when it starts and when it ends;
// the log goes to stderr again afterwards, as in a new program.

namespace lp::testing {

void ResetProcessState();

}  // namespace lp::testing
