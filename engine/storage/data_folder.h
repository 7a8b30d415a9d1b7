#pragma once
// Where the program keeps its preferences, saves and download cache.
#include <filesystem>

namespace explore {

// `given` (the --data-dir option) when not empty, else the platform's per-user folder for the program.
// The folder is created if needed. Empty, with an error in the log, when neither can be made.
std::filesystem::path DataFolder(const std::filesystem::path& given = {});

// The application's persistent data folder, where lessons keep their save files. The program sets it to its data
// folder at start-up; empty until then, and a lesson then saves nothing.
const std::filesystem::path& PersistentDataFolder();
void SetPersistentDataFolder(std::filesystem::path folder);

}  // namespace explore
