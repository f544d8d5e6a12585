#pragma once
// Files and folders only their owner may read: the player's store, device id and caches, and the
// stand-in server's accounts. New ones are made so from the start; older ones made with wider
// rights are narrowed.

#include <filesystem>

namespace lp {

// Creates the folder (and missing parents) and leaves it open to its owner alone (0700).
void MakePrivateFolder(const std::filesystem::path& folder);
// Takes the rights of group and others off an existing file or folder; nothing when it is missing.
void NarrowToOwner(const std::filesystem::path& path);
// Makes an empty file readable and writable by its owner alone (0600) when there is none yet;
// false when it could not be made.
bool CreatePrivateFile(const std::filesystem::path& file);

}  // namespace lp
