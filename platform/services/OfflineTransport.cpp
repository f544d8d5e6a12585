/*
 * Answers a request with a connection error through the main-thread queue, so done does not run
 * inside Post.
 */
#include "platform/services/OfflineTransport.h"

#include "platform/services/MainThreadDelivery.h"

namespace lp {

void OfflineTransport::Post(const std::string&, const Form&, HttpCallback done) {
    if (!done) return;
    DeliverOnMainThread([done = std::move(done)] { done(HttpResponse{HttpResult::ConnectionError, 0, {}}); });
}

}  // namespace lp
