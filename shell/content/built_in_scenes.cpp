/*
 * Reads the lesson bundles of one folder on construction into a map by key, then answers lookups
 * by key or number from that map. A bundle that cannot be read is logged and skipped, so the rest
 * stay usable.
 */
#include "shell/content/built_in_scenes.h"

#include <array>

#include "engine/core/log.h"

namespace explore {

namespace {
constexpr std::string_view kPrefix = "shell__scenes__";
// The scenes a lesson may load by number, in that number's order.
constexpr std::array<const char*, 2> kNumbered = {"Main", "ModelViewer"};
}  // namespace

BuiltInScenes::BuiltInScenes(const std::filesystem::path& folder) {
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // Takes names such as shell__scenes__x.bundle; the lookup key comes from the bundle's
    // contents, not from this name.
    if (name.rfind(kPrefix, 0) != 0 || entry.path().extension() != ".bundle") continue;
    std::string error;
    auto bundle = Bundle::FromFile(entry.path(), {}, &error);
    auto lesson = bundle ? ReadLessonBundle(*bundle, &error) : std::nullopt;
    if (!lesson) {
      Log::Error("The built-in scene " + name + " cannot be read: " + error);
      continue;
    }
    // The key is copied out before the lesson is moved; emplace keeps the lesson already there if
    // a key repeats.
    std::string key = lesson->item["key"].AsString();
    lessons_.emplace(key, std::move(*lesson));
  }
  if (ec) Log::Warning("No built-in scenes in " + folder.string());
}

std::optional<SceneDocument> BuiltInScenes::Find(const std::string& key) const {
  auto it = lessons_.find(key);
  if (it == lessons_.end()) return std::nullopt;
  return it->second.FirstScene();
}

std::optional<SceneDocument> BuiltInScenes::FindByNumber(int number) const {
  if (number < 0 || number >= static_cast<int>(kNumbered.size())) return std::nullopt;
  // Number 1 gives "ModelViewer", which still has to be among the loaded bundles.
  return Find(kNumbered[static_cast<size_t>(number)]);
}

std::filesystem::path DefaultBuiltInFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without the link, the folder is taken relative to the working directory.
  if (ec) return "pack";
  // Two levels up from the program: /app/bin/shell gives /app/pack.
  return exe.parent_path().parent_path() / "pack";
}

}  // namespace explore
