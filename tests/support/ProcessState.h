#pragma once
// The game's process-wide state (directories, instances, load marks and flags) put back as a
// fresh process has it, so that each test starts as the game's program would. The game itself
// resets what an account exit resets (a new life, a login, a wipe); this adds what only a new
// process starts without: the catalogues, the server's address and connection, the settings
// read once, the formatting culture, the advert's pending reward, and the links between the
// features as before the game connects them (a test's own entries gone). Every test world
// (GameHarness, KitWorld) calls it when it starts and when it ends; the log goes to stderr again
// afterwards, as in a new program.

namespace lp::testing {

void ResetProcessState();

// The catalogues and tables a fresh process has not loaded yet, and the loaders' marks (a part of
// ResetProcessState): also for a test whose cases each fill their own rows.
void ResetCatalogues();

// For a test world of its own: the process put back when it is made and when it is gone, around
// the members declared after it (an engine, say), as the harnesses do around theirs.
class ProcessStateScope {
 public:
    ProcessStateScope() { ResetProcessState(); }
    ~ProcessStateScope() { ResetProcessState(); }
    ProcessStateScope(const ProcessStateScope&) = delete;
    ProcessStateScope& operator=(const ProcessStateScope&) = delete;
};

}  // namespace lp::testing
