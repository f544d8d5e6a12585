/*
 * Checks that the transport which hands requests straight to a GameServer in the same process
 * looks to its caller like the network one. A test's Send posts a form, sees that no answer has
 * come yet, then runs the main thread's posted work to collect it. Refusals and an unreachable
 * server must come back as results too.
 */
#include "server/InProcessTransport.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/time/MainThread.h"
#include "server/GameServer.h"

namespace {

using lp::HttpResult;

class InProcessTransportTest : public ::testing::Test {
 protected:
    // The posted queue is shared by the whole process, so leftovers are dropped before the next
    // test.
    ~InProcessTransportTest() override { lp::MainThread::Clear(); }

    std::optional<lp::HttpResponse> Send(const lp::Form& form,
                                         const std::string& url = "http://127.0.0.1:1/") {
        std::optional<lp::HttpResponse> got;
        transport.Post(url, form, [&got](lp::HttpResponse response) { got = std::move(response); });
        // Like the network transport, the answer waits for the main thread's next turn.
        EXPECT_FALSE(got);
        lp::MainThread::RunPosted();
        return got;
    }

    // Must stay above the transport, which is built on it.
    lpserver::GameServer server{{}};
    lpserver::InProcessTransport transport{server};
};

TEST_F(InProcessTransportTest, AnswersAsTheNetworkWould) {
    auto ok = Send({{"method", "getAPIVersion"}});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->result, HttpResult::Success);
    EXPECT_EQ(ok->httpStatus, 200);
    EXPECT_EQ(nlohmann::json::parse(ok->body)["data"]["api_version"], "2.1");

    // The form crosses as its wire text, so what needs encoding arrives intact.
    std::string seen;
    server.RegisterOperation("echo", [&seen](lpserver::OpRequest& req) {
        seen = req.form.Text("nickname");
        return lpserver::Status(1);
    });
    Send({{"method", "echo"}, {"nickname", "Иван & Co=1%"}});
    // Unescaped, the & would split the field and the = and % would be misread.
    EXPECT_EQ(seen, "Иван & Co=1%");
}

TEST_F(InProcessTransportTest, RefusedAndUnreachableRequestsFail) {
    auto refused = Send({{"uid", "5"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, HttpResult::ProtocolError);
    EXPECT_EQ(refused->httpStatus, 400);
    EXPECT_TRUE(refused->body.empty());

    // An empty URL fails even while the server is reachable.
    EXPECT_EQ(Send({{"method", "getAPIVersion"}}, "")->result, HttpResult::ConnectionError);
    transport.SetReachable(false);
    EXPECT_EQ(Send({{"method", "getAPIVersion"}})->result, HttpResult::ConnectionError);
}

}  // namespace
