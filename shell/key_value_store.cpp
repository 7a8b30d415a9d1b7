/*
 * Holds the process-wide pointer to the store in use, and a store in memory whose Save only counts
 * its calls.
 */
#include "shell/key_value_store.h"

namespace explore {

namespace {
KeyValueStore* current = nullptr;
}

KeyValueStore* KeyValueStore::Current() { return current; }
// Ownership stays with the caller, who must keep the store alive while it is current.
void KeyValueStore::SetCurrent(KeyValueStore* store) { current = store; }

std::string MemoryKeyValueStore::GetString(std::string_view key) const {
  // The map's std::less<> lets find take the string_view without building a string.
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

bool MemoryKeyValueStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryKeyValueStore::Delete(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

bool MemoryKeyValueStore::Save() {
  ++saves;
  return true;
}

}  // namespace explore
