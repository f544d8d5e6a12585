#pragma once
// How the services hand results back to the main thread (the engine's main-thread queue).

#include <functional>

namespace lp {

// Thread-safe; fn runs on the main thread at the start of a later frame.
void DeliverOnMainThread(std::function<void()> fn);

}  // namespace lp
