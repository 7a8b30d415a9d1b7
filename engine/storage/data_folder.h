#pragma once
// Where the program keeps its preferences, saves and download cache.
#include <filesystem>

namespace explore {

// `given` (the --data-dir option) when not empty, else the platform's per-user folder for the program.
// The folder is created if needed. Empty, with an error in the log, when neither can be made.
std::filesystem::path DataFolder(const std::filesystem::path& given = {});

}  // namespace explore
