// The life-story scenes on the game harness (recording transport, manual clock), with the
// resume-point records and visit reports the scenes send through the feature links.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/FeatureLinks.h"
#include "core/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Localization.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "tests/support/GameHarness.h"

namespace storytest {

class StoryTest : public ::testing::Test {
 protected:
    explicit StoryTest(double frameSeconds = 1.0 / 60.0) : game_(Options(frameSeconds)) {}

    void SetUp() override {
        FeatureLinks::Get().SetClientsideData = [this](const std::string& key, const std::string& value,
                                                       bool save) {
            // Which scene was active when the record was made shows its order against the load.
            clientside.push_back({key, value, save, lp::SceneManager::ActiveSceneName()});
        };
        FeatureLinks::Get().Viziting = [this](const std::string& scene, bool isScene) {
            visits.emplace_back(scene, isScene);
        };
        game_.PrepareGame();
        HttpClient::SetServerPath("https://game.test/");
    }

    // Gives an entry the same text in every language.
    static void SetText(const std::string& table, const std::string& entry, const std::string& text) {
        for (const char* locale : lp::LocalizationService::kLocales)
            lp::Services::Localization().AddEntry(table, entry, locale, text);
    }

    template <class T>
    T* Component(std::string_view path) {
        lp::GameObject* object = game_.Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    std::string Scene() const { return lp::SceneManager::ActiveSceneName(); }

    struct Record {
        std::string key;
        std::string value;
        bool save;
        std::string activeScene;
    };
    std::vector<Record> clientside;
    std::vector<std::pair<std::string, bool>> visits;

    lp::GameHarness& game() { return game_; }
    lp::RecordingTransport& transport() { return game_.transport(); }

 private:
    static lp::GameHarness::Options Options(double frameSeconds) {
        lp::GameHarness::Options options;
        options.frameSeconds = frameSeconds;
        options.echoLog = false;
        return options;
    }

    lp::GameHarness game_;
};

}  // namespace storytest
