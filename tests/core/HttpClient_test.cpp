// The request envelope and the two failure conventions, against the recording transport.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FeatureLinks.h"
#include "core/HttpClient.h"
#include "core/JsonSerializationOption.h"
#include "core/Server.h"
#include "core/models/ApiVersionModel.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "support/RunTask.h"
#include "tests/support/ProcessState.h"

namespace {

using lp::HttpResponse;
using lp::HttpResult;

// Runs client calls on a real engine loop and collects every log line, since the failure
// conventions show up in the log as well as in the result.
class HttpClientTest : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override {
        transport = std::make_shared<lp::RecordingTransport>();
        // Delays in the transport count play time, which advances with engine frames, so the
        // time-out rows need no real waiting.
        transport->SetPlayClock([] { return lp::Time::time(); });
        lp::Services::SetHttp(transport);
        HttpClient::SetServerPath("http://game.test/api/");
        // The listener captures this, so it must be removed before the fixture is destroyed;
        // TearDown does that with the saved handle.
        listener = lp::Log::AddListener([this](lp::LogType type, const std::string& message) {
            lines.push_back({type, message});
        });
    }
    void TearDown() override { lp::Log::RemoveListener(listener); }

    // Counts lines whose whole text is equal, not those that merely contain it. The log type is
    // not compared.
    int CountLines(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line.message == text ? 1 : 0;
        return count;
    }

    struct Line {
        lp::LogType type;
        std::string message;
    };

    lp::Engine engine;
    std::shared_ptr<lp::RecordingTransport> transport;
    std::vector<Line> lines;
    int listener = -1;
};

TEST_F(HttpClientTest, SendsTheFormInOrderToTheBaseUrlItself) {
    transport->Answer("setUserQuest", R"({"status":1})");
    const lp::Form form{
        {"method", "setUserQuest"}, {"uid", "ab 12"}, {"quest_id", "-3"}, {"name", "Ёлка & co=1"}};
    const auto outcome = lptest::RunTask(engine, HttpClient().PostAndConvert<ResponseStatusModel>(form));
    ASSERT_TRUE(outcome->value) << outcome->ErrorMessage();
    EXPECT_EQ(outcome->value->status, 1);
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(transport->sent()[0].url, "http://game.test/api/");
    EXPECT_EQ(transport->sent()[0].form, form);
    // Percent-encoding works on UTF-8 bytes: Ё becomes %D0%81. A blank is %20 and not a plus, &
    // and = inside a value become %26 and %3D, and the minus of -3 stays.
    EXPECT_EQ(transport->sent()[0].form.Encode(),
              "method=setUserQuest&uid=ab%2012&quest_id=-3&name=%D0%81%D0%BB%D0%BA%D0%B0%20%26%20co%3D1");
    EXPECT_EQ(HttpClient().ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(HttpClient().ContentType(), lp::IHttpTransport::kContentType);
}

TEST_F(HttpClientTest, OnlyMethodSendsOnePair) {
    transport->Answer("getAPIVersion", R"({"status":1,"data":{"api_version":"2.1"}})");
    const auto outcome = lptest::RunTask(engine, HttpClient().GetApiVersionAsync());
    // Two levels: the outer value says that the task ended without an exception, the inner one
    // that the lenient call has a record.
    ASSERT_TRUE(outcome->value && *outcome->value);
    EXPECT_EQ((*outcome->value)->data->api_version, "2.1");
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(transport->sent()[0].form.Encode(), "method=getAPIVersion");
}

// Each way a request can end, for both conventions: the strict request's record or exception
// message, and whether the lenient request gets a record.
TEST_F(HttpClientTest, FailureResultsForStrictAndLenient) {
    // Plain texts only: GCC 12 at -O2 and above wrongly reports strings inside a table of rows as
    // maybe used uninitialised.
    struct Row {
        const char* what;
        HttpResult result;
        long httpStatus;
        const char* body;
        // Seconds of play time before the answer arrives.
        double delay;
        const char* strictError;  // "" when the strict request gives the record
        bool lenientRecord;
    };
    // A Success result is not enough for a record: the body must also parse as a JSON object, or
    // the outcome is DataProcessingError. An answer that comes too late counts as ConnectionError.
    // A negative status is still an ordinary record.
    const Row rows[] = {
        {"JSON answer", HttpResult::Success, 200, R"({"status":-5})", 0, "", true},
        {"blanks around the JSON", HttpResult::Success, 200, " \r\n {\"status\":-5}\t\n", 0, "", true},
        {"no connection", HttpResult::ConnectionError, 0, "", 0, "ConnectionError", false},
        {"HTTP 500", HttpResult::ProtocolError, 500, "", 0, "ProtocolError", false},
        {"broken transfer", HttpResult::DataProcessingError, 200, "", 0, "DataProcessingError", false},
        {"200 that is not JSON", HttpResult::Success, 200, "<html>busy</html>", 0, "DataProcessingError",
         false},
        {"200 with an empty body", HttpResult::Success, 200, "", 0, "DataProcessingError", false},
        {"JSON that is not an object", HttpResult::Success, 200, "[1,2]", 0, "DataProcessingError", false},
        {"answer within the time-out", HttpResult::Success, 200, R"({"status":-5})", 2.5, "", true},
        {"answer after 4 s", HttpResult::Success, 200, R"({"status":-5})", 4, "ConnectionError", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        transport->Respond("probe", HttpResponse{row.result, row.httpStatus, row.body});
        // Set for each row, zero included, because all rows share the name "probe" and would
        // otherwise inherit an earlier delay.
        transport->Delay("probe", row.delay);
        lines.clear();
        const double start = lp::Time::time();

        const auto strict =
            lptest::RunTask(engine, HttpClient().PostAndConvert<ResponseStatusModel>({{"method", "probe"}}));
        ASSERT_TRUE(strict->done);
        // Bounds the wait: with the answer due after 4 s, the client has to give up by about 3 s,
        // while an answer after 2.5 s still counts.
        EXPECT_LE(strict->finishedAt - start, 3.1);
        // Made a std::string first, because comparing the pointer with "" would compare addresses
        // and not text.
        if (std::string(row.strictError).empty()) {
            ASSERT_TRUE(strict->value) << strict->ErrorMessage();
            EXPECT_EQ(strict->value->status, -5);
        } else {
            EXPECT_EQ(strict->ErrorMessage(), row.strictError);
            try {
                // The message alone does not prove the type, so the stored exception is thrown
                // again and caught by class.
                std::rethrow_exception(strict->error);
            } catch (const HttpClientException&) {
            } catch (...) {
                ADD_FAILURE() << "not an HttpClientException";
            }
            // The exception logs its own message, at information level.
            EXPECT_EQ(CountLines(row.strictError), 1);
        }

        // Cleared again so that the strict request's lines do not count for the lenient one.
        lines.clear();
        const auto lenient = lptest::RunTask(
            engine, HttpClient().PostAndConvert<ResponseStatusModel>({{"method", "probe"}}, true));
        ASSERT_TRUE(lenient->done);
        EXPECT_FALSE(lenient->error) << lenient->ErrorMessage();
        // A lenient failure is a finished task holding an empty optional, so the outer value must
        // exist in every row.
        ASSERT_TRUE(lenient->value);
        EXPECT_EQ(lenient->value->has_value(), row.lenientRecord);
        EXPECT_EQ(CountLines("ErrorParse: PostAndConvert"), row.lenientRecord ? 0 : 1);
    }
}

// Passing the flag as false keeps the exception: the flag's value, not its mere presence, makes a
// request lenient.
TEST_F(HttpClientTest, LenientWithoutTheFlagRaisesTransportFailures) {
    transport->Fail("probe", HttpResult::ProtocolError, 500);
    const auto outcome = lptest::RunTask(
        engine, HttpClient().PostAndConvert<ResponseStatusModel>({{"method", "probe"}}, false));
    EXPECT_EQ(outcome->ErrorMessage(), "ProtocolError");
}

TEST_F(HttpClientTest, WithoutABaseUrlNothingIsSent) {
    // An empty base URL and one that was reset must behave alike.
    for (bool unset : {false, true}) {
        SCOPED_TRACE(unset ? "unset" : "empty");
        if (unset) {
            HttpClient::ResetServerPath();
        } else {
            HttpClient::SetServerPath("");
        }
        const auto strict =
            lptest::RunTask(engine, HttpClient().PostAndConvert<ResponseStatusModel>({{"method", "probe"}}));
        // Reported as a connection error although the transport was never asked, as the last check
        // of the loop confirms.
        EXPECT_EQ(strict->ErrorMessage(), "ConnectionError");
        const auto lenient = lptest::RunTask(engine, HttpClient().GetApiVersionAsync());
        ASSERT_TRUE(lenient->value);
        EXPECT_FALSE(lenient->value->has_value());
        EXPECT_TRUE(transport->sent().empty());
    }
}

TEST_F(HttpClientTest, ARunningRequestKeepsTheUrlItWasSentTo) {
    transport->Answer("probe", R"({"status":1})");
    // Holds back the answer so that the first request is still running when the base URL changes.
    transport->Hold("probe");
    lines.clear();
    auto first = std::make_shared<lptest::TaskOutcome<ResponseStatusModel>>();
    // Spawned and not run through RunTask, because the test has to go on while the request waits.
    // The finish time plays no part here, so the clock is a constant.
    lp::Spawn(lptest::CaptureOutcome(HttpClient().PostAndConvert<ResponseStatusModel>({{"method", "probe"}}),
                                     first, [] { return 0.0; }));
    HttpClient::SetServerPath("http://other.test/");
    HttpClient::SetServerPath("http://other.test/");
    auto second = std::make_shared<lptest::TaskOutcome<ResponseStatusModel>>();
    lp::Spawn(lptest::CaptureOutcome(HttpClient().PostAndConvert<ResponseStatusModel>({{"method", "probe"}}),
                                     second, [] { return 0.0; }));
    transport->Unhold("probe");
    transport->ReleaseHeld();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60);
    ASSERT_TRUE(first->value && second->value);
    ASSERT_EQ(transport->sent().size(), 2u);
    // The URL is fixed when the request is sent; the later change affects the second request
    // alone.
    EXPECT_EQ(transport->sent()[0].url, "http://game.test/api/");
    EXPECT_EQ(transport->sent()[1].url, "http://other.test/");
    // Every write is logged, an unchanged value too.
    EXPECT_EQ(CountLines("ChangesServerPath: http://other.test/"), 2);
}

TEST_F(HttpClientTest, ShowMessageErrorPicksTheLocalizedKey) {
    std::vector<std::string> shown;
    auto& links = FeatureLinks::Get();
    // FeatureLinks is shared by the process and the replacement captures the local list by
    // reference, so the old handler must be put back before the test returns. The checks in
    // between are EXPECTs, which do not leave the function early.
    const auto saved = links.OpenSnackbar;
    links.OpenSnackbar = [&](lp::GameObject& canvas, const std::string& message, const std::string& key,
                             const std::string& table) {
        EXPECT_EQ(canvas.name(), "SnackbarCanvas");
        EXPECT_EQ(message, "");
        shown.push_back(table + "/" + key);
    };

    Server::Instance().ShowMessageError("ConnectionError");
    EXPECT_TRUE(shown.empty()) << "no snackbar object: only the log line";
    EXPECT_EQ(CountLines("ConnectionError"), 1);

    lp::GameObject::Create("SnackbarCanvas");
    engine.Frame(1.0 / 60);
    for (const char* message : {"ConnectionError", "ProtocolError", "DataProcessingError", "anything"}) {
        Server::Instance().ShowMessageError(message);
    }
    // Only ConnectionError has a key of its own; the other messages, unknown text included, share
    // the general one.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "ExceptionError/connection_error", "ExceptionError/error_not_identified",
                         "ExceptionError/error_not_identified", "ExceptionError/error_not_identified"}));
    links.OpenSnackbar = saved;
}

}  // namespace
