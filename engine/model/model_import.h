#pragma once
// Reads a GLB or FBX file held in memory into ModelData. It opens no file or address that the model names: a
// model whose pictures or buffers live outside it loses those parts, or fails. Safe on any thread; damaged,
// empty, oversized and non-finite input ends in an error with a reason, never a crash.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/model/model_data.h"

namespace explore {

constexpr std::uint64_t kMaxModelBytes = 64ull * 1024 * 1024;
constexpr size_t kMaxModelVertices = 2'000'000;
constexpr int kMaxModelTextureSide = 4096;

// `extension` ("glb", "fbx", any case) picks the reader; anything else is tried as either.
std::optional<ModelData> ImportModel(std::span<const uint8_t> bytes, const std::string& extension, std::string* error);

}  // namespace explore

namespace explore {

class WorkerPool;

// Imports on a worker of the pool; `done` runs on the thread that polls it, unless `Cancel` came first.
class ModelImport {
 public:
  using Done = std::function<void(std::shared_ptr<const ModelData> model, const std::string& error)>;
  static std::shared_ptr<ModelImport> Start(WorkerPool& pool, std::vector<uint8_t> bytes, std::string extension,
                                            Done done);
  void Cancel() { cancelled_ = true; }

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace explore
