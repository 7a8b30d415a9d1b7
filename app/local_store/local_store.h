#pragma once
// The local content store: serves a folder of static files on 127.0.0.1, on a free port and a background thread,
// and demands an access query on every request as the remote blob store does, so a local run takes the same
// road as a deployment. Files under explore-by-zuf/public/ (the viewer's models and panoramas) are served to
// anyone, as from a public container.
#include <filesystem>
#include <memory>
#include <string>

namespace explore {

struct LocalStoreSettings {
  std::filesystem::path folder = {};
  // A query such as "sv=...&sig=..." that every request must carry (in any order, among other parameters).
  // Empty: no query is demanded. It is never logged. The store's configuration file is served with this query as
  // its "sasKey", as a deployment's configuration carries its own.
  std::string accessQuery = {};
};

class Random;

// A fresh "sv=local&sig=<32 hex digits>" for a run: the store demands it as a blob store demands its signature.
std::string RandomAccessQuery(Random& random);

class LocalStore {
 public:
  explicit LocalStore(LocalStoreSettings settings);
  ~LocalStore();  // stops the server
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  // Binds a free loopback port and starts serving; false, with an error in the log, if it cannot.
  bool Start();
  // Waits for the request being served, then closes the port. Safe to call twice.
  void Stop();
  bool IsRunning() const;
  int Port() const;  // 0 when not running
  // "http://127.0.0.1:<port>/"
  std::string BaseAddress() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace explore
