/*
 * Keeps the tree of scene objects: each Object owns its children and components, works out world
 * transforms through its parents, and tells its World when it becomes shown or hidden. Two
 * counters shared by all objects track change, one stamping transform writes and one counting
 * changes of structure, so a cache can compare numbers instead of walking the tree. They are plain
 * integers without a lock, so objects are to be changed from one thread at a time.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace explore {

namespace {
// One counter for all objects, so a later write anywhere gets a higher stamp than every earlier
// one.
uint64_t transformCounter = 0;
uint64_t structureCounter = 0;
}  // namespace

uint64_t StructureVersion() { return structureCounter; }
void NoteStructureChange() { ++structureCounter; }

Object::~Object() {
  // Children first, then components, so handles to anything inside read as absent together.
  children_.clear();
  components_.clear();
  NoteStructureChange();
}

bool Object::Active() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Asked before and after the flag is written: under a hidden parent the flag changes but what is
  // shown does not, and the World is not told.
  bool was = Active();
  activeSelf_ = active;
  NoteStructureChange();
  bool now = Active();
  if (was != now && inScene_ && world_) world_->ActivationChanged(*this, now);
}

void Object::MarkTransformChanged() {
  version_ = ++transformCounter;
  eulerValid_ = false;
}

uint64_t Object::TransformVersion() const {
  uint64_t v = 0;
  // A write to an ancestor moves this object too. Stamps rise across all objects, so with 7 here
  // and 9 on the parent the answer is 9, and the next write to either exceeds it.
  for (const Object* o = this; o; o = o->parent_) v = std::max(v, o->version_);
  return v;
}

void Object::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  // Moving does not turn the object, so the angles kept as written are held over the mark, which
  // would drop them.
  bool keep = eulerValid_;
  MarkTransformChanged();
  eulerValid_ = keep;
}

void Object::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkTransformChanged();
}

namespace {
// An angle in [0, 360), exact for one already in range; never -0.
float WholeTurnAngle(float degrees) {
  if (!std::isfinite(degrees)) return degrees;
  // fmod keeps the sign: -450 gives -90, then 270. A tiny negative plus 360 can round to 360
  // itself, which the later check takes to 0.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;  // a tiny negative angle
  return r == 0 ? 0.0f : r;
}
}  // namespace

Vec3 Object::LocalEuler() const {
  if (!eulerValid_) {
    euler_ = localRotation_.EulerAngles();
    eulerValid_ = true;
  }
  return euler_;
}

void Object::SetLocalEuler(Vec3 degrees) {
  localRotation_ = Quat::Euler(degrees);
  // Has to come before the angles are stored, because it marks them as no longer valid.
  MarkTransformChanged();
  // Kept as written, folded into [0, 360) as a rotation's own angles read, so that -5 reads 355 whichever way the
  // rotation was set.
  euler_ = {WholeTurnAngle(degrees.x), WholeTurnAngle(degrees.y), WholeTurnAngle(degrees.z)};
  eulerValid_ = true;
}

void Object::SetLocalScale(Vec3 s) {
  localScale_ = s;
  bool keep = eulerValid_;
  MarkTransformChanged();
  eulerValid_ = keep;
}

Mat4 Object::LocalToWorld() const {
  Mat4 local = Mat4::Trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Object::Position() const {
  // Only the parent's matrix is needed: an object's own rotation and scale do not move its origin.
  return parent_ ? parent_->LocalToWorld().TransformPoint(localPosition_) : localPosition_;
}

void Object::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->WorldToLocal().TransformPoint(p) : p); }

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

// World rotation is parent times local, so the parent's inverse goes on the left.
void Object::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q); }

Vec3 Object::LossyScale() const {
  Vec3 s = localScale_;
  for (const Object* o = parent_; o; o = o->parent_) s = Scale(s, o->localScale_);
  return s;
}

void Object::Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  // On the left the turn is about world axes; Rotate puts it on the right, for the object's own.
  SetRotation(q * Rotation());
}

void Object::LookAt(Vec3 target, Vec3 up) { SetRotation(Quat::LookRotation(target - Position(), up)); }

void Object::SetParent(Object* parent, bool keepWorld) {
  // Itself or a descendant as parent would close a loop, so that is ignored. Naming the present
  // parent again moves the object last among its siblings.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) {
    if (parent == parent_ && parent) SetSiblingIndex(parent->children_.size() - 1);
    return;
  }
  // Read while parent_ still leads to the old parents; after the move these would give other
  // values.
  Vec3 worldPos = Position();
  Quat worldRot = Rotation();
  Vec3 worldScale = LossyScale();
  bool wasActive = Active();
  std::unique_ptr<Object> self;
  auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      // Ownership leaves the list before the entry is erased, or erasing would destroy this
      // object.
      self = std::move(*it);
      list.erase(it);
    }
  };
  if (parent_) {
    take(parent_->children_);
  } else if (world_) {
    // Roots() gives a const view of the World's own list; the cast lets the object take itself out
    // of it.
    take(const_cast<std::vector<std::unique_ptr<Object>>&>(world_->Roots()));
  }
  // In no list, as with an object that has neither parent nor World; nothing has been changed yet.
  if (!self) return;
  NoteStructureChange();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else if (world_) {
    const_cast<std::vector<std::unique_ptr<Object>>&>(world_->Roots()).push_back(std::move(self));
  }
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    // World scale 1 under a parent of scale 2 gives 0.5. A parent scale of 0 cannot be divided
    // out, so the world value is stored as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Needed when keepWorld is false: no setter has run, yet the object has moved with its new
  // parent.
  MarkTransformChanged();
  bool nowActive = Active();
  if (wasActive != nowActive && inScene_ && world_) world_->ActivationChanged(*this, nowActive);
}

size_t Object::SiblingIndex() const {
  if (!parent_) {
    if (!world_) return 0;
    auto& roots = world_->Roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return i;
    return 0;
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

void Object::SetSiblingIndex(size_t index) {
  auto* list = parent_ ? &parent_->children_
                       : (world_ ? &const_cast<std::vector<std::unique_ptr<Object>>&>(world_->Roots()) : nullptr);
  if (!list) return;
  size_t from = SiblingIndex();
  // Too large an index means last. The place counts after removal: in A B C, moving A to 1 gives B
  // A C.
  index = std::min(index, list->size() - 1);
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + static_cast<long>(from));
  list->insert(list->begin() + static_cast<long>(index), std::move(self));
  NoteStructureChange();
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  // An empty path gives the object itself. The first child of a name is taken without trying later
  // ones: if only the second of two A's holds B, "A/B" finds nothing.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

bool Object::IsDescendantOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  NoteStructureChange();
  // Comes last, because creation may run inside this call and needs the owner and the list entry
  // in place.
  if (world_ && inScene_) world_->ComponentAdded(c);
  return c;
}

}  // namespace explore
