#pragma once
// Facts about the device and the application, opening links, and quitting.

#include <string>

namespace lp {

class IDevice {
 public:
    virtual ~IDevice() = default;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    // Made once and kept, so it stays the same across runs.
    virtual std::string UniqueId() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    // The ISO 639-1 code of the system language ("ru", "uk", "pt", "de", ...); "en" when unknown.
    virtual std::string SystemLanguage() const = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace lp
