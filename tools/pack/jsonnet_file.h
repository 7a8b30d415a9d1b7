#pragma once
// Evaluates a Jsonnet file in process and records every file it imported, for the build's dependency list.
#include <filesystem>
#include <string>
#include <vector>

namespace explore::pack {

struct JsonnetResult {
  std::string json;
  std::vector<std::filesystem::path> filesRead;  // the file itself and every import, absolute
};

// Imports are looked up beside the importing file first, then in `importDirs` in order.
// Throws PackError("<displayName>: <jsonnet's message>") when evaluation fails; file names in the message are
// shown relative to `displayRoot`.
JsonnetResult EvaluateJsonnetFile(const std::filesystem::path& file,
                                  const std::vector<std::filesystem::path>& importDirs, const std::string& displayName,
                                  const std::filesystem::path& displayRoot);

}  // namespace explore::pack
