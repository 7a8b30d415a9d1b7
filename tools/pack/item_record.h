#pragma once
// The item record of a lesson's item.jsonnet: what the catalogue, the orientation table and the browser list.
#include <string>
#include <vector>

namespace explore::pack {

struct ItemRecord {
  std::string key;  // letters and digits only: it names the bundle and is the content key
  std::string title;
  std::string subject;  // one of kSubjects
  int grade = 0;
  bool portrait = false;
  bool listed = true;  // shown in the catalogue browser; an unlisted item is still packed and can be opened by key
  std::vector<std::string> scenes;  // scene files, relative to the item's folder
};

struct Subject {
  const char* id;
  const char* displayName;
};
// In the order the browser shows them.
extern const std::vector<Subject> kSubjects;

inline constexpr int kMinGrade = 1;
inline constexpr int kMaxGrade = 12;

// Throws PackError("<fileName>: <field>: <message>") for a missing, unknown or wrongly typed field.
ItemRecord ParseItemRecord(const std::string& json, const std::string& fileName);

// The scene's name inside the bundle: its file name without ".jsonnet" (scenes/<name>.json).
std::string SceneName(const std::string& sceneFile);

}  // namespace explore::pack
