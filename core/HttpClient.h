#pragma once
// The game-server client. Every request is a form POST to the one base URL chosen at start-up,
// and every answer is a JSON object parsed into an answer record. Two failure conventions exist:
// the strict request raises HttpClientException, the lenient one yields no record. Each server
// operation has its own request method (the section at the end of the class). A request's task
// holds everything it needs, so it may outlive the client object that made it.

#include <memory>
#include <optional>
#include <string>

#include "core/HttpClientException.h"
#include "core/ISerializationOption.h"
#include "platform/services/Http.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"
#include "platform/time/Task.h"

struct ApiVersionModel;

class HttpClient {
public:
    HttpClient();
    explicit HttpClient(std::shared_ptr<const ISerializationOption> serializationOption);

    // The base URL: unset until start-up chooses one (reads as ""), "" while the game runs
    // without a server. Every write is logged, an unchanged value too.
    static const std::string& ServerPath();
    static bool IsServerPathSet();
    static void SetServerPath(const std::string& url);
    // Back to unset, as at process start (the test harness boots the game more than once).
    static void ResetServerPath();

    // The strict request: a transport failure, and an answer that is not a JSON object, raise
    // HttpClientException with the failure's result name.
    template <lp::JsonRecordType Answer>
    lp::Task<Answer> PostAndConvert(lp::Form formData) const;

    // The lenient request: every failure gives no record and the line "ErrorParse:
    // PostAndConvert". With isRequest false a transport failure raises as in the strict request.
    template <lp::JsonRecordType Answer>
    lp::Task<std::optional<Answer>> PostAndConvert(lp::Form formData, bool isRequest) const;

    // The Content-Type of every request, from the serialization option.
    std::string ContentType() const { return _serializationOption->ContentType(); }

    // ---- Server operations: one method per operation, defined in HttpClientOperations.cpp ----
    // Each builds its form before it returns (so the task needs nothing of the client) and
    // returns PostAndConvert's task.
    lp::Task<std::optional<ApiVersionModel>> GetApiVersionAsync() const;
    // ---- end of the server operations ----

private:
    // The answer text with white space trimmed. A transport failure raises HttpClientException
    // or, with isGetRequest, gives the failure's result name as the text.
    static lp::Task<std::string> Post(lp::Form formData, bool isGetRequest, std::string contentType);
    template <lp::JsonRecordType Answer>
    static lp::Task<Answer> Strict(lp::Form formData, std::string contentType);
    template <lp::JsonRecordType Answer>
    static lp::Task<std::optional<Answer>> Lenient(lp::Form formData, bool isRequest,
                                                   std::string contentType);

    std::shared_ptr<const ISerializationOption> _serializationOption;
};

template <lp::JsonRecordType Answer>
lp::Task<Answer> HttpClient::PostAndConvert(lp::Form formData) const {
    return Strict<Answer>(std::move(formData), ContentType());
}

template <lp::JsonRecordType Answer>
lp::Task<std::optional<Answer>> HttpClient::PostAndConvert(lp::Form formData, bool isRequest) const {
    return Lenient<Answer>(std::move(formData), isRequest, ContentType());
}

template <lp::JsonRecordType Answer>
lp::Task<Answer> HttpClient::Strict(lp::Form formData, std::string contentType) {
    const std::string text = co_await Post(std::move(formData), false, std::move(contentType));
    const auto json = lp::Json::parse(text, nullptr, false);
    Answer answer{};
    // A body that is not a JSON object fails like a broken transfer, so that the callers'
    // handling of HttpClientException covers it.
    if (json.is_discarded() || !lp::ReadRecord(json, answer)) {
        throw HttpClientException(std::string(lp::ToString(lp::HttpResult::DataProcessingError)));
    }
    co_return answer;
}

template <lp::JsonRecordType Answer>
lp::Task<std::optional<Answer>> HttpClient::Lenient(lp::Form formData, bool isRequest,
                                                    std::string contentType) {
    const std::string text = co_await Post(std::move(formData), isRequest, std::move(contentType));
    const auto json = lp::Json::parse(text, nullptr, false);
    Answer answer{};
    if (json.is_discarded() || !lp::ReadRecord(json, answer)) {
        lp::Log::Info("ErrorParse: PostAndConvert");
        co_return std::nullopt;
    }
    co_return answer;
}
