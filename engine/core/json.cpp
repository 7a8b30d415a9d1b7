/*
 * Implements the Json value together with its parser and writer. Parsing runs the library's event
 * parser into Builder, which keeps the open containers on a stack and hands each finished value to
 * the one around it; Dump walks the tree back into text by recursion. Reading a value as the wrong
 * type gives a fallback or a shared empty value, while changing it as the wrong type replaces what
 * it held.
 */
#include "engine/core/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"

namespace explore {

namespace {
// A static, so the reference handed out stays good and lookups can be chained: with "a" missing,
// j["a"]["b"] is null too.
const Json& NullJson() {
  static const Json null;
  return null;
}
const std::string& EmptyString() {
  static const std::string empty;
  return empty;
}

// Builds our value straight from the parser's events, counting depth as it goes.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}
  bool null() override { return Put(Json()); }
  bool boolean(bool v) override { return Put(Json(v)); }
  // Numbers are all held as double, so whole numbers beyond 2^53 can lose their last digits:
  // 9007199254740993 becomes 9007199254740992.
  bool number_integer(number_integer_t v) override { return Put(Json(static_cast<double>(v))); }
  bool number_unsigned(number_unsigned_t v) override { return Put(Json(static_cast<double>(v))); }
  bool number_float(number_float_t v, const string_t&) override {
    if (!std::isfinite(v)) return Fail("number out of range");
    return Put(Json(v));
  }
  bool string(string_t& v) override { return Put(Json(std::move(v))); }
  bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
  bool key(string_t& k) override {
    keys_.back() = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    return Fail(ex.what());
  }

  Json result;
  std::string error;

 private:
  // Returning false from an event stops the parser. The first reason is kept, so a later report
  // can't cover it.
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  bool Put(Json v) {
    if (stack_.empty()) {
      result = std::move(v);
      return true;
    }
    Json& top = stack_.back();
    if (top.IsArray()) {
      top.Push(std::move(v));
    } else {
      // Appends without looking for the key, so {"a":1,"a":2} keeps both members: lookup finds 1,
      // Size is 2 and Dump writes both.
      top.MutableMembers().emplace_back(keys_.back(), std::move(v));
    }
    return true;
  }
  bool Open(Json container) {
    // Counts the containers already open: with maxDepth 2, [[1]] passes and the third bracket of
    // [[[1]]] fails.
    if (static_cast<int>(stack_.size()) >= maxDepth_) return Fail("nesting too deep");
    stack_.push_back(std::move(container));
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    // The container must leave the stack before Put, which adds to the top: that has to be its
    // parent, or the stack must be empty so that it becomes the result.
    Json done = std::move(stack_.back());
    stack_.pop_back();
    keys_.pop_back();
    return Put(std::move(done));
  }
  int maxDepth_;
  std::vector<Json> stack_;
  // One key for each open container, arrays included, so both stacks grow and shrink together and
  // an outer object's key survives the objects inside it.
  std::vector<std::string> keys_;
};

void DumpString(const std::string& s, std::string& out) {
  // The library does the quoting and escaping. Text beyond ASCII is written as it is, and invalid
  // UTF-8 becomes the replacement character instead of throwing.
  out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpValue(const Json& v, std::string& out, int indent, int level) {
  auto newline = [&](int lvl) {
    // A negative indent writes everything on one line; zero still breaks lines but adds no spaces.
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * lvl), ' ');
  };
  switch (v.GetType()) {
    case Json::Type::Null:
      out += "null";
      break;
    case Json::Type::Bool:
      out += v.AsBool() ? "true" : "false";
      break;
    case Json::Type::Number: {
      double d = v.AsNumber();
      // Whole numbers below 1e15 have at most 15 digits, which FormatGeneral prints in full
      // without an exponent: 3.0 is "3", and -0.0 is "0".
      if (std::floor(d) == d && std::fabs(d) < 1e15) {
        out += FormatGeneral(d);
      } else {
        char buf[40];
        // 17 significant digits read back as the same double, at the price of longer text: 0.1 is
        // written 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", d);
        out += buf;
      }
      break;
    }
    case Json::Type::String:
      DumpString(v.StringRef(), out);
      break;
    case Json::Type::Array: {
      out += '[';
      bool first = true;
      for (auto& e : v.ElementsRef()) {
        if (!first) out += ',';
        first = false;
        newline(level + 1);
        DumpValue(e, out, indent, level + 1);
      }
      // The closing bracket gets its own line only after elements, so an empty array stays "[]".
      if (!v.ElementsRef().empty()) newline(level);
      out += ']';
      break;
    }
    case Json::Type::Object: {
      out += '{';
      bool first = true;
      for (auto& [k, e] : v.MembersRef()) {
        if (!first) out += ',';
        first = false;
        newline(level + 1);
        DumpString(k, out);
        out += indent < 0 ? ":" : ": ";
        DumpValue(e, out, indent, level + 1);
      }
      if (!v.MembersRef().empty()) newline(level);
      out += '}';
      break;
    }
  }
}
}  // namespace

const char* JsonTypeName(Json::Type type) {
  switch (type) {
    case Json::Type::Null:
      return "null";
    case Json::Type::Bool:
      return "boolean";
    case Json::Type::Number:
      return "number";
    case Json::Type::String:
      return "string";
    case Json::Type::Array:
      return "array";
    case Json::Type::Object:
      return "object";
  }
  return "?";
}

Json Json::MakeArray(Elements items) {
  Json j;
  j.value_ = std::move(items);
  return j;
}

Json Json::MakeObject(Members members) {
  Json j;
  j.value_ = std::move(members);
  return j;
}

// Nothing is converted: a number 1 or a string "true" gives the fallback here.
bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }
double Json::AsNumber(double fallback) const { return IsNumber() ? std::get<double>(value_) : fallback; }
std::string Json::AsString(std::string fallback) const {
  return IsString() ? std::get<std::string>(value_) : std::move(fallback);
}
const std::string& Json::StringRef() const { return IsString() ? std::get<std::string>(value_) : EmptyString(); }

// Searches from the front and returns the first match. A missing key and a stored null look alike
// here; Has tells them apart.
const Json& Json::operator[](std::string_view key) const {
  if (!IsObject()) return NullJson();
  for (auto& [k, v] : std::get<Members>(value_))
    if (k == key) return v;
  return NullJson();
}

bool Json::Has(std::string_view key) const {
  if (!IsObject()) return false;
  for (auto& [k, v] : std::get<Members>(value_))
    if (k == key) return true;
  return false;
}

// A value that is no object is dropped and replaced by an empty one. An existing key keeps its
// place, and the returned reference is good only until the members change.
Json& Json::Set(std::string key, Json value) {
  if (!IsObject()) value_ = Members{};
  auto& members = std::get<Members>(value_);
  for (auto& [k, v] : members)
    if (k == key) return v = std::move(value);
  members.emplace_back(std::move(key), std::move(value));
  return members.back().second;
}

bool Json::Erase(std::string_view key) {
  if (!IsObject()) return false;
  auto& members = std::get<Members>(value_);
  // Removes each member with this key, so duplicates kept by the parser go together.
  return std::erase_if(members, [&](auto& m) { return m.first == key; }) > 0;
}

const Json::Members& Json::MembersRef() const {
  static const Members empty;
  return IsObject() ? std::get<Members>(value_) : empty;
}

const Json& Json::operator[](size_t index) const {
  if (!IsArray()) return NullJson();
  auto& items = std::get<Elements>(value_);
  return index < items.size() ? items[index] : NullJson();
}

size_t Json::Size() const {
  if (IsArray()) return std::get<Elements>(value_).size();
  if (IsObject()) return std::get<Members>(value_).size();
  return 0;
}

// Lets a null value grow into an array, but a value of another type is lost.
void Json::Push(Json value) {
  if (!IsArray()) value_ = Elements{};
  std::get<Elements>(value_).push_back(std::move(value));
}

const Json::Elements& Json::ElementsRef() const {
  static const Elements empty;
  return IsArray() ? std::get<Elements>(value_) : empty;
}

Json::Elements& Json::MutableElements() {
  if (!IsArray()) value_ = Elements{};
  return std::get<Elements>(value_);
}

Json::Members& Json::MutableMembers() {
  if (!IsObject()) value_ = Members{};
  return std::get<Members>(value_);
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error, int maxDepth) {
  Builder builder(maxDepth);
  // The last two arguments refuse text left over after the value and refuse comments.
  bool ok =
      nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true, false);
  if (!ok) {
    if (error) *error = builder.error.empty() ? "malformed JSON" : builder.error;
    return std::nullopt;
  }
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpValue(*this, out, indent, 0);
  return out;
}

}  // namespace explore
