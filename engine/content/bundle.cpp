/*
 * Opens a zip archive from memory and hands out its entries by name. FromFile loads the file and
 * passes the bytes to FromBytes, which checks every entry's name and declared size before a Bundle
 * exists. That pass also fills the name list and the index map that Names, Contains and Read rely
 * on. Declared sizes are only claims at that point, so Read checks the real length and checksum
 * when it unpacks an entry.
 */
#include "engine/content/bundle.h"

#include <zip.h>

#include <fstream>
#include <unordered_map>

namespace explore {

// The archive reads straight out of `bytes`, which it does not copy, so the string must neither
// change nor move while the archive is open. Keeping both on the heap lets a Bundle be moved
// without disturbing them.
struct Bundle::Impl {
  std::string bytes;
  zip_t* archive = nullptr;
  std::vector<std::string> names;
  std::unordered_map<std::string, std::pair<zip_uint64_t, zip_uint64_t>> entries;  // name: index, size

  ~Impl() {
    // Runs before the members are destroyed, so the archive is gone before its bytes are.
    // Discarding closes it without writing anything.
    if (archive) zip_discard(archive);
  }
};

namespace {

std::optional<Bundle> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  // Refuses two dots anywhere, so a harmless "a..b" is turned away as well.
  if (name.find("..") != std::string::npos) return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  return true;
}

Bundle::Bundle(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
Bundle::Bundle(Bundle&&) noexcept = default;
Bundle& Bundle::operator=(Bundle&&) noexcept = default;
Bundle::~Bundle() = default;

std::optional<Bundle> Bundle::FromBytes(std::string bytes, const BundleLimits& limits, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &zipError);
  if (source) {
    impl->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    // An opened archive owns the source; after a failed open it still belongs to this function.
    if (!impl->archive) zip_source_free(source);
  }
  if (!impl->archive) {
    std::string why = std::string("not a readable bundle: ") + zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return Refuse(error, why);
  }
  zip_error_fini(&zipError);

  zip_int64_t count = zip_get_num_entries(impl->archive, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
    return Refuse(
        error, "the bundle has " + std::to_string(count) + " entries, more than " + std::to_string(limits.maxEntries));
  }
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(impl->archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      return Refuse(error, "entry " + std::to_string(i) + " cannot be read");
    }
    std::string name = stat.name;
    if (!IsSafeEntryName(name)) return Refuse(error, "refused the entry name \"" + name + "\"");
    // Folders count towards maxEntries but not towards the sizes. back() is valid because empty
    // names were refused above.
    if (name.back() == '/') continue;  // a folder
    if (stat.size > limits.maxEntryBytes) {
      return Refuse(error, "the entry \"" + name + "\" is larger than " + std::to_string(limits.maxEntryBytes));
    }
    // Each size is capped before it is added and the sum is checked each time, so with the default
    // limits the sum stays within 512 + 128 MiB and cannot wrap.
    total += stat.size;
    if (total > limits.maxTotalBytes) {
      return Refuse(error, "the bundle unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
    }
    // emplace leaves an existing key alone and reports false, which is how a repeated name shows
    // up.
    if (!impl->entries.emplace(name, std::pair{static_cast<zip_uint64_t>(i), stat.size}).second) {
      return Refuse(error, "the entry \"" + name + "\" appears twice");
    }
    impl->names.push_back(name);
  }
  return Bundle(std::move(impl));
}

std::optional<Bundle> Bundle::FromFile(const std::filesystem::path& file, const BundleLimits& limits,
                                       std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) return Refuse(error, "cannot read " + file.string() + ": " + ec.message());
  // Compares the packed size with the unpacked limit, before memory is set aside for the file.
  if (size > limits.maxTotalBytes) return Refuse(error, file.string() + " is larger than the bundle limit");
  std::ifstream in(file, std::ios::binary);
  std::string bytes(size, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    return Refuse(error, "cannot read " + file.string());
  }
  return FromBytes(std::move(bytes), limits, error);
}

const std::vector<std::string>& Bundle::Names() const { return impl->names; }

bool Bundle::Contains(const std::string& name) const { return impl->entries.contains(name); }

std::optional<std::string> Bundle::Read(const std::string& name, std::string* error) const {
  auto it = impl->entries.find(name);
  if (it == impl->entries.end()) {
    if (error) *error = "no entry \"" + name + "\"";
    return std::nullopt;
  }
  auto [index, size] = it->second;
  zip_file_t* entry = zip_fopen_index(impl->archive, index, 0);
  if (!entry) {
    if (error) *error = "cannot open \"" + name + "\": " + zip_strerror(impl->archive);
    return std::nullopt;
  }
  // One byte more than the stored size shows an entry that lies about its length.
  std::string bytes(size + 1, '\0');
  zip_uint64_t got = 0;
  bool failed = false;
  // One read may return less than asked, so this goes on until the end, an error or a full buffer.
  // With a stored size of 5 the buffer holds 6: a true entry gives 5 and then 0, a longer one
  // gives 6 and fails the comparison below.
  while (got < bytes.size()) {
    zip_int64_t n = zip_fread(entry, bytes.data() + got, bytes.size() - got);
    if (n < 0) failed = true;
    if (n <= 0) break;
    got += static_cast<zip_uint64_t>(n);
  }
  // The message comes from the open entry, so it is built before the entry is closed.
  if (failed && error) *error = "\"" + name + "\" is damaged: " + zip_file_strerror(entry);
  zip_fclose(entry);
  if (failed) return std::nullopt;
  if (got != size) {
    if (error) *error = "\"" + name + "\" does not match its stored size";
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace explore
