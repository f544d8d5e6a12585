#pragma once
// Services for the text and language tests: an in-memory store, a manual device clock, a test
// device, a fresh localization service and a pinned culture; helpers to set the language code and
// to count log lines.

#include "core/PlayerPrefsSafe.h"
#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class TextServicesFixture : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override {
        lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
        clock_ = std::make_shared<lp::ManualClock>();
        lp::Services::SetClock(clock_);
        device_ = std::make_shared<lp::TestDevice>();
        lp::Services::SetDevice(device_);
        lp::Services::SetLocalization(std::make_shared<lp::LocalizationService>());
        lp::Culture::SetCurrent(lp::Culture::RuRU());
        logId_ = lp::Log::AddListener([this](lp::LogType type, const std::string& message) {
            logs_.push_back({type, message});
        });
    }
    void TearDown() override { lp::Log::RemoveListener(logId_); }

    static void SetLanguage(const std::string& code) { PlayerPrefsSafe::SetString("Language", code); }

    int CountLogs(lp::LogType type, const std::string& containing = "") const {
        int count = 0;
        for (const auto& [logType, message] : logs_)
            count += logType == type && message.find(containing) != std::string::npos ? 1 : 0;
        return count;
    }

    std::shared_ptr<lp::ManualClock> clock_;
    std::shared_ptr<lp::TestDevice> device_;
    std::vector<std::pair<lp::LogType, std::string>> logs_;
    int logId_ = 0;
};
