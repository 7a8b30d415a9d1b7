#pragma once
// A JSON value with ordered object keys. Parsing refuses deep nesting; missing keys read as null.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace explore {

class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Members = std::vector<std::pair<std::string, Json>>;
  using Elements = std::vector<Json>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  Json(int n) : value_(static_cast<double>(n)) {}
  Json(long n) : value_(static_cast<double>(n)) {}
  Json(long long n) : value_(static_cast<double>(n)) {}
  Json(unsigned n) : value_(static_cast<double>(n)) {}
  Json(unsigned long n) : value_(static_cast<double>(n)) {}
  Json(float n) : value_(static_cast<double>(n)) {}
  Json(double n) : value_(n) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(std::string_view s) : value_(std::string(s)) {}
  static Json MakeArray(Elements items = {});
  static Json MakeObject(Members members = {});

  Type GetType() const { return static_cast<Type>(value_.index()); }
  bool IsNull() const { return GetType() == Type::Null; }
  bool IsBool() const { return GetType() == Type::Bool; }
  bool IsNumber() const { return GetType() == Type::Number; }
  bool IsString() const { return GetType() == Type::String; }
  bool IsArray() const { return GetType() == Type::Array; }
  bool IsObject() const { return GetType() == Type::Object; }

  bool AsBool(bool fallback = false) const;
  double AsNumber(double fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;
  const std::string& StringRef() const;  // empty for a non-string

  // Objects: a missing key, or a non-object, reads as null.
  const Json& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  Json& Set(std::string key, Json value);  // keeps the position of an existing key
  bool Erase(std::string_view key);
  const Members& MembersRef() const;

  // Arrays: out of range reads as null.
  const Json& operator[](size_t index) const;
  const Json& operator[](int index) const { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }
  size_t Size() const;  // elements of an array, members of an object, else 0
  void Push(Json value);
  const Elements& ElementsRef() const;
  Elements& MutableElements();
  Members& MutableMembers();

  bool operator==(const Json& other) const = default;

  static constexpr int kMaxDepth = 64;
  // Refuses malformed text, nesting deeper than maxDepth and non-finite numbers.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr, int maxDepth = kMaxDepth);
  // Compact when indent < 0. Numbers that are whole print without a fraction.
  std::string Dump(int indent = -1) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Elements, Members> value_;
};

const char* JsonTypeName(Json::Type type);

}  // namespace explore
