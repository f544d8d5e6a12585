/*
 * Implements whole-file access with std::filesystem paths, holding one folder; callers deal only
 * in strings, and Resolve turns such a string into a path.
 */
#pragma once
// Files on disk, rooted at the data folder.

#include <filesystem>

#include "platform/services/IFiles.h"

namespace lp {

class DiskFiles : public IFiles {
 public:
    explicit DiskFiles(std::filesystem::path dataFolder);

    std::string DataPath() const override;
    std::optional<std::string> Read(const std::string& path) const override;
    bool WriteAtomic(const std::string& path, std::string_view content) override;
    bool Exists(const std::string& path) const override;
    std::optional<std::uintmax_t> Size(const std::string& path) const override;
    bool Delete(const std::string& path) override;

 private:
    // Const, so that the const calls Read, Exists and Size can use it too.
    std::filesystem::path Resolve(const std::string& path) const;

    std::filesystem::path folder_;
};

}  // namespace lp
