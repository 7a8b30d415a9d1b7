#pragma once
// Bundle archives: written in name order with fixed times, so the same entries give the same bytes.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace explore::pack {

using BundleEntries = std::map<std::string, std::string>;  // entry name → bytes, kept sorted by name

void WriteBundle(const std::filesystem::path& path, const BundleEntries& entries);

// One entry of a bundle, or nothing when the bundle has no such entry. Refuses entries over `maxSize` bytes.
std::optional<std::string> ReadBundleEntry(const std::filesystem::path& path, const std::string& name,
                                           size_t maxSize = 16u << 20);

std::string ReadFileBytes(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so a reader never sees half a file.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace explore::pack
