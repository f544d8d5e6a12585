/*
 * Bridges Post's callback to a coroutine: the callback sets a promise, which the task awaits and
 * whose response it returns.
 */
#include "platform/services/Http.h"
#include "platform/time/Promise.h"
#include "platform/time/Task.h"

namespace lp {

Task<HttpResponse> IHttpTransport::PostAsync(std::string url, Form form) {
    Promise<HttpResponse> answer;
    Post(url, form, [answer](HttpResponse response) mutable { answer.Set(std::move(response)); });
    co_return co_await answer;
}

}  // namespace lp
