/*
 * Sends a form to the process-wide base URL and turns the outcome into answer text, a failure name
 * or an exception. All clients share that URL. An instance adds just its serialization option,
 * whose content type the header's templates hand to Post.
 */
#include "core/HttpClient.h"

#include "core/JsonSerializationOption.h"
#include "platform/services/Services.h"
#include "platform/services/Strings.h"
#include "platform/time/Promise.h"

namespace {

// The optional keeps "no choice made" apart from a chosen empty URL.
std::optional<std::string>& StoredServerUrl() {
    static std::optional<std::string> url;
    return url;
}

}  // namespace

HttpClient::HttpClient() : _serializationOption(std::make_shared<JsonSerializationOption>()) {}

HttpClient::HttpClient(std::shared_ptr<const ISerializationOption> serializationOption)
    : _serializationOption(serializationOption ? std::move(serializationOption)
                                               : std::make_shared<JsonSerializationOption>()) {}

// Refers to shared storage, so a caller that needs the value past a later write has to copy it, as
// Post does.
const std::string& HttpClient::ServerPath() {
    static const std::string kUnset;
    const auto& url = StoredServerUrl();
    return url ? *url : kUnset;
}

bool HttpClient::IsServerPathSet() { return StoredServerUrl().has_value(); }

void HttpClient::SetServerPath(const std::string& url) {
    StoredServerUrl() = url;
    lp::Log::Info("ChangesServerPath: " + url);
}

void HttpClient::ResetServerPath() { StoredServerUrl().reset(); }

lp::Task<std::string> HttpClient::Post(lp::Form formData, bool isGetRequest, std::string contentType) {
    // Taken now: a later change of the base URL leaves this request where it was sent.
    const std::string url = ServerPath();
    lp::HttpResponse response;
    if (url.empty()) {
        // Without a server nothing is sent; every caller already handles a failed request.
        response.result = lp::HttpResult::ConnectionError;
    } else if (contentType != lp::IHttpTransport::kContentType) {
        // The transport speaks only form encoding; another option cannot be honoured.
        lp::Log::Error("HttpClient: unsupported content type " + contentType);
        response.result = lp::HttpResult::DataProcessingError;
    } else {
        // The callback holds a copy of the promise, and the coroutine waits below until it
        // delivers the response.
        lp::Promise<lp::HttpResponse> answer;
        lp::Services::Http().Post(url, formData,
                                  [answer](lp::HttpResponse done) mutable { answer.Set(std::move(done)); });
        response = co_await answer;
    }
    if (response.result == lp::HttpResult::Success) co_return std::string(lp::Trim(response.body));
    const std::string resultName(lp::ToString(response.result));
    // A name such as ConnectionError is not JSON, so ReadAnswer gives no record and Lenient logs
    // its parse line.
    if (isGetRequest) co_return resultName;
    throw HttpClientException(resultName);
}
