#pragma once
// The small key-value store that the shell keeps preferences in: strings by key, saved as a whole.
// The program sets the one in use at start-up; tests use MemoryKeyValueStore.
#include <map>
#include <string>
#include <string_view>

namespace explore {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // Empty when the key is absent.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual bool Has(std::string_view key) const = 0;
  virtual void Delete(std::string_view key) = 0;
  // Writes the store through; false when it could not.
  virtual bool Save() = 0;

  // Null until the program sets one.
  static KeyValueStore* Current();
  static void SetCurrent(KeyValueStore* store);
};

class MemoryKeyValueStore : public KeyValueStore {
 public:
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  bool Has(std::string_view key) const override;
  void Delete(std::string_view key) override;
  bool Save() override;
  int saves = 0;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace explore
