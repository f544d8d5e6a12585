// lp_server_fuzz: throws generated forms at every operation of the stand-in server, in process,
// and checks that each answer is well formed. Built with the sanitizers it also finds undefined
// behaviour on the way (out-of-range casts, overflows, bad memory). Bounded in count and time;
// it opens no socket.
//
//   lp_server_fuzz [--forms N] [--seconds S] [--seed N] [--assets DIR]
//
// Exit 0 when every answer held, 1 with the offending forms listed otherwise.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Http.h"
#include "server/GameServer.h"

namespace {

struct Settings {
    long forms = 20000;
    double seconds = 120;
    std::uint64_t seed = 1;
    std::filesystem::path assets = LIFEPATH_ASSETS_DIR;
};

// Field names the operations read, and a few they do not.
const std::vector<std::string> kFields = {
    "uid",           "money",        "diamonds",        "health",       "free_time", "iq_attempts",
    "experience",    "level",        "clientside_data", "email",        "pwd",       "nickname",
    "appearance_id", "character_id", "profession_id",   "records_ids",  "remark",    "scene",
    "language",      "fcm_token",    "quest_id",        "lifestyle_id", "x",
};

// What the game sends to each operation, as plausible values; "$uid" stands for a player's uid.
// The fuzzer starts from these and breaks a few fields, so that forms get past the first checks.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>> kTemplates = {
    {"setUser",
     {{"uid", "$uid"},
      {"money", "10500"},
      {"diamonds", "7"},
      {"health", "52,5"},
      {"free_time", "7.25"},
      {"iq_attempts", "2"},
      {"experience", "3.5"},
      {"level", "2"},
      {"clientside_data", R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})"}}},
    {"checkAuth", {{"email", "someone@example.org"}, {"pwd", "s3cret"}}},
    {"createAccount", {{"uid", "$uid"}, {"email", "someone@example.org"}, {"pwd", "s3cret"}}},
    {"addUserExperience", {{"uid", "$uid"}, {"experience", "12.5"}, {"profession_id", "3"}}},
    {"setUserActiveAppearanceID", {{"uid", "$uid"}, {"appearance_id", "2"}}},
    {"setUserCharacterID", {{"uid", "$uid"}, {"character_id", "3"}}},
    {"checkNickname", {{"nickname", "Вася"}}},
    {"updateNickname", {{"uid", "$uid"}, {"nickname", "Вася"}}},
    {"getUserProfile", {{"nickname", "Player1"}}},
    {"updateFirebaseToken", {{"uid", "$uid"}, {"fcm_token", "token-1"}, {"language", "ru"}}},
    {"createUserRemark", {{"uid", "$uid"}, {"remark", "hello"}, {"email", "someone@example.org"}}},
    {"setUserServerSideOperationsReceived", {{"uid", "$uid"}, {"records_ids", "1,2"}}},
    {"regVisit", {{"uid", "$uid"}, {"scene", "scene_main"}}},
};

// The one operation whose answer is a flat record without "status".
constexpr const char* kFlatAnswer = "getUserObituary";

// Values that have broken parsers and casts before, beside random ones.
const std::vector<std::string> kValues = {
    "",
    "0",
    "1",
    "-1",
    "2",
    "100",
    "24",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775809",
    "1e308",
    "-1e308",
    "1e309",
    "4.9e-324",
    "nan",
    "NaN",
    "inf",
    "-inf",
    "infinity",
    "0x10",
    "1,5",
    "1.5",
    "-0",
    "+1",
    " 1",
    "1 ",
    "1e",
    "--1",
    "1,2,3",
    ",",
    "1,,2",
    "HomeScene",
    "{}",
    R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})",
    "a@b.c",
    "someone@example.org",
    "x'); DROP TABLE users; --",
    "\xd0\x81\xd0\xb6",  // Cyrillic
    "\xff\xfe",          // not UTF-8
    "\xed\xa0\x80",      // a surrogate
    std::string(33, 'n'),
    std::string(300, 'p'),
    std::string(17000, 'c'),
    std::string("a\0b", 3),
};

class Fuzzer {
 public:
    Fuzzer(const Settings& settings, lpserver::GameServer& server)
        : settings_(settings), server_(server), random_(settings.seed) {
        methods_ = server.OperationNames();
        methods_.push_back("noSuchOperation");
        for (int i = 0; i < 5; ++i) {
            auto answer = nlohmann::json::parse(server.HandleBody("method=createGuest").body);
            uids_.push_back(answer["data"]["uid"].get<std::string>());
        }
    }

    // Returns the number of answers that did not hold.
    int Run() {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(settings_.seconds);
        long sent = 0;
        for (; sent < settings_.forms && std::chrono::steady_clock::now() < deadline; ++sent) {
            std::string method;
            std::string uid;
            const std::string body = Pick(8) == 0 ? RawBody() : FormBody(method, uid);
            const lpserver::Reply reply = server_.HandleBody(body);
            Check(method, body, reply);
            // What a write took in must read back well too.
            if (!uid.empty() && reply.httpStatus == 200 &&
                reply.body.find(R"("status":1)") != std::string::npos) {
                const std::string readBack = "method=getUser&uid=" + uid;
                Check("getUser", readBack, server_.HandleBody(readBack));
            }
        }
        std::cout << "lp_server_fuzz: " << sent << " forms, " << counts_[200] << " answered, " << counts_[400]
                  << " refused as malformed, " << counts_[500] << " failed in their handler, " << faults_
                  << " faults\n";
        return faults_;
    }

 private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::string Value() {
        switch (Pick(12)) {
            case 0:
                return uids_[Pick(uids_.size())];
            case 1:
            case 3:
            case 4: {
                // A random decimal, sometimes with a fraction or an exponent.
                std::string text = std::to_string(std::uniform_int_distribution<long long>(
                                                      std::numeric_limits<long long>::min(),
                                                      std::numeric_limits<long long>::max())(random_) >>
                                                  Pick(64));
                if (Pick(3) == 0) text += (Pick(2) ? "." : ",") + std::to_string(Pick(1000));
                if (Pick(5) == 0) text += "e" + std::to_string(static_cast<int>(Pick(700)) - 350);
                return text;
            }
            case 2: {
                std::string bytes(Pick(40), '\0');
                for (char& c : bytes) c = static_cast<char>(Pick(256));
                return bytes;
            }
            default:
                return kValues[Pick(kValues.size())];
        }
    }

    // A form as the game would encode it: "method" first, then fields, each name once. Mostly
    // the operation's own fields with a few of them broken, else fields picked at random.
    std::string FormBody(std::string& method, std::string& uid) {
        lp::Form form;
        method = methods_[Pick(methods_.size())];
        form.Add("method", method);
        if (Pick(4) != 0) {
            const auto known = kTemplates.find(method);
            const std::vector<std::pair<std::string, std::string>> uidOnly = {{"uid", "$uid"}};
            const auto& fields = known == kTemplates.end() ? uidOnly : known->second;
            const std::size_t broken = 1 + Pick(3);
            for (const auto& [name, plausible] : fields) {
                if (Pick(20) == 0) continue;  // left out
                std::string value = plausible == "$uid" ? uids_[Pick(uids_.size())] : plausible;
                if (Pick(fields.size()) < broken) value = Value();
                if (name == "uid") uid = value;
                form.Add(name, value);
            }
            if (Pick(10) == 0) form.Add(kFields[Pick(kFields.size())] + "_extra", Value());
            return form.Encode();
        }
        std::vector<std::string> used;
        const std::size_t fields = Pick(12);
        for (std::size_t i = 0; i < fields; ++i) {
            std::string name = kFields[Pick(kFields.size())];
            if (name == "uid" && Pick(4) != 0) {
                form.Add(name, uids_[Pick(uids_.size())]);
            } else {
                form.Add(name, Value());
            }
        }
        return form.Encode();
    }

    // Bytes that need not be a form at all: broken escapes, repeated names, missing "=".
    std::string RawBody() {
        static const std::vector<std::string> pieces = {
            "method=getUser", "&", "=", "%", "%zz", "%00", "%ff", "uid=", "&&", "method=", "+", "a=b"};
        std::string body;
        const std::size_t n = Pick(10);
        for (std::size_t i = 0; i < n; ++i) body += Pick(3) ? pieces[Pick(pieces.size())] : Value();
        return body;
    }

    void Check(const std::string& method, const std::string& body, const lpserver::Reply& reply) {
        ++counts_[reply.httpStatus];
        std::string problem;
        const auto answer = nlohmann::json::parse(reply.body, nullptr, false);
        if (reply.httpStatus != 200 && reply.httpStatus != 400 && reply.httpStatus != 500) {
            problem = "HTTP status " + std::to_string(reply.httpStatus);
        } else if (answer.is_discarded() || !answer.is_object()) {
            problem = "the answer is not a JSON object";
        } else if (answer.contains("status") ? !answer["status"].is_number_integer()
                                             : !(reply.httpStatus == 200 && method == kFlatAnswer)) {
            problem = "the answer has no whole status";
        } else if (reply.httpStatus == 500) {
            problem = "a handler failed";
        } else if (!WholeNumbersFit(answer)) {
            problem = "a whole number beyond the client's int";
        }
        if (problem.empty()) return;
        ++faults_;
        if (faults_ <= 20)
            std::cout << "fault: " << problem << "\n  form: " << Printable(body)
                      << "\n  answer: " << reply.body.substr(0, 300) << "\n";
    }

    // The game reads the server's whole numbers into ints.
    static bool WholeNumbersFit(const nlohmann::json& j) {
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        }
        if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::numeric_limits<int>::max();
        if (j.is_structured())
            for (const auto& item : j)
                if (!WholeNumbersFit(item)) return false;
        return true;
    }

    static std::string Printable(const std::string& text) {
        std::string out;
        for (unsigned char c : text.substr(0, 300)) {
            if (c >= 0x20 && c < 0x7f) {
                out += static_cast<char>(c);
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            }
        }
        return out;
    }

    const Settings& settings_;
    lpserver::GameServer& server_;
    std::mt19937_64 random_;
    std::vector<std::string> methods_;
    std::vector<std::string> uids_;
    std::map<int, long> counts_;
    int faults_ = 0;
};

int Usage() {
    std::cerr << "usage: lp_server_fuzz [--forms N] [--seconds S] [--seed N] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--forms") {
            settings.forms = std::atol(value.c_str());
        } else if (arg == "--seconds") {
            settings.seconds = std::atof(value.c_str());
        } else if (arg == "--seed") {
            settings.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (arg == "--assets") {
            settings.assets = value;
        } else {
            return Usage();
        }
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("lp-server-fuzz-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    int faults = 0;
    {
        lpserver::GameServer::Options options;
        options.dbPath = (dir / "server.sqlite").string();
        options.assetsDir = settings.assets;
        options.createStore = true;
        // The hashing is not what is tried here; a few rounds keep the forms coming.
        options.passwordHashRounds = 1000;
        lpserver::GameServer server(options);
        faults = Fuzzer(settings, server).Run();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return faults == 0 ? 0 : 1;
}
