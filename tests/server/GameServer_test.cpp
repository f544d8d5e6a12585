/*
 * Drives the server in-process by passing form bodies to HandleBody and reading the reply.
 * Failures show at two levels: a malformed body answers HTTP 400 and a throwing operation 500,
 * while an unknown method is a normal 200 whose JSON status is -1. Operations registered by a test
 * receive the parsed form and the store. The catalogue look-ups and the form's number parsing are
 * also tested directly.
 */
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "ServerTestSupport.h"
#include "server/Catalogue.h"

namespace {

using lpserver::GameServer;
using lpserver::OpRequest;
using nlohmann::json;

// A wrong HTTP status is only recorded, with the body as its message; a body that is not JSON then
// throws and ends the test.
json Answer(const lpserver::Reply& reply) {
    EXPECT_EQ(reply.httpStatus, 200) << reply.body;
    return json::parse(reply.body);
}

// Catalogues are read once and kept parsed; seeding one again shows its new rows at once, to lists
// and look-ups alike, and leaves the others as they were.
TEST(Catalogue, ASeedingReplacesTheKeptRows) {
    lpserver::testing::TempDir assets;
    std::filesystem::create_directories(assets.path() / "data");
    // Opening the stream empties an existing file, and it closes with the statement, so the next
    // seeding reads just the new text.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(assets.path() / "data" / name) << text;
    };
    write("a.json", R"([{"id":1,"name":"one"},{"id":2,"name":"two"},{"id":2,"name":"second two"}])");
    // The rows may also sit in an array inside an object; the look-up of b below gets the bare
    // array.
    write("b.json", R"({"Items":[{"id":7}]})");
    GameServer::Options options;
    options.assetsDir = assets.path();
    GameServer server(options);
    lpserver::SeedCatalogue(server, "a", "data/a.json");
    lpserver::SeedCatalogue(server, "b", "data/b.json");
    lpserver::Db& db = server.db();
    EXPECT_EQ(lpserver::CatalogueRows(db, "a").size(), 3u);
    EXPECT_EQ(lpserver::CatalogueRow(db, "a", "id", 2)["name"], "two") << "the first row of the value";
    // CatalogueRow answers a missing row with a null json, FindCatalogueRow with a null pointer.
    EXPECT_TRUE(lpserver::CatalogueRow(db, "a", "id", 3).is_null());
    EXPECT_EQ(lpserver::FindCatalogueRow(db, "a", "name", 1), nullptr) << "a text field matches no number";

    write("a.json", R"([{"id":3,"name":"three"}])");
    lpserver::SeedCatalogue(server, "a", "data/a.json");
    EXPECT_EQ(lpserver::CatalogueRows(db, "a"), json::parse(R"([{"id":3,"name":"three"}])"));
    // Rows of the earlier seeding must be gone from look-ups too, not only from the list.
    EXPECT_TRUE(lpserver::CatalogueRow(db, "a", "id", 2).is_null());
    ASSERT_NE(lpserver::FindCatalogueRow(db, "a", "id", 3), nullptr);
    EXPECT_EQ((*lpserver::FindCatalogueRow(db, "a", "id", 3))["name"], "three");
    EXPECT_EQ(lpserver::CachedCatalogueRows(db, "b"), json::parse(R"([{"id":7}])"));
    // A name that was never seeded reads as an empty list, not as an error.
    EXPECT_TRUE(lpserver::CatalogueRows(db, "none").empty());
}

TEST(GameServer, AnswersApiVersionInItsDataRecord) {
    GameServer server({});
    json answer = Answer(server.HandleBody("method=getAPIVersion"));
    EXPECT_EQ(answer, json::parse(R"({"status":1,"data":{"api_version":"2.1"}})"));

    GameServer older({.dbPath = ":memory:", .assetsDir = {}, .apiVersion = "2.0"});
    EXPECT_EQ(Answer(older.HandleBody("method=getAPIVersion"))["data"]["api_version"], "2.0");
}

TEST(GameServer, UnknownMethodAnswersStatusMinusOne) {
    GameServer server({});
    EXPECT_EQ(Answer(server.HandleBody("method=noSuchThing&uid=1")), json::parse(R"({"status":-1})"));
}

TEST(GameServer, RefusesBadRequestsWithHttp400) {
    GameServer server({});
    // The padding alone is 65536 bytes, so the whole body is over the limit.
    const std::string oversize = "method=getAPIVersion&pad=" + std::string(64 * 1024, 'x');
    // The form rows that name getAPIVersion would be answered but for their one defect, so the 400
    // comes from that. %C3%28 is a lead byte without its continuation, and %C0%AF spells "/" in
    // two bytes, which UTF-8 forbids.
    const struct {
        const char* what;
        std::string body;
    } rows[] = {
        {"empty body", ""},
        {"no method", "uid=5"},
        {"empty method", "method=&uid=5"},
        {"pair without =", "method=getAPIVersion&uid"},
        {"broken escape", "method=getAPIVersion&nickname=%G1"},
        {"cut escape", "method=getAPIVersion&nickname=%4"},
        {"not UTF-8", "method=getAPIVersion&nickname=%C3%28"},
        {"overlong UTF-8", "method=getAPIVersion&nickname=%C0%AF"},
        {"name twice", "method=getAPIVersion&method=createGuest"},
        {"empty name", "method=getAPIVersion&=1"},
        {"JSON instead of a form", R"({"method":"getAPIVersion"})"},
        {"over 64 KiB", oversize},
    };
    for (const auto& row : rows) {
        auto reply = server.HandleBody(row.body);
        EXPECT_EQ(reply.httpStatus, 400) << row.what;
        EXPECT_TRUE(json::accept(reply.body)) << row.what;
    }
}

TEST(GameServer, DecodesFieldsForHandlers) {
    GameServer server({});
    json seen;
    server.RegisterOperation("echo", [&seen](OpRequest& req) {
        // An array of pairs keeps the fields in request order, the method included.
        seen = json::array();
        for (const auto& [name, value] : req.form.fields()) seen.push_back({name, value});
        return lpserver::Status(1);
    });
    // Splitting comes before decoding: %26 and %3D end up as "&" and "=" inside a value instead of
    // separating fields, and "+" becomes a space.
    Answer(server.HandleBody("method=echo&nickname=%D0%98%D0%B2%D0%B0%D0%BD+%26+Co&remark=a%3Db&empty="));
    EXPECT_EQ(seen,
              json::parse(R"([["method","echo"],["nickname","Иван & Co"],["remark","a=b"],["empty",""]])"));
}

TEST(GameServer, FailingOperationAnswers500AndWritesNothing) {
    GameServer server({});
    server.db().Run("CREATE TABLE notes(text TEXT)");
    server.RegisterOperation("half", [](OpRequest& req) -> json {
        // The insert succeeds before the throw, so the count of 0 below shows that the operation's
        // writes are rolled back.
        req.db.Run("INSERT INTO notes(text) VALUES(?)", "written before the fault");
        throw std::runtime_error("fault");
    });
    auto reply = server.HandleBody("method=half");
    EXPECT_EQ(reply.httpStatus, 500);
    EXPECT_EQ(server.db().QueryInt("SELECT count(*) FROM notes"), 0);
    // The server goes on answering.
    EXPECT_EQ(Answer(server.HandleBody("method=getAPIVersion"))["status"], 1);
}

TEST(GameServer, AnswersStoredTextThatIsNotUtf8) {
    GameServer server({});
    // A lone 0xC3 is not valid UTF-8, and nlohmann's dump throws on such text by default, so the
    // reply has to be written with a more lenient setting.
    server.RegisterOperation("raw", [](OpRequest&) { return json{{"status", 1}, {"text", "bad \xC3"}}; });
    EXPECT_EQ(Answer(server.HandleBody("method=raw"))["status"], 1);
}

TEST(RequestForm, ReadsNumbersStrictly) {
    // Int takes the whole text or nothing: "4x", an empty value, "+5", a number beyond 64 bits and
    // a leading space all give no value. Double also accepts a decimal comma, so "1,5" reads as
    // 1.5.
    auto form = lpserver::RequestForm::Parse(
        "a=42&b=-7&c=4x&d=&e=%2B5&f=99999999999999999999&g=1%2C5&h=2.25&i=inf&j=812,813&k=1,,2&l= 3");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Int("a"), 42);
    EXPECT_EQ(form->Int("b"), -7);
    for (const char* bad : {"c", "d", "e", "f", "l", "missing"})
        EXPECT_EQ(form->Int(bad), std::nullopt) << bad;
    EXPECT_EQ(form->Double("g"), 1.5);
    EXPECT_EQ(form->Double("h"), 2.25);
    EXPECT_EQ(form->Double("i"), std::nullopt);
    EXPECT_EQ(form->IntList("j"), (std::vector<std::int64_t>{812, 813}));
    // An empty field is an empty list, though it is no number for Int; an empty element as in
    // "1,,2" refuses the whole list.
    EXPECT_EQ(form->IntList("d"), std::vector<std::int64_t>{});
    EXPECT_EQ(form->IntList("k"), std::nullopt);
    EXPECT_EQ(form->Text("missing", "fallback"), "fallback");
}

}  // namespace
