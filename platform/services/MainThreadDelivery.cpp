#include "platform/services/MainThreadDelivery.h"

#include <mutex>
#include <vector>

namespace lp {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;

}  // namespace

void DeliverOnMainThread(std::function<void()> fn) {
  std::lock_guard lock(g_mutex);
  g_pending.push_back(std::move(fn));
}

}  // namespace lp
