/*
 * Each post ends in exactly one queued callback, whether the server was reached or not, so callers
 * see failures and successes by the same path.
 */
#include "server/InProcessTransport.h"

#include "platform/services/MainThreadDelivery.h"
#include "server/GameServer.h"

namespace lpserver {

void InProcessTransport::Post(const std::string& url, const lp::Form& form, lp::HttpCallback done) {
    lp::HttpResponse response;
    if (!reachable_ || url.empty()) {
        response.result = lp::HttpResult::ConnectionError;
    } else {
        // Through the wire form, so the server parses exactly what a socket would bring it.
        Reply reply = server_.HandleBody(form.Encode());
        response.httpStatus = reply.httpStatus;
        // Tested only after HandleBody has run, so whatever the request changed on the server
        // stays changed although the caller sees a failure.
        if (answersLost_) {
            response.httpStatus = 0;
            response.result = lp::HttpResult::ConnectionError;
        } else if (reply.httpStatus >= 200 && reply.httpStatus < 300) {
            response.result = lp::HttpResult::Success;
            response.body = std::move(reply.body);
        } else {
            response.result = lp::HttpResult::ProtocolError;
        }
    }
    // The lambda is mutable because moving out of its captures needs them non-const.
    lp::DeliverOnMainThread(
        [done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); });
}

}  // namespace lpserver
