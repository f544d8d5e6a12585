#pragma once
// Whole-file access, chiefly in the game's data folder. A relative path is taken under DataPath().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lp {

class IFiles {
 public:
    virtual ~IFiles() = default;
    // The data folder, without a trailing separator.
    virtual std::string DataPath() const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    // Replaces the file whole (temporary file and rename), so a reader never sees half of it.
    virtual bool WriteAtomic(const std::string& path, std::string_view content) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // The file's length in bytes; none when it is not a readable regular file.
    virtual std::optional<std::uintmax_t> Size(const std::string& path) const = 0;
    virtual bool Delete(const std::string& path) = 0;
};

}  // namespace lp
