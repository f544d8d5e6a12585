/*
 * Moves the callback into the queue of MainThread without running it here.
 */
#include "platform/services/MainThreadDelivery.h"

#include "platform/time/MainThread.h"

namespace lp {

void DeliverOnMainThread(std::function<void()> fn) { MainThread::Post(std::move(fn)); }

}  // namespace lp
