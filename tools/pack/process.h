#pragma once
// Runs a helper program from an argument vector, never through a shell, so no file name can change the command.
#include <string>
#include <vector>

namespace explore::pack {

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together, for the error message
};

ProcessResult RunProcess(const std::vector<std::string>& argv);

// Runs the program and throws a PackError naming `what` when it fails.
void RunOrThrow(const std::vector<std::string>& argv, const std::string& what);

}  // namespace explore::pack
