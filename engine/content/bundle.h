#pragma once
// A content bundle: a zip archive held in memory and read entry by entry, within size limits. Entries are
// found by name only; nothing is ever unpacked to the disk by the archive's own paths.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace explore {

struct BundleLimits {
  std::size_t maxEntries = 20000;
  std::uint64_t maxEntryBytes = 128ull * 1024 * 1024;  // uncompressed
  std::uint64_t maxTotalBytes = 512ull * 1024 * 1024;  // uncompressed, all entries together
};

class Bundle {
 public:
  // Absent, with the reason in `error`, for a damaged archive, one over the limits, or one with an entry name
  // that holds "..", a backslash or a leading "/" or drive letter, or that appears twice.
  static std::optional<Bundle> FromBytes(std::string bytes, const BundleLimits& limits = {},
                                         std::string* error = nullptr);
  static std::optional<Bundle> FromFile(const std::filesystem::path& file, const BundleLimits& limits = {},
                                        std::string* error = nullptr);

  Bundle(Bundle&&) noexcept;
  Bundle& operator=(Bundle&&) noexcept;
  ~Bundle();

  // File entries in archive order; folders are not listed.
  const std::vector<std::string>& Names() const;
  bool Contains(const std::string& name) const;
  // The entry's bytes, checked against its stored size and checksum. Absent for a missing or damaged entry.
  // A bundle is read by one thread at a time.
  std::optional<std::string> Read(const std::string& name, std::string* error = nullptr) const;

 private:
  struct Impl;
  explicit Bundle(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

// True for a name that may be looked up in a bundle (see Bundle::FromBytes).
bool IsSafeEntryName(const std::string& name);

}  // namespace explore
