// A downloaded lesson: a bundle (a zip, told by its first bytes) is read and its first scene loaded; any other input
// is taken as a packed scene's JSON and loaded with no assets. Either way the scene then runs a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/bundle.h"
#include "engine/content/lesson_bundle.h"
#include "engine/core/json.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

namespace {

constexpr int kFrames = 3;
constexpr float kFrameTime = 1 / 60.0f;

explore::World& FuzzWorld() {
  // Never destroyed: the engine's own statics may go first at exit.
  static auto* runtime = new explore::Runtime(explore::RuntimeOptions{false});
  return runtime->GetWorld();
}

void Play(explore::SceneDocument document) {
  explore::World& world = FuzzWorld();
  if (!world.LoadNow(std::move(document))) return;
  for (int i = 0; i < kFrames; ++i) world.Frame(kFrameTime);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.starts_with("PK")) {
    auto bundle = explore::Bundle::FromBytes(std::move(bytes));
    if (!bundle) return 0;
    auto lesson = explore::ReadLessonBundle(*bundle);
    if (lesson && !lesson->scenes.empty()) Play(lesson->FirstScene());
    return 0;
  }
  auto json = explore::Json::Parse(bytes);
  if (!json) return 0;
  Play({"Fuzzed", std::move(*json), std::make_shared<explore::AssetStore>()});
  return 0;
}
