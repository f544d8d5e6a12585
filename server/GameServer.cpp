/*
 * Collects features while static objects are built, installs them when a server is constructed,
 * and then dispatches each request by its method name. A request passes the form checks, then its
 * operation is looked up under the mutex. Locked and deferred handlers run right there in a
 * transaction, while an unlocked handler is called after the mutex is released. Answers are turned
 * into text outside the lock, and exceptions from handlers become a 500 reply.
 */
#include "server/GameServer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "server/ServerLog.h"

namespace lpserver {

namespace {

struct Feature {
    const char* name;
    FeatureInstaller install;
};

// A function-local list, so registrations from other files' static objects find it built.
std::vector<Feature>& Features() {
    static std::vector<Feature> features;
    return features;
}

std::string Dump(const nlohmann::json& answer) { return AnswerText(answer); }

}  // namespace

std::string AnswerText(const nlohmann::json& answer) {
    // Stored texts came from the outside; one bad byte must not cost the whole answer.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Runs during static initialization, when no order between source files is guaranteed, so it just
// notes the name and function; installing waits for a server.
FeatureRegistration::FeatureRegistration(const char* name, FeatureInstaller install) {
    Features().push_back({name, install});
}

nlohmann::json Status(int status) { return {{"status", status}}; }

nlohmann::json StatusData(int status, nlohmann::json data) {
    return {{"status", status}, {"data", std::move(data)}};
}

// The store is opened from options_, not from the parameter, which has been moved from by then.
// This relies on options_ being declared before db_.
GameServer::GameServer(Options options)
    : options_(std::move(options)), db_(Db::Open(options_.dbPath, options_.createStore)) {
    // Sorting a copy leaves the shared list as registered. The order is by bytes, so upper-case
    // names come before lower-case ones.
    std::vector<Feature> features = Features();
    std::sort(features.begin(), features.end(),
              [](const Feature& a, const Feature& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const Feature& feature : features) feature.install(*this);
}

// Each Register function fills one of the three handler slots, and Handle picks the path by the
// slot that is set. Registering a name again replaces its earlier operation, whatever its kind.
void GameServer::RegisterOperation(std::string name, OperationHandler handler) {
    std::lock_guard lock(mutex_);
    operations_[std::move(name)] = {std::move(handler), nullptr, nullptr};
}

void GameServer::RegisterDeferredOperation(std::string name, DeferredHandler handler) {
    std::lock_guard lock(mutex_);
    operations_[std::move(name)] = {nullptr, std::move(handler), nullptr};
}

void GameServer::RegisterUnlockedOperation(std::string name, UnlockedHandler handler) {
    std::lock_guard lock(mutex_);
    operations_[std::move(name)] = {nullptr, nullptr, std::move(handler)};
}

bool GameServer::HasOperation(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return operations_.find(name) != operations_.end();
}

std::vector<std::string> GameServer::OperationNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& entry : operations_) names.push_back(entry.first);
    return names;
}

std::chrono::system_clock::time_point GameServer::Now() const {
    // The mutex is recursive, so a handler already running under it can ask for the time without
    // deadlock.
    std::lock_guard lock(mutex_);
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void GameServer::SetClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

Reply GameServer::BadRequest(std::string_view why) {
    return {400, Dump({{"status", -1}, {"error", std::string(why)}})};
}

Reply GameServer::HandleBody(std::string_view body) {
    // A body of exactly 65536 bytes still passes; one byte more is refused before any parsing.
    if (body.size() > kMaxBodyBytes) return BadRequest("body too large");
    auto form = RequestForm::Parse(body);
    if (!form) return BadRequest("malformed form");
    return Handle(*form);
}

Reply GameServer::Handle(const RequestForm& form) {
    if (!form.WellFormed()) return BadRequest("malformed form");
    const std::string* method = form.Find("method");
    if (!method || method->empty()) return BadRequest("missing method");

    UnlockedHandler unlocked;
    // Made under the lock, written out (and freed) after it: the text of a large answer costs
    // more than reading it did, and other players' requests wait for the lock.
    nlohmann::json answer;
    AnswerBuilder builder;
    try {
        std::lock_guard lock(mutex_);
        auto it = operations_.find(*method);
        // An unknown method is a well-formed request, so it gets HTTP 200 with status -1 rather
        // than 400.
        if (it == operations_.end()) return {200, Dump(Status(-1))};
        const Operation& operation = it->second;
        if (operation.locked) {
            answer = RunLocked([&](OpRequest& request) { return operation.locked(request); }, form);
        } else if (operation.deferred) {
            builder = RunLocked([&](OpRequest& request) { return operation.deferred(request); }, form);
        } else {
            // Copied, because the map entry may be replaced once the lock is gone.
            unlocked = operation.unlocked;
        }
    } catch (const std::exception& e) {
        // By now unwinding has rolled back the transaction and released the lock, so logging holds
        // up no other request.
        return Failed(*method, e);
    }
    // Locked and deferred work is already committed here: if making the text throws, the client
    // gets 500 but the store keeps the changes.
    try {
        if (builder) return {200, builder()};
        if (unlocked) answer = unlocked(form, *this);
        return {200, Dump(answer)};
    } catch (const std::exception& e) {
        return Failed(*method, e);
    }
}

Reply GameServer::Failed(const std::string& method, const std::exception& e) {
    // The form is not logged: it may carry a password.
    LogError("operation " + method + " failed: " + e.what());
    return {500, Dump(Status(-1))};
}

}  // namespace lpserver
