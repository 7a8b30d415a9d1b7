#pragma once
// One schema line per component serves loading, template copies, validation, scene wiring and injection:
//
//   COMPONENT(NeedleController, FIELDS(charge, slider, Needle), HANDLERS(OnCoilChange));
//
// Fields are read from the scene by name; handlers are the operations a scene may wire to a control's event.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/for_each.h"
#include "engine/core/json.h"
#include "engine/core/record.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore {

// What a field holds, for validation and for the pack tool's messages.
struct FieldKind {
  enum Base {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Ref,
    Sprite,
    Sound,
    Data,
    Video,
    List,
    Enum,
    Listener,
    Struct,
    Any
  };
  Base base = Any;
  std::string refType;                   // Ref: "Object" or a component type's name
  std::shared_ptr<FieldKind> element;    // List
  std::vector<std::string> enumNames;    // Enum
  std::vector<std::string> memberNames;  // Struct: a RECORD's fields, in declared order
  std::vector<FieldKind> memberKinds;
  std::string listenerArg;  // Listener: "", "bool", "float", "int", "string"
  bool required = false;    // Ref: the scene must set it
  // Ref: whether a component is of the referred type (validation instantiates the target's components).
  std::function<bool(const Component&)> accepts;
  std::string Describe() const;
};

// The argument a scene-wired call passes: a constant from the scene, or the event's own value.
using HandlerArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// Loading and copying read fields through a context that resolves references and finds assets.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // {"$ref": "Path"} while loading a scene, {"$handle": [i, g]} while copying a template. Null when unresolved.
  virtual Entity* Resolve(const Json& value) = 0;
  virtual SpriteRef FindSprite(const std::string& name) = 0;
  virtual SoundRef FindSound(const std::string& name) = 0;
  virtual DataRef FindData(const std::string& name) = 0;
  virtual VideoRef FindVideo(const std::string& name) = 0;
  virtual void Problem(const std::string& message) = 0;
  // References are set once every object exists.
  void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
  void RunDeferred() {
    for (size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
    deferred_.clear();
  }
  std::string where;  // "object path: field" for messages

 private:
  std::vector<std::function<void()>> deferred_;
};

Json HandleJson(const Entity* e);

// Scene-wired listeners run first, each with its constant or the event's value; then those that code added.
// Removing listeners removes only those that code added.
template <class... Args>
class Listeners {
 public:
  struct Wired {
    Ref<Object> target;
    std::string method;
    Json constant;  // null: pass the event's value
  };
  // A component listens through Component::Listen; other code keeps the subscription as long as it listens.
  Subscription Subscribe(std::function<void(Args...)> f) { return code_.Subscribe(std::move(f)); }
  void RemoveAll() { code_.Clear(); }
  void Invoke(Args... args) const;
  std::vector<Wired>& WiredCalls() { return wired_; }
  const std::vector<Wired>& WiredCalls() const { return wired_; }

 private:
  std::vector<Wired> wired_;
  Event<Args...> code_;
};

// Calls a handler by name on the first component of the target that has it; logs when none has.
void CallHandler(Object& target, const std::string& method, const HandlerArg& arg);
HandlerArg ArgFromJson(const Json& constant);

template <class... Args>
void Listeners<Args...>::Invoke(Args... args) const {
  // A handler may change the lists or destroy their owner, this object included.
  auto wired = wired_;
  Event<Args...> code = code_;
  for (auto& w : wired) {
    Object* target = w.target.Get();
    if (!target) continue;
    HandlerArg arg;
    if (!w.constant.IsNull()) {
      arg = ArgFromJson(w.constant);
    } else if constexpr (sizeof...(Args) == 1) {
      arg = HandlerArg(args...);
    }
    CallHandler(*target, w.method, arg);
  }
  code.Raise(args...);
}

// ---- field codecs ----

template <class T, class Enable = void>
struct FieldCodec;

#define EXPLORE_SIMPLE_CODEC(Type, KindName)                  \
  template <>                                                 \
  struct FieldCodec<Type> {                                   \
    static FieldKind Kind() { return {FieldKind::KindName}; } \
    static void Read(Type& out, const Json& v, LoadContext&); \
    static Json Write(const Type& value);                     \
  };
EXPLORE_SIMPLE_CODEC(bool, Bool)
EXPLORE_SIMPLE_CODEC(int, Int)
EXPLORE_SIMPLE_CODEC(float, Float)
EXPLORE_SIMPLE_CODEC(double, Float)
EXPLORE_SIMPLE_CODEC(std::string, String)
EXPLORE_SIMPLE_CODEC(Vec2, Vec2)
EXPLORE_SIMPLE_CODEC(Vec3, Vec3)
EXPLORE_SIMPLE_CODEC(Color, Color)
EXPLORE_SIMPLE_CODEC(SpriteRef, Sprite)
EXPLORE_SIMPLE_CODEC(SoundRef, Sound)
EXPLORE_SIMPLE_CODEC(DataRef, Data)
EXPLORE_SIMPLE_CODEC(VideoRef, Video)
EXPLORE_SIMPLE_CODEC(Json, Any)
#undef EXPLORE_SIMPLE_CODEC

std::string RefTypeName(const std::type_info& type);

template <class T>
struct FieldCodec<Ref<T>> {
  static FieldKind Kind() {
    FieldKind k{FieldKind::Ref};
    k.refType = std::is_same_v<T, Object> ? "Object" : RefTypeName(typeid(T));
    if constexpr (!std::is_same_v<T, Object>)
      k.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return k;
  }
  static void Read(Ref<T>& out, const Json& v, LoadContext& ctx) {
    if (v.IsNull()) {
      out.Reset();
      return;
    }
    std::string where = ctx.where;
    ctx.Defer([&out, v, &ctx, where] {
      Entity* e = ctx.Resolve(v);
      if (!e) {
        ctx.Problem(where + ": reference to nothing");
        return;
      }
      if constexpr (std::is_same_v<T, Object>) {
        if (auto* o = dynamic_cast<Object*>(e)) {
          out = Ref<Object>(o);
        } else if (auto* c = dynamic_cast<Component*>(e)) {
          out = Ref<Object>(&c->Owner());
        }
      } else {
        T* found = dynamic_cast<T*>(e);
        if (!found)
          if (auto* o = dynamic_cast<Object*>(e)) found = o->Get<T>();
        if (!found) {
          ctx.Problem(where + ": the object referred to has no " + RefTypeName(typeid(T)));
          return;
        }
        out = Ref<T>(found);
      }
    });
  }
  static Json Write(const Ref<T>& value) { return HandleJson(value.Get()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static FieldKind Kind() {
    FieldKind k{FieldKind::List};
    k.element = std::make_shared<FieldKind>(FieldCodec<T>::Kind());
    return k;
  }
  static void Read(std::vector<T>& out, const Json& v, LoadContext& ctx) {
    out.clear();
    out.resize(v.Size());  // sized once, so deferred element references stay valid
    std::string where = ctx.where;
    for (size_t i = 0; i < v.Size(); ++i) {
      ctx.where = where + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(out[i], v[i], ctx);
    }
    ctx.where = where;
  }
  static Json Write(const std::vector<T>& value) {
    Json a = Json::MakeArray();
    for (auto& e : value) a.Push(FieldCodec<T>::Write(e));
    return a;
  }
};

// Enumerations declare their names once: ENUM_NAMES(Direction, "right", "left").
template <class E>
struct EnumNames;
#define ENUM_NAMES(Enum, ...)                                   \
  template <>                                                   \
  struct explore::EnumNames<Enum> {                             \
    static const std::vector<std::string>& Get() {              \
      static const std::vector<std::string> names{__VA_ARGS__}; \
      return names;                                             \
    }                                                           \
  }

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldKind Kind() {
    FieldKind k{FieldKind::Enum};
    k.enumNames = EnumNames<E>::Get();
    return k;
  }
  static void Read(E& out, const Json& v, LoadContext& ctx) {
    auto& names = EnumNames<E>::Get();
    if (v.IsNumber()) {
      out = static_cast<E>(static_cast<int>(v.AsNumber()));
      return;
    }
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == v.StringRef()) {
        out = static_cast<E>(i);
        return;
      }
    ctx.Problem(ctx.where + ": unknown value " + v.Dump());
  }
  static Json Write(const E& value) {
    auto& names = EnumNames<E>::Get();
    size_t i = static_cast<size_t>(value);
    return i < names.size() ? Json(names[i]) : Json(static_cast<int>(value));
  }
};

// A RECORD held in a component field (an entry of a sound bank, say): an object with the record's fields.
template <class T>
struct FieldCodec<T, std::enable_if_t<record_detail::Record<T>>> {
  template <class F>
  static void EachField(F&& visit) {
    auto fields = ExploreRecordFields(static_cast<const T*>(nullptr));
    std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(f)>, RecordFieldsEnd>) visit(f);
          };
          (one(field), ...);
        },
        fields);
  }
  template <class M>
  using Member = std::decay_t<decltype(std::declval<T&>().*(std::declval<M>().member))>;
  static FieldKind Kind() {
    FieldKind k{FieldKind::Struct};
    EachField([&](const auto& f) {
      k.memberNames.push_back(f.name);
      k.memberKinds.push_back(FieldCodec<Member<decltype(f)>>::Kind());
    });
    return k;
  }
  static void Read(T& out, const Json& v, LoadContext& ctx) {
    if (!v.IsObject()) {
      if (!v.IsNull()) ctx.Problem(ctx.where + ": expected record, found " + JsonTypeName(v.GetType()));
      return;
    }
    std::string where = ctx.where;
    EachField([&](const auto& f) {
      if (!v.Has(f.name)) return;
      ctx.where = where + "." + f.name;
      FieldCodec<Member<decltype(f)>>::Read(out.*(f.member), v[f.name], ctx);
    });
    ctx.where = where;
  }
  static Json Write(const T& value) {
    Json o = Json::MakeObject();
    EachField([&](const auto& f) { o.Set(f.name, FieldCodec<Member<decltype(f)>>::Write(value.*(f.member))); });
    return o;
  }
};

template <class... Args>
struct FieldCodec<Listeners<Args...>> {
  static FieldKind Kind() {
    FieldKind k{FieldKind::Listener};
    if constexpr (sizeof...(Args) == 1) {
      using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
      k.listenerArg = std::is_same_v<A, bool>    ? "bool"
                      : std::is_same_v<A, float> ? "float"
                      : std::is_same_v<A, int>   ? "int"
                                                 : "string";
    }
    return k;
  }
  static void Read(Listeners<Args...>& out, const Json& v, LoadContext& ctx) {
    auto& wired = out.WiredCalls();
    wired.clear();
    wired.resize(v.Size());
    std::string where = ctx.where;
    for (size_t i = 0; i < v.Size(); ++i) {
      const Json& call = v[i]["$call"];
      wired[i].method = call["method"].AsString();
      wired[i].constant = call["arg"];
      ctx.where = where + "[" + std::to_string(i) + "]";
      FieldCodec<Ref<Object>>::Read(wired[i].target, call["target"], ctx);
    }
    ctx.where = where;
  }
  static Json Write(const Listeners<Args...>& value) {
    Json a = Json::MakeArray();
    for (auto& w : value.WiredCalls()) {
      Json call = Json::MakeObject();
      call.Set("target", HandleJson(w.target.Get()));
      call.Set("method", w.method);
      if (!w.constant.IsNull()) call.Set("arg", w.constant);
      a.Push(Json::MakeObject({{"$call", call}}));
    }
    return a;
  }
};

// ---- component types ----

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<Json(const Component&)> write;
};

struct HandlerInfo {
  std::string name;
  std::string arg;  // "", "bool", "int", "float", "string", "Object"
  std::function<void(Component&, const HandlerArg&)> call;
};

// A member that the injection container fills from services registered by their type: a reference field, a
// method taking references, or a property's setter taking one.
struct InjectPoint {
  enum Kind { Field, Method, Property };
  Kind kind = Field;
  std::string name;
  std::vector<const std::type_info*> needs;                           // in parameter order
  std::function<bool(const Component&)> isSet;                        // Field: holds a live object
  std::function<void(Component&)> clear;                              // Field
  std::function<void(Component&, const std::vector<Entity*>&)> fill;  // with one resolved entity per need
};

struct ComponentType {
  std::string name;
  const std::type_info* type = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  std::vector<InjectPoint> injects;
  // Components of a lower order get each lifecycle call before those of a higher one; 0 by default.
  int order = 0;
  // The registered component this one is built on: its fields, handlers and injection points come first, as if
  // declared here, unless this type declares one of the same name.
  const std::type_info* base = nullptr;
  bool baseMerged = false;
  int index = -1;  // registration order, set by Register
  const FieldInfo* FindField(std::string_view name) const;
  const HandlerInfo* FindHandler(std::string_view name) const;
};

namespace schema {
void Register(std::unique_ptr<ComponentType> type);
// By full name ("FaradaysLaw.NeedleController"), or by short name within a namespace.
const ComponentType* Find(std::string_view name, std::string_view inNamespace = {});
const ComponentType* FindByType(const std::type_info& type);
std::vector<const ComponentType*> All();
}  // namespace schema

template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& t) : t_(t) {}
  // A field of the class or of a base it inherits from.
  template <class T, class B>
  requires std::is_base_of_v<B, C>
  void Field(const char* name, T B::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldCodec<T>::Kind();
    f.read = [member](Component& c, const Json& v, LoadContext& ctx) {
      FieldCodec<T>::Read(static_cast<C&>(c).*member, v, ctx);
    };
    f.write = [member](const Component& c) { return FieldCodec<T>::Write(static_cast<const C&>(c).*member); };
    t_.fields.push_back(std::move(f));
  }
  void Order(int order) { t_.order = order; }
  template <class B>
  requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>) void Base() { t_.base = &typeid(B); }

  template <class T, class B>
  requires std::is_base_of_v<B, C>
  void Inject(const char* name, Ref<T> B::*member) {
    InjectPoint p;
    p.kind = InjectPoint::Field;
    p.name = name;
    p.needs = {&typeid(T)};
    p.isSet = [member](const Component& c) { return static_cast<bool>(static_cast<const C&>(c).*member); };
    p.clear = [member](Component& c) { (static_cast<C&>(c).*member).Reset(); };
    p.fill = [member](Component& c, const std::vector<Entity*>& e) {
      static_cast<C&>(c).*member = Ref<T>(dynamic_cast<T*>(e[0]));
    };
    t_.injects.push_back(std::move(p));
  }
  template <class B, class... A>
  requires std::is_base_of_v<B, C>
  void InjectMethod(const char* name, void (B::*method)(Ref<A>...), InjectPoint::Kind kind = InjectPoint::Method) {
    InjectPoint p;
    p.kind = kind;
    p.name = name;
    p.needs = {&typeid(A)...};
    p.fill = [method](Component& c, const std::vector<Entity*>& e) {
      [&]<size_t... I>(std::index_sequence<I...>) { (static_cast<C&>(c).*method)(Ref<A>(dynamic_cast<A*>(e[I]))...); }
      (std::index_sequence_for<A...>{});
    };
    t_.injects.push_back(std::move(p));
  }
  template <class B, class A>
  requires std::is_base_of_v<B, C>
  void InjectProperty(const char* name, void (B::*setter)(Ref<A>)) {
    InjectMethod(name, setter, InjectPoint::Property);
  }
  // The scene must set these references.
  void Require(std::initializer_list<const char*> names) {
    for (const char* n : names)
      for (auto& f : t_.fields)
        if (f.name == n) f.kind.required = true;
  }
  void Handler(const char* name, void (C::*method)()) {
    Add(name, "", [method](C& c, const HandlerArg&) { (c.*method)(); });
  }
  void Handler(const char* name, void (C::*method)(bool)) {
    Add(name, "bool", [method](C& c, const HandlerArg& a) { (c.*method)(ToBool(a)); });
  }
  void Handler(const char* name, void (C::*method)(int)) {
    Add(name, "int", [method](C& c, const HandlerArg& a) { (c.*method)(static_cast<int>(ToFloat(a))); });
  }
  void Handler(const char* name, void (C::*method)(float)) {
    Add(name, "float", [method](C& c, const HandlerArg& a) { (c.*method)(ToFloat(a)); });
  }
  void Handler(const char* name, void (C::*method)(const std::string&)) {
    Add(name, "string", [method](C& c, const HandlerArg& a) { (c.*method)(ToString(a)); });
  }
  void Handler(const char* name, void (C::*method)(Ref<Object>)) {
    Add(name, "Object", [method](C& c, const HandlerArg& a) {
      auto* r = std::get_if<Ref<Object>>(&a);
      (c.*method)(r ? *r : Ref<Object>());
    });
  }

 private:
  static bool ToBool(const HandlerArg& a);
  static float ToFloat(const HandlerArg& a);
  static std::string ToString(const HandlerArg& a);
  void Add(const char* name, const char* arg, std::function<void(C&, const HandlerArg&)> f) {
    t_.handlers.push_back({name, arg, [f](Component& c, const HandlerArg& a) { f(static_cast<C&>(c), a); }});
  }
  ComponentType& t_;
};

bool HandlerArgToBool(const HandlerArg& a);
float HandlerArgToFloat(const HandlerArg& a);
std::string HandlerArgToString(const HandlerArg& a);
template <class C>
bool TypeBuilder<C>::ToBool(const HandlerArg& a) {
  return HandlerArgToBool(a);
}
template <class C>
float TypeBuilder<C>::ToFloat(const HandlerArg& a) {
  return HandlerArgToFloat(a);
}
template <class C>
std::string TypeBuilder<C>::ToString(const HandlerArg& a) {
  return HandlerArgToString(a);
}

template <class C>
bool RegisterType(void (*describe)(TypeBuilder<C>&)) {
  auto t = std::make_unique<ComponentType>();
  t->name = RefTypeName(typeid(C));
  t->type = &typeid(C);
  if constexpr (std::is_default_constructible_v<C>) t->create = [] { return std::make_unique<C>(); };
  TypeBuilder<C> builder(*t);
  describe(builder);
  schema::Register(std::move(t));
  return true;
}

}  // namespace explore

// Each part is a comma expression, so COMPONENT(X, FIELDS(a, b), HANDLERS(c)) reads as one statement.
#define EXPLORE_FIELD_(name) type.Field(#name, &Self::name),
#define EXPLORE_HANDLER_(name) type.Handler(#name, &Self::name),
#define FIELDS(...) (EXPLORE_FOR_EACH(EXPLORE_FIELD_, __VA_ARGS__) 0)
#define HANDLERS(...) (EXPLORE_FOR_EACH(EXPLORE_HANDLER_, __VA_ARGS__) 0)
#define EXPLORE_NAME_(name) #name,
#define ORDER(n) type.Order(n)
// COMPONENT(Derived, BASE(Base), FIELDS(new ones)): a component built on another registered one states only what
// is new; the base's fields and handlers come with it.
#define BASE(BaseClass) type.Base<BaseClass>()
// Members that the injection container fills: INJECT(fields), INJECT_METHODS(methods), INJECT_PROPERTIES(Hud) for
// a setter SetHud.
#define EXPLORE_INJECT_(name) type.Inject(#name, &Self::name),
#define EXPLORE_INJECT_METHOD_(name) type.InjectMethod(#name, &Self::name),
#define EXPLORE_INJECT_PROPERTY_(name) type.InjectProperty(#name, &Self::Set##name),
#define INJECT(...) (EXPLORE_FOR_EACH(EXPLORE_INJECT_, __VA_ARGS__) 0)
#define INJECT_METHODS(...) (EXPLORE_FOR_EACH(EXPLORE_INJECT_METHOD_, __VA_ARGS__) 0)
#define INJECT_PROPERTIES(...) (EXPLORE_FOR_EACH(EXPLORE_INJECT_PROPERTY_, __VA_ARGS__) 0)
#define REQUIRED(...) type.Require({EXPLORE_FOR_EACH(EXPLORE_NAME_, __VA_ARGS__)})
#define COMPONENT(Class, ...)                                                  \
  [[maybe_unused]] static const bool kRegistered##Class =                      \
      ::explore::RegisterType<Class>([](::explore::TypeBuilder<Class>& type) { \
        using Self [[maybe_unused]] = Class;                                   \
        (void)type;                                                            \
        __VA_ARGS__;                                                           \
      })
