#pragma once
// The key-value preferences store shared by every lesson: whole numbers, floats and strings under string keys,
// kept in one JSON file. Changes live in memory until Save(), which replaces the file atomically.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace explore {

class Preferences {
 public:
  // Reads `file` if it exists. A file that cannot be read as a store is renamed aside (next to it, with
  // ".damaged-" and a time in its name), a warning is logged and the store starts empty.
  explicit Preferences(std::filesystem::path file);

  // A getter returns `fallback` when the key is missing or holds another type.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every key in sorted order; false (and an error in the log) if the file could not be replaced.
  bool Save() const;

  const std::filesystem::path& File() const { return file; }
  // Every key, in stored order; for diagnostics.
  std::map<std::string, std::string> Describe() const;

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();

  std::filesystem::path file;
  std::map<std::string, Value> values;
};

}  // namespace explore
