#pragma once
// Plain records read from and written to JSON through one declared field list:
//
//   struct Config { std::string sasKey; std::string catalogVersion; };
//   RECORD(Config, sasKey, catalogVersion);
//
//   std::string error;
//   std::optional<Config> c = ParseRecord<Config>(text, &error);
//   std::string text = DumpRecord(*c);
//
// Reading gives the field's default for a missing key (or a null), ignores unknown keys and refuses a value of the
// wrong type, naming the field's path ("meta.isReady: expected bool"). Writing puts the keys in declared order.
// Field types: bool, int (a whole number in 32-bit range), float, double, std::string, enumerations (by number),
// std::vector and std::optional of these, IntKeyedMap (a JSON object whose member names are decimal integers), and
// other records. RECORD goes in the record's own namespace.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/for_each.h"
#include "engine/core/json.h"

namespace explore {

// A JSON object whose member names are decimal integers ({"1": ..., "2": ...}), kept in the file's order.
template <class T>
struct IntKeyedMap {
  std::vector<std::pair<int, T>> entries;

  const T* Find(int key) const {
    for (auto& [k, v] : entries)
      if (k == key) return &v;
    return nullptr;
  }
  bool Contains(int key) const { return Find(key) != nullptr; }
  size_t Size() const { return entries.size(); }
};

template <class R, class T>
struct RecordField {
  const char* name;
  T R::*member;
};
// Written out for compilers that do not yet deduce an aggregate's arguments.
template <class R, class T>
RecordField(const char*, T R::*) -> RecordField<R, T>;
struct RecordFieldsEnd {};

namespace record_detail {

template <class T>
concept Record = requires(const T* p) {
  ExploreRecordFields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsIntKeyedMap : std::false_type {};
template <class T>
struct IsIntKeyedMap<IntKeyedMap<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

inline std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

template <class T>
bool Read(T& out, const Json& v, const std::string& path, std::string& error);

template <class T>
const char* Expected() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
    return "whole number";
  else if constexpr (std::is_floating_point_v<T>)
    return "number";
  else if constexpr (IsVector<T>::value)
    return "array";
  else
    return "object";
}

inline bool Refuse(const std::string& path, const char* expected, const Json& v, std::string& error) {
  error =
      (path.empty() ? std::string("record") : path) + ": expected " + expected + ", found " + JsonTypeName(v.GetType());
  return false;
}

inline bool WholeInRange(double n, double lo, double hi) { return std::floor(n) == n && n >= lo && n <= hi; }

template <class T>
bool Read(T& out, const Json& v, const std::string& path, std::string& error) {
  if constexpr (IsOptional<T>::value) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    typename T::value_type inner{};
    if (!Read(inner, v, path, error)) return false;
    out = std::move(inner);
    return true;
  } else {
    if (v.IsNull()) return true;  // a null, like a missing key, keeps the declared default
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.IsBool()) return Refuse(path, Expected<T>(), v, error);
      out = v.AsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!v.IsString()) return Refuse(path, Expected<T>(), v, error);
      out = v.StringRef();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      using N = std::conditional_t<std::is_enum_v<T>, int, T>;
      double lo = static_cast<double>(std::numeric_limits<N>::lowest());
      double hi = static_cast<double>(std::numeric_limits<N>::max());
      if (!v.IsNumber() || !WholeInRange(v.AsNumber(), lo, hi)) return Refuse(path, Expected<T>(), v, error);
      out = static_cast<T>(static_cast<N>(v.AsNumber()));
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!v.IsNumber()) return Refuse(path, Expected<T>(), v, error);
      out = static_cast<T>(v.AsNumber());
    } else if constexpr (IsVector<T>::value) {
      if (!v.IsArray()) return Refuse(path, Expected<T>(), v, error);
      T items(v.Size());
      for (size_t i = 0; i < v.Size(); ++i)
        if (!Read(items[i], v[i], path + "[" + std::to_string(i) + "]", error)) return false;
      out = std::move(items);
    } else if constexpr (IsIntKeyedMap<T>::value) {
      if (!v.IsObject()) return Refuse(path, Expected<T>(), v, error);
      T map;
      for (auto& [name, item] : v.MembersRef()) {
        char* end = nullptr;
        long key = std::strtol(name.c_str(), &end, 10);
        if (name.empty() || *end != '\0' || key < std::numeric_limits<int>::min() ||
            key > std::numeric_limits<int>::max()) {
          error = Join(path, name) + ": expected a whole-number key";
          return false;
        }
        map.entries.emplace_back(static_cast<int>(key), typename decltype(map.entries)::value_type::second_type{});
        if (!Read(map.entries.back().second, item, Join(path, name), error)) return false;
      }
      out = std::move(map);
    } else {
      static_assert(Record<T>, "a record field must be a plain value, a list, an optional or a RECORD");
      if (!v.IsObject()) return Refuse(path, Expected<T>(), v, error);
      T record{};
      bool ok = true;
      std::apply(
          [&](const auto&... fields) {
            auto one = [&](const auto& f) {
              if constexpr (!std::is_same_v<std::decay_t<decltype(f)>, RecordFieldsEnd>) {
                if (ok) ok = Read(record.*(f.member), v[f.name], Join(path, f.name), error);
              }
            };
            (one(fields), ...);
          },
          ExploreRecordFields(static_cast<const T*>(nullptr)));
      if (!ok) return false;
      out = std::move(record);
    }
    return true;
  }
}

template <class T>
Json Write(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value ? Write(*value) : Json();
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (IsVector<T>::value) {
    Json a = Json::MakeArray();
    for (auto& e : value) a.Push(Write(e));
    return a;
  } else if constexpr (IsIntKeyedMap<T>::value) {
    Json o = Json::MakeObject();
    for (auto& [k, v] : value.entries) o.Set(std::to_string(k), Write(v));
    return o;
  } else {
    Json o = Json::MakeObject();
    std::apply(
        [&](const auto&... fields) {
          auto one = [&](const auto& f) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(f)>, RecordFieldsEnd>)
              o.Set(f.name, Write(value.*(f.member)));
          };
          (one(fields), ...);
        },
        ExploreRecordFields(static_cast<const T*>(nullptr)));
    return o;
  }
}

}  // namespace record_detail

// Null, with `error` set, when a value has the wrong type.
template <class T>
std::optional<T> ReadRecord(const Json& json, std::string* error = nullptr) {
  T out{};
  std::string message;
  if (!record_detail::Read(out, json, "", message)) {
    if (error) *error = message;
    return std::nullopt;
  }
  return out;
}

// Null, with `error` set, when the text is not JSON or a value has the wrong type.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
  std::string message;
  auto json = Json::Parse(text, &message);
  if (!json) {
    if (error) *error = message;
    return std::nullopt;
  }
  return ReadRecord<T>(*json, error);
}

template <class T>
Json WriteRecord(const T& record) {
  return record_detail::Write(record);
}

// Compact, keys in declared order.
template <class T>
std::string DumpRecord(const T& record) {
  return WriteRecord(record).Dump();
}

}  // namespace explore

#define EXPLORE_RECORD_FIELD_(name) ::explore::RecordField{#name, &Self::name},
#define RECORD(Type, ...)                                                                                     \
  [[maybe_unused]] inline auto ExploreRecordFields(const Type*) {                                             \
    using Self = Type;                                                                                        \
    return std::make_tuple(EXPLORE_FOR_EACH(EXPLORE_RECORD_FIELD_, __VA_ARGS__)::explore::RecordFieldsEnd{}); \
  }
