#pragma once
// The desktop device: facts from the system, the device id kept in the data folder, links opened
// with xdg-open (logged only when headless).

#include <filesystem>

#include "platform/services/IDevice.h"

namespace lp {

class DesktopDevice : public IDevice {
 public:
    static constexpr const char* kAppVersion = "1.0.0";
    static constexpr const char* kAppIdentifier = "com.lifepath.game";

    DesktopDevice(const std::filesystem::path& dataFolder, bool headless);

    std::string OperatingSystem() const override { return operatingSystem_; }
    std::string Model() const override { return model_; }
    std::string UniqueId() const override { return uniqueId_; }
    std::string AppVersion() const override { return kAppVersion; }
    std::string AppIdentifier() const override { return kAppIdentifier; }
    std::string SystemLanguage() const override { return language_; }
    void OpenURL(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }

    // The language code of a POSIX locale name: "uk_UA.UTF-8" gives "uk"; "C" gives "en".
    static std::string LanguageOfLocale(const std::string& locale);

 private:
    bool headless_;
    std::string operatingSystem_;
    std::string model_;
    std::string uniqueId_;
    std::string language_;
    bool quitRequested_ = false;
};

}  // namespace lp
