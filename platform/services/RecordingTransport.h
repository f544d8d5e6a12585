#pragma once
// The transport of tests: answers scripted per "method", delays in play time, failures, held
// answers released by the test, and the log of every form sent. Answers arrive on the main
// thread at the start of a later frame, never inside Post.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/Http.h"

namespace lp {

class RecordingTransport : public IHttpTransport {
 public:
    struct Sent {
        std::string url;
        Form form;
        std::string method() const { return form.Get("method"); }
    };
    // A free-form answerer, asked before the scripts; nullopt passes the request on to them.
    using Responder = std::function<std::optional<HttpResponse>(const Sent&)>;

    RecordingTransport();
    ~RecordingTransport() override;

    void Post(const std::string& url, const Form& form, HttpCallback done) override;

    // The standing answer of a method: status 200 with this body, every time.
    void Answer(const std::string& method, std::string body);
    // Answers used once each, in order, before the standing one.
    void AnswerOnce(const std::string& method, std::string body);
    void Fail(const std::string& method, HttpResult result, long httpStatus = 0);
    void FailOnce(const std::string& method, HttpResult result, long httpStatus = 0);
    void Respond(const std::string& method, HttpResponse response);
    void RespondOnce(const std::string& method, HttpResponse response);
    // What a method without a script gets: ConnectionError unless set.
    void SetUnscripted(HttpResponse response) { unscripted_ = std::move(response); }
    void SetResponder(Responder responder) { responder_ = std::move(responder); }

    // Play seconds between the request and its answer ("*": every method without its own delay);
    // beyond the time-out the request fails with ConnectionError at the time-out.
    void Delay(const std::string& method, double seconds);
    // Answers of the method ("*": every method) wait until released.
    void Hold(const std::string& method);
    void Unhold(const std::string& method);
    // Lets held answers go (all, or those of one method); returns how many.
    int ReleaseHeld(const std::string& method = "");
    int held() const { return static_cast<int>(held_.size()); }

    const std::vector<Sent>& sent() const { return sent_; }
    std::vector<Sent> SentFor(const std::string& method) const;
    int CountFor(const std::string& method) const;
    void ClearSent() { sent_.clear(); }
    // Requests whose answer has not yet reached its callback.
    int inFlight() const { return *inFlight_; }

    // The play clock used for delays (the engine's by default).
    void SetPlayClock(std::function<double()> now) { playClock_ = std::move(now); }

 private:
    struct Held {
        std::string method;
        HttpResponse response;
        HttpCallback done;
    };
    struct Script {
        std::deque<HttpResponse> once;
        std::optional<HttpResponse> standing;
    };

    HttpResponse AnswerFor(const Sent& sent);
    void Deliver(HttpResponse response, HttpCallback done, double delay);
    double DelayFor(const std::string& method) const;
    bool IsHeld(const std::string& method) const;

    std::map<std::string, Script> scripts_;
    std::map<std::string, double> delays_;
    std::vector<std::string> holds_;
    std::deque<Held> held_;
    std::vector<Sent> sent_;
    HttpResponse unscripted_{HttpResult::ConnectionError, 0, {}};
    Responder responder_;
    std::function<double()> playClock_;
    std::shared_ptr<int> inFlight_;
};

}  // namespace lp
