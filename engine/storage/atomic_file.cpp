/*
 * Builds the new contents beside the target and swaps them in with a rename; reading back is a
 * plain copy of the stream into a string. The flush must succeed before the rename, or a power cut
 * could leave the file's name on incomplete contents. Once the temporary file exists, each failing
 * step records its error first and then removes that file.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace explore {
namespace {

// Must run before any cleanup, since close and unlink can change errno.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Unique within the process; the process id keeps two programs on one folder apart.
std::filesystem::path TempNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  const std::filesystem::path temp = TempNameFor(file);
  // O_EXCL makes an existing file of this name an error, so nobody else's file is written into.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp.string());
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(error, "cannot write " + temp.string());
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    // One write may take only part: after 1000 of 2500 bytes, the next starts at offset 1000.
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    Fail(error, "cannot flush " + temp.string());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    Fail(error, "cannot close " + temp.string());
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    Fail(error, "cannot replace " + file.string());
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives an empty string, not absent: copying no characters sets a fail bit on
  // bytes, while only in is checked.
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace explore
