/*
 * Holds the table of component types and turns JSON into field values, handler arguments and
 * handler calls. Register enters a type in three tables that point at one object, owned by
 * Registry. The lookups first merge base types into derived ones, so a type may be registered
 * before its base as long as both are in before the first lookup. Field readers report bad input
 * through the LoadContext and carry on, so one load can gather many problems. CallHandler uses the
 * merged handlers to run a method by name on an object.
 */
#include "engine/scene/schema.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object_handlers.h"
#include "engine/scene/world.h"

namespace explore {

namespace {
// Made on first call, so registrations may run during static initialisation in any order. Each
// type sits behind a unique_ptr and keeps its address, which the other two tables rely on.
std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> registry;
  return registry;
}

// The same types by name in a hash table: a scene's build looks up every component it makes.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
std::unordered_map<std::string_view, const ComponentType*, NameHash, std::equal_to<>>& ByName() {
  static std::unordered_map<std::string_view, const ComponentType*, NameHash, std::equal_to<>> byName;
  return byName;
}

// The same types by their C++ type, for components asking for their own description.
std::unordered_map<std::type_index, const ComponentType*>& ByType() {
  static std::unordered_map<std::type_index, const ComponentType*> byType;
  return byType;
}

// Needs room for max numbers in out. Entries past the array's end keep the caller's defaults, and
// a failure part way leaves earlier entries overwritten, so callers pass a scratch array and copy
// it only on success.
bool ReadNumbers(const Json& v, float* out, size_t min, size_t max) {
  if (!v.IsArray() || v.Size() < min || v.Size() > max) return false;
  for (size_t i = 0; i < v.Size(); ++i) {
    if (!v[i].IsNumber()) return false;
    out[i] = static_cast<float>(v[i].AsNumber());
  }
  return true;
}

// The place comes from ctx.where, which the scene build sets before each field, as in "Board:
// Meter.range: expected a number, found" and then the type.
void WrongType(LoadContext& ctx, const char* expected, const Json& v) {
  ctx.Problem(ctx.where + ": expected " + expected + ", found " + JsonTypeName(v.GetType()));
}
}  // namespace

std::string FieldKind::Describe() const {
  switch (base) {
    case Bool:
      return "boolean";
    case Int:
      return "whole number";
    case Float:
      return "number";
    case String:
      return "text";
    case Vec2:
      return "[x, y]";
    case Vec3:
      return "[x, y, z]";
    case Color:
      return "colour \"#RRGGBB\"";
    case Ref:
      return "reference to " + refType;
    case Sprite:
      return "picture";
    case Sound:
      return "sound";
    case Data:
      return "data file";
    case Video:
      return "video clip";
    case Struct:
      return "record";
    case List:
      // Nested lists describe themselves in turn: a list of lists of Float reads "list of list of
      // number".
      return "list of " + (element ? element->Describe() : "?");
    case Enum:
      return "one of the named values";
    case Listener:
      return "list of calls";
    case Any:
      return "any value";
  }
  return "?";
}

// Gives a C++ type the dotted name used in descriptions: explore::Quiz::Row becomes "Quiz.Row". If
// demangling fails, the raw type name is used instead.
std::string RefTypeName(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : type.name();
  // The demangler allocates with malloc, so the buffer is freed here, after name has copied it;
  // freeing null does nothing.
  std::free(raw);
  if (name.rfind("explore::", 0) == 0) name.erase(0, 9);
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

// Names a live entity by index and generation, the "$handle" form that a scene's reference lookup
// tries first. No entity becomes JSON null.
Json HandleJson(const Entity* e) {
  if (!e) return Json();
  return Json::MakeObject({{"$handle", Json::MakeArray({Json(e->HandleIndex()), Json(e->HandleGeneration())})}});
}

void FieldCodec<bool>::Read(bool& out, const Json& v, LoadContext& ctx) {
  // No conversion between kinds: 1 is not taken for true. On a mismatch the field keeps the value
  // it had, as in the number and text readers below.
  if (v.IsBool()) {
    out = v.AsBool();
  } else {
    WrongType(ctx, "true or false", v);
  }
}
Json FieldCodec<bool>::Write(const bool& value) { return value; }

void FieldCodec<int>::Read(int& out, const Json& v, LoadContext& ctx) {
  // 3.0 passes as 3, while 3.5 is reported rather than rounded.
  if (v.IsNumber() && std::floor(v.AsNumber()) == v.AsNumber()) {
    out = TruncateToInt(v.AsNumber());
  } else {
    WrongType(ctx, "a whole number", v);
  }
}
Json FieldCodec<int>::Write(const int& value) { return value; }

void FieldCodec<float>::Read(float& out, const Json& v, LoadContext& ctx) {
  if (v.IsNumber()) {
    out = static_cast<float>(v.AsNumber());
  } else {
    WrongType(ctx, "a number", v);
  }
}
Json FieldCodec<float>::Write(const float& value) { return value; }

void FieldCodec<double>::Read(double& out, const Json& v, LoadContext& ctx) {
  if (v.IsNumber()) {
    out = v.AsNumber();
  } else {
    WrongType(ctx, "a number", v);
  }
}
Json FieldCodec<double>::Write(const double& value) { return value; }

void FieldCodec<std::string>::Read(std::string& out, const Json& v, LoadContext& ctx) {
  if (v.IsString()) {
    out = v.StringRef();
  } else {
    WrongType(ctx, "text", v);
  }
}
Json FieldCodec<std::string>::Write(const std::string& value) { return value; }

void FieldCodec<Vec2>::Read(Vec2& out, const Json& v, LoadContext& ctx) {
  float f[2];
  if (ReadNumbers(v, f, 2, 2)) {
    out = {f[0], f[1]};
  } else {
    WrongType(ctx, "[x, y]", v);
  }
}
Json FieldCodec<Vec2>::Write(const Vec2& value) { return Json::MakeArray({value.x, value.y}); }

void FieldCodec<Vec3>::Read(Vec3& out, const Json& v, LoadContext& ctx) {
  float f[3] = {0, 0, 0};
  // Two numbers are enough: [4, 5] gives (4, 5, 0).
  if (ReadNumbers(v, f, 2, 3)) {
    out = {f[0], f[1], f[2]};
  } else {
    WrongType(ctx, "[x, y, z]", v);
  }
}
Json FieldCodec<Vec3>::Write(const Vec3& value) { return Json::MakeArray({value.x, value.y, value.z}); }

void FieldCodec<Color>::Read(Color& out, const Json& v, LoadContext& ctx) {
  float f[4] = {1, 1, 1, 1};
  // Text that is no colour falls through to ReadNumbers, which refuses anything but an array, so
  // it ends in the report below. Three numbers leave alpha at 1.
  if (v.IsString() && Color::Parse(v.StringRef().c_str(), out)) return;
  if (ReadNumbers(v, f, 3, 4)) {
    out = {f[0], f[1], f[2], f[3]};
    return;
  }
  WrongType(ctx, "a colour \"#RRGGBB\"", v);
}
Json FieldCodec<Color>::Write(const Color& value) { return Json::MakeArray({value.r, value.g, value.b, value.a}); }

void FieldCodec<SpriteRef>::Read(SpriteRef& out, const Json& v, LoadContext& ctx) {
  // Null and empty text both mean no picture, and are no problem to report.
  if (v.IsNull() || (v.IsString() && v.StringRef().empty())) {
    out = nullptr;
  } else if (!v.IsString()) {
    WrongType(ctx, "a picture name", v);
  } else if (!(out = ctx.FindSprite(v.StringRef()))) {
    ctx.Problem(ctx.where + ": no picture " + v.StringRef());
  }
}
// Saves the picture by name, the same key that Read looks up.
Json FieldCodec<SpriteRef>::Write(const SpriteRef& value) { return value ? Json(value->name) : Json(); }

void FieldCodec<SoundRef>::Read(SoundRef& out, const Json& v, LoadContext& ctx) {
  if (v.IsNull() || (v.IsString() && v.StringRef().empty())) {
    out = nullptr;
  } else if (!v.IsString()) {
    WrongType(ctx, "a sound name", v);
  } else if (!(out = ctx.FindSound(v.StringRef()))) {
    ctx.Problem(ctx.where + ": no sound " + v.StringRef());
  }
}
Json FieldCodec<SoundRef>::Write(const SoundRef& value) { return value ? Json(value->name) : Json(); }

void FieldCodec<DataRef>::Read(DataRef& out, const Json& v, LoadContext& ctx) {
  if (v.IsNull()) {
    out = nullptr;
  } else if (!v.IsString()) {
    WrongType(ctx, "a data file name", v);
  } else if (!(out = ctx.FindData(v.StringRef()))) {
    ctx.Problem(ctx.where + ": no data file " + v.StringRef());
  }
}
Json FieldCodec<DataRef>::Write(const DataRef& value) { return value ? Json(value->name) : Json(); }

void FieldCodec<VideoRef>::Read(VideoRef& out, const Json& v, LoadContext& ctx) {
  if (v.IsNull() || (v.IsString() && v.StringRef().empty())) {
    out = nullptr;
  } else if (!v.IsString()) {
    WrongType(ctx, "a video clip name", v);
  } else if (!(out = ctx.FindVideo(v.StringRef()))) {
    ctx.Problem(ctx.where + ": no video clip " + v.StringRef());
  }
}
Json FieldCodec<VideoRef>::Write(const VideoRef& value) { return value ? Json(value->name) : Json(); }

// Takes any shape as it is, so this reader never reports a problem.
void FieldCodec<Json>::Read(Json& out, const Json& v, LoadContext&) { out = v; }
Json FieldCodec<Json>::Write(const Json& value) { return value; }

// The result points into fields, which merging a base rebuilds, so a pointer taken before the
// merge would be left dangling.
const FieldInfo* ComponentType::FindField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* ComponentType::FindHandler(std::string_view n) const {
  for (auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

namespace {
// True while there is nothing to merge, as with an empty table; registering a type that has a base
// turns it false.
bool basesMerged = true;

// Puts a type's base's fields, handlers and injection points in front of its own, the base's own base first.
void MergeBase(ComponentType& type) {
  if (!type.base || type.baseMerged) return;
  // Set before the work, so a base shared by several types is merged only once.
  type.baseMerged = true;
  auto found = ByType().find(*type.base);
  if (found == ByType().end()) {
    Log::Error("Component type " + type.name +
               " is built on a type that is not registered: " + RefTypeName(*type.base));
    // Going on would leave the type without its inherited fields and handlers, so the program
    // stops.
    std::abort();
  }
  // The table hands out const pointers, but the types themselves were not made const, so changing
  // one here is allowed.
  auto& base = const_cast<ComponentType&>(*found->second);
  MergeBase(base);
  // An entry the type declares itself replaces the inherited one of that name: base [a, b] and own
  // [b, c] give [a, b, c], with the type's own b.
  auto inherit = [](auto& own, const auto& inherited) {
    std::vector<std::decay_t<decltype(own[0])>> merged;
    for (const auto& entry : inherited)
      if (std::none_of(own.begin(), own.end(), [&](const auto& o) { return o.name == entry.name; }))
        merged.push_back(entry);
    merged.insert(merged.end(), own.begin(), own.end());
    own = std::move(merged);
  };
  inherit(type.fields, base.fields);
  inherit(type.handlers, base.handlers);
  inherit(type.injects, base.injects);
}

void MergeBases() {
  if (basesMerged) return;
  basesMerged = true;
  // Runs in name order, so a derived type can come before its base; MergeBase's recursion settles
  // that.
  for (auto& [name, type] : Registry()) MergeBase(*type);
}
}  // namespace

namespace schema {
void Register(std::unique_ptr<ComponentType> type) {
  // Once false it stays false until the next merge, whatever is registered in between.
  basesMerged = basesMerged && !type->base;
  auto& reg = Registry();
  if (reg.count(type->name)) {
    Log::Error("Component type registered twice: " + type->name);
    std::abort();
  }
  std::string name = type->name;
  // Counts registrations from 0. Nothing here removes a type, so indexes do not repeat.
  type->index = static_cast<int>(reg.size());
  // emplace keeps an existing entry: if one C++ type is registered under two names, looking it up
  // by type gives the first.
  if (type->type) ByType().emplace(*type->type, type.get());
  ByName().emplace(type->name, type.get());  // the type owns its name, so the key lives as long as the entry
  reg.emplace(std::move(name), std::move(type));
}

// The namespace wins over the plain name: "Meter" in "Lab" tries "Lab.Meter", then "Meter". A name
// already written in full is found by the second search. Null means neither exists.
const ComponentType* Find(std::string_view name, std::string_view inNamespace) {
  MergeBases();
  auto& byName = ByName();
  if (!inNamespace.empty()) {
    std::string qualified = std::string(inNamespace) + "." + std::string(name);
    if (auto it = byName.find(std::string_view(qualified)); it != byName.end()) return it->second;
  }
  if (auto it = byName.find(name); it != byName.end()) return it->second;
  return nullptr;
}

const ComponentType* FindByType(const std::type_info& type) {
  MergeBases();
  auto it = ByType().find(type);
  return it == ByType().end() ? nullptr : it->second;
}

// In name order, as Registry is sorted, and not in the order of index.
std::vector<const ComponentType*> All() {
  MergeBases();
  std::vector<const ComponentType*> out;
  for (auto& [name, t] : Registry()) out.push_back(t.get());
  return out;
}
}  // namespace schema

// Text is not interpreted: even "true" gives false, as does an argument with no value.
bool HandlerArgToBool(const HandlerArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  if (auto* f = std::get_if<float>(&a)) return *f != 0;
  if (auto* i = std::get_if<int>(&a)) return *i != 0;
  return false;
}

// Text is not parsed here either and gives 0.
float HandlerArgToFloat(const HandlerArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
  return 0;
}

std::string HandlerArgToString(const HandlerArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* f = std::get_if<float>(&a)) return FormatGeneral(*f);
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  return {};
}

HandlerArg ArgFromJson(const Json& constant) {
  switch (constant.GetType()) {
    case Json::Type::Bool:
      return constant.AsBool();
    case Json::Type::Number: {
      double d = constant.AsNumber();
      // Whole numbers below a thousand million in size become int, well within its range: 3.0
      // gives int 3, while 2.5 and 1e9 give floats.
      if (std::floor(d) == d && std::fabs(d) < 1e9) return static_cast<int>(d);
      return static_cast<float>(d);
    }
    case Json::Type::String:
      return constant.StringRef();
    default:
      // Null, lists and objects carry no argument.
      return std::monostate{};
  }
}

// Only the first component with a handler of that name is called, in component order; later ones
// are not reached. Components without a registered type are passed over.
void CallHandler(Object& target, const std::string& method, const HandlerArg& arg) {
  for (auto& c : target.Components()) {
    const ComponentType* t = c->Type();
    if (!t) continue;
    if (const HandlerInfo* h = t->FindHandler(method)) {
      Component* comp = c.get();
      World::Guard(comp, method.c_str(), [&] { h->call(*comp, arg); });
      // Leaving at once also means the loop does not go on over a component list that the handler
      // may have changed.
      return;
    }
  }
  // Every object can be shown or hidden from the scene, whatever its components.
  if (method == kShowHandler) {
    // An argument with no value reads as false and so hides the object.
    target.SetActive(HandlerArgToBool(arg));
    return;
  }
  Log::Error("No handler " + method + " on " + target.Name());
}

}  // namespace explore
