/*
 * Keeps typed settings in a map that the constructor fills from a JSON file. Getters and setters
 * work on the map alone, and changes reach the disk only through Save, which rewrites the whole
 * file. The type of a value survives the trip, because ints are written as JSON integers and
 * floats as JSON floats.
 */
#include "engine/storage/preferences.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace explore {
namespace {

using Json = nlohmann::json;

// The float's shortest text read back as a double, so the file shows 0.1 rather than 0.100000001490116.
double ShortestDouble(float value) {
  // to_chars adds no terminator, and strtod needs one, hence the zero written at end.
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = 0;
  return std::strtod(text, nullptr);
}

// The time in milliseconds gives a file damaged later another name, so the one kept earlier is not
// replaced.
std::filesystem::path DamagedName(const std::filesystem::path& file) {
  auto stamp =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return file.string() + ".damaged-" + std::to_string(stamp);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) { Load(); }

void Preferences::Load() {
  std::error_code ec;
  // No file is the normal first run: the map stays empty and nothing is logged.
  if (!std::filesystem::exists(file, ec)) return;
  auto text = ReadWholeFile(file);
  // A file that cannot be read becomes a discarded value, so it takes the same path as broken
  // JSON.
  Json root = text ? Json::parse(*text, nullptr, /*allow_exceptions=*/false) : Json(Json::value_t::discarded);
  if (!root.is_object()) {
    auto aside = DamagedName(file);
    // Moved aside so that the next Save does not overwrite what might still be recovered by hand.
    std::filesystem::rename(file, aside, ec);
    Log::Warning("Preferences in " + file.string() + " could not be read; kept as " + aside.string() +
                 (ec ? " (rename failed: " + ec.message() + ")" : "") + " and starting afresh");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    // The range is checked before narrowing: 3000000000 is an integer but too big for an int, so
    // it falls through to the warning and the key is left out.
    if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
      values[key] = static_cast<int>(value.get<std::int64_t>());
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      // Compared as a double first, because narrowing a value such as 1e300 to float would be
      // undefined.
      values[key] = static_cast<float>(value.get<double>());
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      Log::Warning("Preferences: ignoring the key \"" + key + "\", whose value is not a number in range or a string");
    }
  }
}

// The stored type must match, with no conversion: a key set with SetFloat gives the fallback here,
// even if it holds 2.0.
int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  return it != values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values.find(key);
  return it != values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  return it != values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                               : fallback;
}

// Setting a key replaces its old value and type, so a string key set here becomes an int.
void Preferences::SetInt(const std::string& key, int value) { values[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { values[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { values[key] = value; }
bool Preferences::HasKey(const std::string& key) const { return values.contains(key); }
void Preferences::DeleteKey(const std::string& key) { values.erase(key); }
void Preferences::DeleteAll() { values.clear(); }

bool Preferences::Save() const {
  // Starts as an object so that an empty map is saved as {}. A plain Json would be written as
  // null, which Load treats as damaged.
  Json root = Json::object();
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value)) {
      root[key] = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
      // JSON has no infinity or NaN; the library would write null, which Load ignores. The other
      // keys are still saved.
      if (!std::isfinite(*f)) {
        Log::Warning("Preferences: not saving the key \"" + key + "\", whose value is not a finite number");
        continue;
      }
      root[key] = ShortestDouble(*f);
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  std::string error;
  // Invalid UTF-8 in a string is replaced rather than failing the whole save.
  if (!WriteFileAtomically(file, root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", &error)) {
    Log::Error("Preferences not saved: " + error);
    return false;
  }
  return true;
}

std::map<std::string, std::string> Preferences::Describe() const {
  std::map<std::string, std::string> described;
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value)) {
      described[key] = std::to_string(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
      char text[32];
      // Built from the range that to_chars filled, so no terminator is needed. A float 0.1 reads
      // "0.1", and values that Save leaves out are shown here too.
      described[key] = std::string(text, std::to_chars(text, text + sizeof text, *f).ptr);
    } else {
      described[key] = std::get<std::string>(value);
    }
  }
  return described;
}

}  // namespace explore
