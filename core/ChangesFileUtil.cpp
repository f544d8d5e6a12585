/*
 * Reads and writes cache files in the data folder, with built-in assets as the source when a file
 * is absent. GetFile restores only a missing file; for one that is oversized or unreadable it
 * returns nothing, and CatalogueCache::Read then calls RestoreFromBuiltIn itself.
 */
#include "core/ChangesFileUtil.h"

#include "platform/services/Assets.h"
#include "platform/services/IFiles.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

// No separator is added, so paths must begin with a slash, as "/MockQuests.dat" does.
std::string ChangesFileUtil::FullPath(const std::string& path) {
    return lp::Services::Files().DataPath() + path;
}

void ChangesFileUtil::SetFile(const std::string& path, const std::string& saveFile) {
    const std::string full = FullPath(path);
    if (!lp::Services::Files().WriteAtomic(full, saveFile))
        lp::Log::Error("ChangesFileUtil: cannot write " + full);
}

std::optional<std::string> ChangesFileUtil::GetFile(const std::string& pathNewData,
                                                    const std::string& pathMockData) {
    const std::string full = FullPath(pathNewData);
    lp::IFiles& files = lp::Services::Files();
    if (files.Exists(full)) {
        // A catalogue is a few hundred KiB at most; a much larger file is damaged, and reading it
        // whole would cost its size in memory.
        const auto bytes = files.Size(full);
        // When the size cannot be told, the check is skipped and the read decides.
        if (bytes && *bytes > kMaxCacheFileBytes) {
            lp::Log::Error("ChangesFileUtil: " + full + " holds " + std::to_string(*bytes) +
                           " bytes, more than a cache file may; it is taken as damaged");
            return std::nullopt;
        }
        if (auto text = files.Read(full)) return text;
        lp::Log::Error("ChangesFileUtil: cannot read " + full);
        return std::nullopt;
    }
    return RestoreFromBuiltIn(pathNewData, pathMockData);
}

std::optional<std::string> ChangesFileUtil::RestoreFromBuiltIn(const std::string& pathNewData,
                                                               const std::string& pathMockData) {
    auto builtIn = lp::Assets::Exists(pathMockData) ? lp::Assets::ReadText(pathMockData) : std::nullopt;
    if (!builtIn) {
        lp::Log::Error("ChangesFileUtil: no built-in copy " + pathMockData + " for " + pathNewData);
        return std::nullopt;
    }
    // A failed write is only logged; the built-in text is still returned, and the next GetFile
    // that finds no cache file tries again.
    SetFile(pathNewData, *builtIn);
    return builtIn;
}
