// upload_store STATE STORE: copies the built content store into the blob-store emulator, the way publishing
// copies it to a real account: the container "explore-by-zuf", then one block blob per file under it. Writes with
// an account query signed in place for a few minutes.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/blob_store/emulator.h"
#include "tests/blob_store/shared_access.h"

namespace fs = std::filesystem;
using namespace explore::testing;

namespace {

std::string ContentType(const fs::path& file) {
  if (file.extension() == ".json") return "application/json";
  if (file.extension() == ".hash") return "text/plain";
  return "application/octet-stream";
}

// Store file names are keys and mode names; anything else would need escaping in the blob's address.
bool PlainName(const std::string& name) {
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '/' && c != '.' && c != '_' && c != '-') return false;
  return !name.empty();
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// The configuration text with its empty "sasKey" filled in.
std::string WithReadQuery(std::string config, const std::string& readQuery) {
  const std::string empty = "\"sasKey\": \"\"";
  size_t at = config.find(empty);
  if (at != std::string::npos) config.replace(at, empty.size(), "\"sasKey\": \"" + readQuery + "\"");
  return config;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: upload_store STATE STORE\n";
    return 2;
  }
  const fs::path folder = fs::path(argv[2]) / kContainer;
  auto [host, port, path] = SplitAddress(EmulatorAddress(argv[1]));
  if (!port || !fs::is_directory(folder)) {
    std::cerr << "upload_store: no emulator address in " << argv[1] << " or no folder " << folder << "\n";
    return 1;
  }
  const std::string query = AccountWriteQuery(Clock::now() + std::chrono::minutes(10));
  const std::string readQuery = ContainerQuery(kContainer, "r", Clock::now() + std::chrono::hours(2));
  const httplib::Headers headers = {{"x-ms-version", kSasVersion}, {"x-ms-blob-type", "BlockBlob"}};
  httplib::Client client(host, port);

  auto made = client.Put(path + kContainer + "?restype=container&" + query, headers, "", "text/plain");
  if (!made || (made->status != 201 && made->status != 409)) {  // 409: it exists already
    std::cerr << "upload_store: cannot create the container: " << (made ? made->body : "no answer") << "\n";
    return 1;
  }
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (!PlainName(name)) {
      std::cerr << "upload_store: unexpected file name " << name << "\n";
      return 1;
    }
    std::string bytes = ReadFile(entry.path());
    // As a publisher does: the configuration carries the read-only query the shell appends to content requests.
    if (name == "config.json") bytes = WithReadQuery(bytes, readQuery);
    auto put = client.Put(path + kContainer + "/" + name + "?" + query, headers, bytes, ContentType(entry.path()));
    if (!put || put->status != 201) {
      std::cerr << "upload_store: " << name << ": " << (put ? put->body : "no answer") << "\n";
      return 1;
    }
    ++count;
  }
  std::cout << "uploaded " << count << " files to " << kContainer << "\n";
  return count ? 0 : 1;
}
