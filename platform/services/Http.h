#pragma once
// Form POSTs to the game server: the form, the answer, and the transport interface.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lp {

template <typename T>
class Task;

enum class HttpResult { Success, ConnectionError, ProtocolError, DataProcessingError };

// "Success", "ConnectionError", "ProtocolError", "DataProcessingError".
std::string_view ToString(HttpResult result);

// Ordered name/value pairs, sent as application/x-www-form-urlencoded.
class Form {
 public:
    Form() = default;
    Form(std::initializer_list<std::pair<std::string, std::string>> fields) : fields_(fields) {}

    Form& Add(std::string name, std::string value);
    // The value of the first field of that name, or nullptr.
    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name) const;  // "" when absent
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }

    // UTF-8 names and values percent-encoded, pairs joined by "&" in order.
    std::string Encode() const;
    // Reads an encoded body back ("+" and "%20" both a blank); nullopt for a malformed escape.
    static std::optional<Form> Decode(std::string_view body);

    bool operator==(const Form&) const = default;

 private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

std::string PercentEncode(std::string_view text);
// The inverse of PercentEncode, also reading "+" as a blank; nullopt for a malformed escape.
std::optional<std::string> PercentDecode(std::string_view text);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long httpStatus = 0;
    std::string body;  // empty unless result is Success
};

using HttpCallback = std::function<void(HttpResponse)>;

// Every request ends, answered or failed, within the time-out (3 s); the callback runs on the
// main thread, never inside Post itself.
class IHttpTransport {
 public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";
    static constexpr double kTimeoutSeconds = 3.0;

    virtual ~IHttpTransport() = default;
    virtual void Post(const std::string& url, const Form& form, HttpCallback done) = 0;
    // Blocks until no request is in flight any more (each answered, failed or timed out, its
    // callback queued for the main thread) or until the deadline; true when none is. Headless fast
    // play waits here between frames. Transports that answer on the main thread's own frames have
    // nothing to wait for.
    virtual bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
        (void)deadline;
        return true;
    }
    // The same request awaited from a task; resumes on the main thread.
    Task<HttpResponse> PostAsync(std::string url, Form form);
};

}  // namespace lp
