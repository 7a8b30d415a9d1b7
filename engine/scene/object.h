#pragma once
// A scene object: a name, a tag, a layer, a transform, children and components. Objects are owned by their parent
// (or the scene); code holds them by Ref. Child order, names and tags are data; child order is also the drawing order
// of controls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace explore {

class Component;
class World;

// Bumped whenever any object or component is made or destroyed, shown or hidden, enabled or disabled, moved in the
// hierarchy or retagged: a look-up over the scene may keep its answer while this stays the same.
uint64_t StructureVersion();
void NoteStructureChange();

class Object final : public Entity {
 public:
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) {
    tag_ = std::move(tag);
    NoteStructureChange();
  }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Shown: active itself and every ancestor active. Showing runs creation (once) and enabling inside the call;
  // the first-frame call comes later. Hiding ends the routines of its components.
  bool ActiveSelf() const { return activeSelf_; }
  bool Active() const;
  void SetActive(bool active);
  // Marked for destruction at the end of this frame; until then it still counts.
  bool Doomed() const { return doomed_; }

  // Transform. Local values are relative to the parent; world values are computed through the parents.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  // Euler degrees, read in [0, 360); angles just written read back as written, folded into that range (-5 reads
  // 355, 30 reads exactly 30).
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);
  // The turn about z, for flat scenes.
  void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 Euler() const { return Rotation().EulerAngles(); }
  Vec3 LossyScale() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  void Translate(Vec3 delta) { SetLocalPosition(localPosition_ + delta); }
  void Rotate(Vec3 eulerDegrees);  // about the object's own axes
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 up = Vec3::Up());
  // Bumped on every transform write here or above; lets caches and physics see what moved.
  uint64_t TransformVersion() const;

  // Hierarchy. Reparenting keeps the world pose (unless keepWorld is false) and appends last.
  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  Object& Child(size_t index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  // A descendant by a "A/B/C" path of child names.
  Object* Find(std::string_view path) const;
  bool IsDescendantOf(const Object& ancestor) const;

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeHidden = false) const;
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->Get<T>()) return t;
    return nullptr;
  }
  // Adds a component at run time; creation and enabling run inside the call when the object is shown.
  template <class T>
  T& Add() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddComponent(std::move(owned));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component);

 private:
  friend class World;
  friend class Component;
  Object() { NoteStructureChange(); }
  void MarkTransformChanged();
  // The searches below this object, which is shown or for which hidden objects count.
  template <class T>
  T* FirstBelow(bool includeHidden) const;
  template <class T>
  void AllBelow(std::vector<T*>& out, bool includeHidden) const;

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool doomed_ = false;
  bool inScene_ = false;  // reachable from a scene root
  Vec3 localPosition_;
  Quat localRotation_;
  mutable Vec3 euler_;
  mutable bool eulerValid_ = true;
  Vec3 localScale_ = Vec3::One();
  uint64_t version_ = 0;
  Object* parent_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Below a shown object, a child is shown when it is shown itself: the searches ask each object's parents once.
template <class T>
T* Object::GetInChildren(bool includeHidden) const {
  if (!includeHidden && !Active()) return nullptr;
  return FirstBelow<T>(includeHidden);
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeHidden) const {
  std::vector<T*> out;
  if (!includeHidden && !Active()) return out;
  AllBelow(out, includeHidden);
  return out;
}

template <class T>
T* Object::FirstBelow(bool includeHidden) const {
  if (auto* t = Get<T>()) return t;
  for (auto& c : children_)
    if (includeHidden || c->activeSelf_)
      if (auto* t = c->FirstBelow<T>(includeHidden)) return t;
  return nullptr;
}

template <class T>
void Object::AllBelow(std::vector<T*>& out, bool includeHidden) const {
  for (auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  for (auto& child : children_)
    if (includeHidden || child->activeSelf_) child->AllBelow(out, includeHidden);
}

}  // namespace explore
