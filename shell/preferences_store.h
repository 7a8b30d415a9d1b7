#pragma once
// The shell's key-value store on the engine's preferences file.
#include "engine/storage/preferences.h"
#include "shell/key_value_store.h"

namespace explore {

class PreferencesKeyValueStore : public KeyValueStore {
 public:
  // `preferences` must outlive this store.
  explicit PreferencesKeyValueStore(Preferences& preferences) : prefs_(preferences) {}
  std::string GetString(std::string_view key) const override { return prefs_.GetString(std::string(key)); }
  void SetString(std::string_view key, std::string value) override { prefs_.SetString(std::string(key), value); }
  bool Has(std::string_view key) const override { return prefs_.HasKey(std::string(key)); }
  void Delete(std::string_view key) override { prefs_.DeleteKey(std::string(key)); }
  bool Save() override { return prefs_.Save(); }

 private:
  Preferences& prefs_;
};

}  // namespace explore
