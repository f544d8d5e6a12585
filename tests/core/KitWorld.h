#pragma once
// A small game world for the UI-kit, audio, visit and connection tests: an engine on a manual
// clock, the in-memory store, null audio that knows every clip, the recording transport and the
// features' links.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "core/HttpClient.h"
#include "platform/scene/Engine.h"
#include "platform/services/Http.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/NullAudio.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"
#include "tests/support/ProcessState.h"

namespace kit {

// The recording transport, with the play time at which each request was sent.
class ScriptedTransport : public lp::RecordingTransport {
 public:
    struct Sent {
        double time;
        lp::Form form;
    };
    std::vector<Sent> sent;

    ScriptedTransport() {
        SetResponder([this](const lp::RecordingTransport::Sent& request) -> std::optional<lp::HttpResponse> {
            sent.push_back({lp::Time::time(), request.form});
            return std::nullopt;
        });
    }
    void Fail(const std::string& method) {
        lp::RecordingTransport::Fail(method, lp::HttpResult::ConnectionError);
    }

    std::vector<Sent> Of(const std::string& method) const {
        std::vector<Sent> out;
        for (const Sent& s : sent) {
            if (s.form.Get("method") == method) out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const Sent& s : sent) out.push_back(s.form.Get("method"));
        return out;
    }
};

class KitWorld {
 public:
    static constexpr double kFrame = 1.0 / 60.0;

    KitWorld() {
        // Whatever an earlier test left, this one starts as a new program would.
        lp::testing::ResetProcessState();
        prefs = std::make_shared<lp::MemoryPrefsStore>();
        audio = std::make_shared<lp::NullAudio>();
        audio->LoadClips(std::string(LIFEPATH_ASSETS_DIR) + "/audio");
        http = std::make_shared<ScriptedTransport>();
        device = std::make_shared<lp::TestDevice>();
        lp::Services::SetPrefs(prefs);
        lp::Services::SetAudio(audio);
        lp::Services::SetHttp(http);
        lp::Services::SetDevice(device);
        HttpClient::SetServerPath("http://game.test/");
        engine = std::make_unique<lp::Engine>();
        // The features' links as at a program's start.
        ConnectFeatures();
    }
    ~KitWorld() {
        engine.reset();
        lp::MainThread::Clear();
        lp::testing::ResetProcessState();
        lp::Services::Reset();
    }

    // Runs frames until `seconds` of play time have passed.
    void Run(double seconds) {
        double end = lp::Time::time() + seconds - 1e-9;
        while (lp::Time::time() < end) engine->Frame(kFrame);
    }
    void Frame() { engine->Frame(kFrame); }

    std::shared_ptr<lp::MemoryPrefsStore> prefs;
    std::shared_ptr<lp::NullAudio> audio;
    std::shared_ptr<ScriptedTransport> http;
    std::shared_ptr<lp::TestDevice> device;
    std::unique_ptr<lp::Engine> engine;
};

}  // namespace kit
