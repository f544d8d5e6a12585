/*
 * Stands in for the disk behind the IFiles interface: contents live in the object and vanish with
 * it. Folders have no entries of their own, so a file can be written under any path without
 * creating one first.
 */
#pragma once
// Files held in memory, for tests that need no disk.

#include <map>

#include "platform/services/IFiles.h"

namespace lp {

class MemoryFiles : public IFiles {
 public:
    explicit MemoryFiles(std::string dataPath = "/data") : dataPath_(std::move(dataPath)) {}

    std::string DataPath() const override { return dataPath_; }
    std::optional<std::string> Read(const std::string& path) const override;
    bool WriteAtomic(const std::string& path, std::string_view content) override;
    bool Exists(const std::string& path) const override;
    std::optional<std::uintmax_t> Size(const std::string& path) const override;
    bool Delete(const std::string& path) override;

 private:
    std::string Resolve(const std::string& path) const;

    std::string dataPath_;
    // Full path, as Resolve gives it, to content.
    std::map<std::string, std::string> files_;
};

}  // namespace lp
