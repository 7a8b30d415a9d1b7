#pragma once
// Whole-file writes that either replace the file completely or leave the old one as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace explore {

// Writes to a temporary file in the same folder, flushes it to the disk and renames it over `file`.
// On failure the temporary file is removed, the old file is untouched and `error` (if given) says why.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// The whole file, or absent when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace explore
