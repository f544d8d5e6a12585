/*
 * Gathers the machine's facts once, in the constructor, and hands links to the desktop. The system
 * name, model and language each have a fallback, so a missing file or variable never stops the
 * start. The device id is the one fact that is stored: it is read from the data folder, checked,
 * and made anew when absent or malformed.
 */
#include "platform/services/DesktopDevice.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/services/DiskFiles.h"
#include "platform/services/Log.h"

extern char** environ;

namespace lp {
namespace {

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// A file that cannot be opened gives an empty string, which the constructor takes as no model
// name.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return WithoutTrailingBlanks(line);
}

std::string DistributionName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of PRETTY_NAME= itself. Quotes go only when they stand at both
            // ends: "Some Linux" in quotes becomes Some Linux.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

// 32 hex digits of 4 bits each. The length must agree with IsDeviceId, or each start would reject
// the stored id and make another.
std::string MakeDeviceId() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back(kHex[source() % 16]);
    return id;
}

bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// A scheme first, so the text can never be taken for an option of the opener.
bool LooksLikeUrl(const std::string& url) {
    // Only the scheme's form is checked, so mailto:someone passes without slashes, while -x:y
    // fails on its first character.
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    for (size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    for (const char c : url) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

}  // namespace

std::string DesktopDevice::LanguageOfLocale(const std::string& locale) {
    // Cuts at the first separator: pt-BR gives pt. An empty name, C.UTF-8 and POSIX fall outside
    // two or three letters and give en.
    const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language.size() < 2 || language.size() > 3 || language == "C") return "en";
    for (const char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    }
    std::string lower;
    for (const char c : language)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower;
}

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, bool headless) : headless_(headless) {
    utsname system{};
    std::string kernel = "Linux";
    if (uname(&system) == 0) kernel = std::string(system.sysname) + " " + system.release;
    const std::string distribution = DistributionName();
    operatingSystem_ = distribution.empty() ? kernel : kernel + " / " + distribution;

    model_ = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (model_.empty()) model_ = std::string("PC ") + (uname(&system) == 0 ? system.machine : "");

    DiskFiles files(dataFolder);
    const std::string idFile = "device_id";
    auto stored = files.Read(idFile);
    if (stored) {
        // Trailing blanks are dropped first, so an id file that ends in a newline still passes the
        // length check.
        const std::string text = WithoutTrailingBlanks(*stored);
        if (IsDeviceId(text)) uniqueId_ = text;
    }
    if (uniqueId_.empty()) {
        if (stored) Log::Warning("The stored device id is damaged; a new one is made");
        uniqueId_ = MakeDeviceId();
        // If this write fails, the new id still serves the current run.
        files.WriteAtomic(idFile, uniqueId_);
    }

    std::string locale;
    // The order is the POSIX precedence, and a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    language_ = LanguageOfLocale(locale);
}

void DesktopDevice::OpenURL(const std::string& url) {
    // Comes before the headless branch, so a malformed link is refused there as well.
    if (!LooksLikeUrl(url)) {
        Log::Error("Not a link, not opened: " + url);
        return;
    }
    if (headless_) {
        Log::Info("OpenURL: " + url);
        return;
    }
    std::string program = "xdg-open";
    // argv wants writable characters, hence the local copies. The link is passed as one argument
    // with no shell in between, so characters such as & keep no special meaning.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Cannot open the link " + url + ": xdg-open is not available");
        return;
    }
    // Someone must wait for the child or it stays a zombie; a detached thread does so without
    // holding up the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace lp
