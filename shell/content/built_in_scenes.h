#pragma once
// The scenes the program carries (the shell's panels, the first scene), packed like lessons and kept beside the
// program: build/<preset>/pack/ next to build/<preset>/bin/.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/content/lesson_bundle.h"

namespace explore {

class BuiltInScenes {
 public:
  // Reads every bundle of the folder whose name starts with "shell__scenes__"; a damaged one is logged and skipped.
  explicit BuiltInScenes(const std::filesystem::path& folder);
  // The first scene of the bundle with this item key, or nothing.
  std::optional<SceneDocument> Find(const std::string& key) const;
  // By the number a lesson loads it by: 0 the first scene ("Main"), 1 the model viewer ("ModelViewer"); nothing for
  // any other number.
  std::optional<SceneDocument> FindByNumber(int number) const;
  size_t Count() const { return lessons_.size(); }

 private:
  std::map<std::string, LessonBundle> lessons_;
};

// The pack folder beside the running program.
std::filesystem::path DefaultBuiltInFolder();

}  // namespace explore
