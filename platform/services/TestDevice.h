/*
 * Answers each device query from a public field, so a test changes an answer by assigning the
 * field, even between calls. The two requests have no outside effect and only leave a trace in the
 * object.
 */
#pragma once
// A device whose facts tests set, recording the links it was asked to open.

#include <vector>

#include "platform/services/IDevice.h"

namespace lp {

class TestDevice : public IDevice {
 public:
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string Model() const override { return model; }
    std::string UniqueId() const override { return uniqueId; }
    std::string AppVersion() const override { return appVersion; }
    std::string AppIdentifier() const override { return appIdentifier; }
    std::string SystemLanguage() const override { return systemLanguage; }
    // Links stay in call order, repeats included.
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    // Stays set until a test assigns the field again.
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    std::string operatingSystem = "Linux test";
    std::string model = "test device";
    std::string uniqueId = "0123456789abcdef0123456789abcdef";
    std::string appVersion = "1.0.0";
    std::string appIdentifier = "com.lifepath.game";
    std::string systemLanguage = "en";
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
};

}  // namespace lp
