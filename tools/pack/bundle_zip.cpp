/*
 * Writes and reads bundle archives through libzip, and reads and writes whole files as byte
 * strings. Both writers build a ".partial" sibling first and rename it over the target as the last
 * step, so a failure before that leaves an existing target as it was. The failures checked here
 * become a PackError with the path in its message; asking for a bundle entry that is not there
 * gives an empty result instead.
 */
#include "tools/pack/bundle_zip.h"

#include <zip.h>

#include <fstream>
#include <sstream>

#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

// 1 January 2000, 00:00, as a DOS date and time: set directly, so the machine's time zone cannot change the bytes.
constexpr zip_uint16_t kEntryDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kEntryDosTime = 0;
// The upper 16 bits of the external attributes hold the Unix mode, here a regular file with
// permissions 0644.
constexpr zip_uint32_t kRegularFileMode = 0100644u << 16;

std::string ZipErrorText(zip_t* archive) { return zip_strerror(archive); }

}  // namespace

void WriteBundle(const std::filesystem::path& path, const BundleEntries& entries) {
  std::filesystem::path temporary = path;
  temporary += ".partial";
  // ZIP_EXCL below refuses an existing file, so a leftover from an interrupted run has to go
  // first.
  std::filesystem::remove(temporary);
  int errorCode = 0;
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &errorCode);
  if (!archive)
    throw PackError(path.string() + ": cannot create the bundle (libzip error " + std::to_string(errorCode) + ")");

  for (const auto& [name, bytes] : entries) {
    // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
    // `entries` must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful zip_file_add takes over the source; after a failed one it is still ours to
      // free.
      if (source) zip_source_free(source);
      // Copied first, because the message belongs to the archive that zip_discard frees.
      std::string text = ZipErrorText(archive);
      zip_discard(archive);
      throw PackError(path.string() + ": cannot add " + name + ": " + text);
    }
    auto entry = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9);
    zip_file_set_dostime(archive, entry, kEntryDosTime, kEntryDosDate, 0);
    zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, kRegularFileMode);
  }
  if (zip_close(archive) != 0) {
    std::string text = ZipErrorText(archive);
    zip_discard(archive);
    throw PackError(path.string() + ": cannot write the bundle: " + text);
  }
  std::filesystem::rename(temporary, path);
}

std::optional<std::string> ReadBundleEntry(const std::filesystem::path& path, const std::string& name, size_t maxSize) {
  int errorCode = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &errorCode);
  if (!archive)
    throw PackError(path.string() + ": not a readable bundle (libzip error " + std::to_string(errorCode) + ")");
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0) {
    zip_discard(archive);
    return std::nullopt;
  }
  // The size is checked before memory is reserved for it; an entry of exactly `maxSize` bytes
  // still passes.
  if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > maxSize) {
    zip_discard(archive);
    throw PackError(path.string() + ": " + name + " is too large");
  }
  std::string bytes(stat.size, '\0');
  zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
  zip_int64_t read = file ? zip_fread(file, bytes.data(), bytes.size()) : -1;
  if (file) zip_fclose(file);
  zip_discard(archive);
  if (read != static_cast<zip_int64_t>(bytes.size())) throw PackError(path.string() + ": cannot read " + name);
  return bytes;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackError(path.string() + ": cannot read the file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temporary = path;
  temporary += ".partial";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw PackError(path.string() + ": cannot write the file");
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace explore::pack
