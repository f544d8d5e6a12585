/*
 * Answers posted forms from scripts instead of a network. Post logs the form, picks its response
 * at once, and then either parks it in the held queue or passes it to Deliver, which wraps it in a
 * functor run on the main thread. ReleaseHeld sends parked responses down the same path. Since the
 * response is fixed at Post, scripts changed later affect later requests only. The in-flight count
 * is shared with the waiting functors, rising in Post and falling just before the callback.
 */
#include "platform/services/RecordingTransport.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "platform/services/MainThreadDelivery.h"
#include "platform/time/Time.h"

namespace lp {
namespace {

HttpResponse Ok(std::string body) { return {HttpResult::Success, 200, std::move(body)}; }

// Declared ahead because the constructor takes its address; the body stands further down.
double DefaultPlayClock();

}  // namespace

RecordingTransport::RecordingTransport()
    : playClock_(&DefaultPlayClock), inFlight_(std::make_shared<int>(0)) {}

RecordingTransport::~RecordingTransport() = default;

// Answer, Fail and Respond write the same standing slot, so the last call wins; their Once forms
// queue up and leave it alone.
void RecordingTransport::Answer(const std::string& method, std::string body) {
    scripts_[method].standing = Ok(std::move(body));
}

void RecordingTransport::AnswerOnce(const std::string& method, std::string body) {
    scripts_[method].once.push_back(Ok(std::move(body)));
}

void RecordingTransport::Fail(const std::string& method, HttpResult result, long httpStatus) {
    scripts_[method].standing = HttpResponse{result, httpStatus, {}};
}

void RecordingTransport::FailOnce(const std::string& method, HttpResult result, long httpStatus) {
    scripts_[method].once.push_back(HttpResponse{result, httpStatus, {}});
}

void RecordingTransport::Respond(const std::string& method, HttpResponse response) {
    scripts_[method].standing = std::move(response);
}

void RecordingTransport::RespondOnce(const std::string& method, HttpResponse response) {
    scripts_[method].once.push_back(std::move(response));
}

void RecordingTransport::Delay(const std::string& method, double seconds) { delays_[method] = seconds; }

void RecordingTransport::Hold(const std::string& method) {
    // With "*" held, IsHeld is already true and a single method is not added, so Unhold("*") then
    // frees that method too.
    if (!IsHeld(method)) holds_.push_back(method);
}

// Stops holding later requests only; answers already parked stay until ReleaseHeld.
void RecordingTransport::Unhold(const std::string& method) { std::erase(holds_, method); }

bool RecordingTransport::IsHeld(const std::string& method) const {
    return std::find(holds_.begin(), holds_.end(), method) != holds_.end() ||
           std::find(holds_.begin(), holds_.end(), "*") != holds_.end();
}

double RecordingTransport::DelayFor(const std::string& method) const {
    if (auto it = delays_.find(method); it != delays_.end()) return it->second;
    if (auto it = delays_.find("*"); it != delays_.end()) return it->second;
    return 0.0;
}

// The order is responder, one-time answers, standing answer, then the unscripted one with a
// warning. With AnswerOnce a and b and Answer c, four requests get a, b, c, c.
HttpResponse RecordingTransport::AnswerFor(const Sent& sent) {
    if (responder_) {
        if (auto answer = responder_(sent)) return *answer;
    }
    auto it = scripts_.find(sent.method());
    if (it != scripts_.end()) {
        Script& script = it->second;
        if (!script.once.empty()) {
            HttpResponse answer = std::move(script.once.front());
            script.once.pop_front();
            return answer;
        }
        if (script.standing) return *script.standing;
    }
    Log::Warning("RecordingTransport: no answer scripted for \"" + sent.method() + "\"");
    return unscripted_;
}

void RecordingTransport::Post(const std::string& url, const Form& form, HttpCallback done) {
    sent_.push_back({url, form});
    const Sent& sent = sent_.back();
    HttpResponse response = AnswerFor(sent);
    // A failure arrives without a body, even when Respond scripted one.
    if (response.result != HttpResult::Success) response.body.clear();
    ++*inFlight_;
    if (IsHeld(sent.method())) {
        held_.push_back({sent.method(), std::move(response), std::move(done)});
        return;
    }
    Deliver(std::move(response), std::move(done), DelayFor(sent.method()));
}

int RecordingTransport::ReleaseHeld(const std::string& method) {
    int released = 0;
    std::deque<Held> keep;
    for (auto& entry : held_) {
        if (method.empty() || entry.method == method) {
            // The delay starts at release, not at Post: a method delayed by 2 seconds and released
            // at 10 is due at 12.
            Deliver(std::move(entry.response), std::move(entry.done), DelayFor(entry.method));
            ++released;
        } else {
            keep.push_back(std::move(entry));
        }
    }
    held_ = std::move(keep);
    return released;
}

namespace {

// Re-posts itself each frame until the play clock reaches the due time.
struct DelayedAnswer {
    // A copy taken at delivery, so a later SetPlayClock does not move answers already on their
    // way.
    std::function<double()> clock;
    double due;
    HttpResponse response;
    HttpCallback done;
    // Weak, so an answer that outlives the transport skips the count but still runs its callback.
    std::weak_ptr<int> inFlight;

    void operator()() {
        // The small tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0 and
        // would otherwise miss a due time of 1.0 by a frame.
        if (clock() + 1e-9 < due) {
            DeliverOnMainThread(std::move(*this));
            return;
        }
        // Counted down before the callback, which therefore no longer sees its own request in
        // flight.
        if (auto counter = inFlight.lock()) --*counter;
        if (done) done(std::move(response));
    }
};

double DefaultPlayClock() { return Time::time(); }

}  // namespace

void RecordingTransport::Deliver(HttpResponse response, HttpCallback done, double delay) {
    // Like the real transport, an answer slower than the time-out is a ConnectionError at it.
    if (delay > kTimeoutSeconds) {
        response = HttpResponse{HttpResult::ConnectionError, 0, {}};
        delay = kTimeoutSeconds;
    }
    // Without a delay the due time is 0, which a clock at or above zero has already reached when
    // the functor first runs.
    const double due = delay > 0 ? playClock_() + delay : 0.0;
    DeliverOnMainThread(DelayedAnswer{playClock_, due, std::move(response), std::move(done), inFlight_});
}

std::vector<RecordingTransport::Sent> RecordingTransport::SentFor(const std::string& method) const {
    std::vector<Sent> matching;
    for (const auto& sent : sent_) {
        if (sent.method() == method) matching.push_back(sent);
    }
    return matching;
}

int RecordingTransport::CountFor(const std::string& method) const {
    return static_cast<int>(
        std::count_if(sent_.begin(), sent_.end(), [&](const Sent& sent) { return sent.method() == method; }));
}

}  // namespace lp
