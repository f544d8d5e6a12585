#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The catalogue cache files in the app's data folder. Paths start with "/" and are appended to
// the data folder; built-in copies are paths under the assets folder.
class ChangesFileUtil {
 public:
    // A cache file above this size is not read but taken as damaged.
    static constexpr std::uintmax_t kMaxCacheFileBytes = 16 * 1024 * 1024;

    // Writes the whole text by atomic replace; an error is logged, never raised.
    static void SetFile(const std::string& path, const std::string& saveFile);
    // The cache file's text; without a cache file, the built-in copy, which is written as the cache
    // file first. None, with one error line, when neither can be read, or when the cache file is
    // larger than kMaxCacheFileBytes.
    static std::optional<std::string> GetFile(const std::string& pathNewData,
                                              const std::string& pathMockData);
    // The built-in copy alone (written as the cache file), for a cache file that turned out damaged.
    static std::optional<std::string> RestoreFromBuiltIn(const std::string& pathNewData,
                                                         const std::string& pathMockData);

 private:
    static std::string FullPath(const std::string& path);
};
