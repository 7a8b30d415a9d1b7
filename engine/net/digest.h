#pragma once
// SHA-256 digests, written as 64 lower-case hex digits.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace explore {

std::string Sha256Hex(std::string_view bytes);
// Absent when the file cannot be read. Reads in blocks, so the file may be large; call it off the main thread.
std::optional<std::string> Sha256FileHex(const std::filesystem::path& file);
// True for exactly 64 hex digits of either case.
bool IsSha256Hex(std::string_view text);

// Incremental form, for hashing bytes as they arrive.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void Add(std::string_view bytes);
  std::string FinishHex();  // the digest so far; the object then starts again

 private:
  void* context;  // the digest library's context, kept out of this header
};

}  // namespace explore
