/*
 * Moves the game record between memory and the current key-value store as JSON text, loading in
 * OnStart and saving in OnQuit. Both act only for the instance that Instance() returns, so a
 * duplicate cannot overwrite the record.
 */
#include "shell/persistent_data_manager.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/key_value_store.h"

namespace explore {

COMPONENT(PersistentDataManager);

void PersistentDataManager::OnStart() {
  if (Instance() == this) LoadGameData();
}

void PersistentDataManager::OnQuit() {
  if (Instance() == this && loaded_) SaveGameData();
}

void PersistentDataManager::LoadGameData() {
  // Set before anything is read, so a run that found no text or a damaged one still saves at quit.
  loaded_ = true;
  KeyValueStore* store = KeyValueStore::Current();
  std::string text = store ? store->GetString(kKey) : std::string();
  if (text.empty()) {
    Log::Info("No GameData Found");
    return;
  }
  std::string error;
  auto record = ParseRecord<Utility::GameData>(text, &error);
  if (!record) {
    Log::Warning("GameData in preferences could not be read (" + error + "); starting from a new record");
    return;
  }
  // Reached only after the whole text has parsed, so a failed read leaves gameData untouched.
  gameData = std::move(*record);
  Log::Info("GameData loaded from preferences");
}

void PersistentDataManager::SaveGameData() {
  KeyValueStore* store = KeyValueStore::Current();
  if (!store) {
    Log::Error("GameData not saved: no preferences store");
    return;
  }
  gameDataString = DumpRecord(gameData);
  store->SetString(kKey, gameDataString);
  if (!store->Save()) Log::Error("GameData could not be written to preferences");
  Log::Info("GameData saved in preferences: " + store->GetString(kKey));
}

}  // namespace explore
