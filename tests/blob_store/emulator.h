#pragma once
// Tests only: where the blob-store emulator that tools/blob-store started is listening, and how the content store
// lies in it. The store's top folder is the container, so an address reads the same as on the local store:
// <account address>explore-by-zuf/config.json.
#include <fstream>
#include <string>

namespace explore::testing {

inline constexpr const char* kContainer = "explore-by-zuf";

// The account address ("http://127.0.0.1:PORT/devstoreaccount1/") from the state file tools/blob-store wrote, or
// empty when there is none.
inline std::string EmulatorAddress(const std::string& stateFile) {
  std::ifstream in(stateFile);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("address=")) return line.substr(8);
  return {};
}

// "127.0.0.1" and 41234, and "/devstoreaccount1/", from an account address.
struct HostPortPath {
  std::string host;
  int port = 0;
  std::string path;
};
inline HostPortPath SplitAddress(const std::string& address) {
  const std::string scheme = "http://";
  if (!address.starts_with(scheme)) return {};
  size_t colon = address.find(':', scheme.size()), slash = address.find('/', scheme.size());
  if (colon == std::string::npos || slash == std::string::npos || colon > slash) return {};
  return {address.substr(scheme.size(), colon - scheme.size()), std::stoi(address.substr(colon + 1, slash - colon - 1)),
          address.substr(slash)};
}

}  // namespace explore::testing
