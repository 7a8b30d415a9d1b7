/*
 * Starts a program with posix_spawnp, collects its output through one pipe and then waits for it
 * to end. The pipe is drained before waitpid, because a child blocked on a full pipe would never
 * exit. A failed start comes back as a result with exit code -1, and RunOrThrow turns a non-zero
 * code into a PackError.
 */
#include "tools/pack/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/pack/pack_error.h"

extern char** environ;

namespace explore::pack {

ProcessResult RunProcess(const std::vector<std::string>& argv) {
  ProcessResult result;
  if (argv.empty()) return result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw PackError(std::string("cannot make a pipe: ") + std::strerror(errno));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  int spawnError = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end: while it stays open, read never reports end of file
  // and the loop below would hang.
  close(pipeFds[1]);
  if (spawnError != 0) {
    close(pipeFds[0]);
    result.output = "cannot start " + argv[0] + ": " + std::strerror(spawnError);
    return result;
  }

  char buffer[4096];
  for (;;) {
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      result.output.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal is reported as the shell does it, so signal 9 gives 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

void RunOrThrow(const std::vector<std::string>& argv, const std::string& what) {
  ProcessResult result = RunProcess(argv);
  if (result.exitCode != 0) {
    throw PackError(what + ": " + argv[0] + " failed (status " + std::to_string(result.exitCode) +
                    "): " + result.output);
  }
}

}  // namespace explore::pack
