/*
 * Serves file calls from a map keyed by full path. Reading, writing, checking and deleting all
 * resolve the path first, so a relative path and its full form reach the same entry.
 */
#include "platform/services/MemoryFiles.h"

namespace lp {

std::string MemoryFiles::Resolve(const std::string& path) const {
    // With the data path "/data", "a.txt" becomes "/data/a.txt" while "/tmp/a" stays as it is.
    return !path.empty() && path.front() == '/' ? path : dataPath_ + "/" + path;
}

std::optional<std::string> MemoryFiles::Read(const std::string& path) const {
    auto it = files_.find(Resolve(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryFiles::WriteAtomic(const std::string& path, std::string_view content) {
    files_.insert_or_assign(Resolve(path), std::string(content));
    return true;
}

bool MemoryFiles::Exists(const std::string& path) const { return files_.contains(Resolve(path)); }

std::optional<std::uintmax_t> MemoryFiles::Size(const std::string& path) const {
    auto it = files_.find(Resolve(path));
    if (it == files_.end()) return std::nullopt;
    return it->second.size();
}

bool MemoryFiles::Delete(const std::string& path) { return files_.erase(Resolve(path)) > 0; }

}  // namespace lp
