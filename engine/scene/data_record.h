#pragma once
// A data asset read into a record once a run. A restart reads the lesson's bundle again and makes new assets of the
// same text; reading a table of a thousand entries again costs milliseconds in the frame its scene starts.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/record.h"
#include "engine/scene/assets.h"

namespace explore {

namespace data_record_detail {
// The name, the length and a hash of every character: two texts that share all three are the same file.
std::string KeyOf(const DataFile& data);
}  // namespace data_record_detail

// Records kept of each type, the ones read longest ago going first.
constexpr std::size_t kKeptDataRecords = 8;

// The record the asset's text holds, shared with every earlier read of the same text as the same type; null, with
// `error` set, when the text is not JSON of that shape.
template <class T>
std::shared_ptr<const T> ReadDataRecord(const DataFile& data, std::string* error = nullptr) {
  struct Kept {
    std::string key;
    std::shared_ptr<const T> record;
  };
  static std::deque<Kept> kept;  // the latest read first
  std::string key = data_record_detail::KeyOf(data);
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->key != key) continue;
    Kept found = std::move(*it);
    kept.erase(it);
    kept.push_front(std::move(found));
    return kept.front().record;
  }
  auto parsed = ParseRecord<T>(data.text, error);
  if (!parsed) return nullptr;
  auto record = std::make_shared<const T>(std::move(*parsed));
  kept.push_front({std::move(key), record});
  if (kept.size() > kKeptDataRecords) kept.pop_back();
  return record;
}

}  // namespace explore
