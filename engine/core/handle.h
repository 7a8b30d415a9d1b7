#pragma once
// Checked weak handles. Every scene object and component is an Entity with a slot in one table; a Ref holds the
// slot's index and generation, so it reads as absent once its target is destroyed, and using an absent one throws.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace explore {

class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  uint32_t HandleIndex() const { return index_; }
  uint32_t HandleGeneration() const { return generation_; }

 private:
  uint32_t index_;
  uint32_t generation_;
};

namespace handles {
// The live entity in that slot, or null when it was destroyed (or never existed).
Entity* Lookup(uint32_t index, uint32_t generation);
size_t LiveCount();
}  // namespace handles

class AbsentReference : public std::runtime_error {
 public:
  explicit AbsentReference(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      index_ = target->HandleIndex();
      generation_ = target->HandleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : index_(other.HandleIndex()), generation_(other.HandleGeneration()) {}

  // Null when absent; never throws.
  T* Get() const { return static_cast<T*>(handles::Lookup(index_, generation_)); }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return index_ == other.index_ && generation_ == other.generation_; }
  // True when this was never set, as opposed to set to something since destroyed.
  bool IsUnset() const { return index_ == 0; }
  void Reset() { index_ = generation_ = 0; }

  uint32_t HandleIndex() const { return index_; }
  uint32_t HandleGeneration() const { return generation_; }
  static Ref FromHandle(uint32_t index, uint32_t generation) {
    Ref r;
    r.index_ = index;
    r.generation_ = generation;
    return r;
  }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p) throw AbsentReference(index_ == 0 ? "reference is not set" : "reference to a destroyed object");
    return *p;
  }
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// A Ref to whatever a plain pointer of a known base type really is, if it is a T.
template <class T, class U>
Ref<T> RefCast(U* p) {
  return Ref<T>(dynamic_cast<T*>(p));
}

}  // namespace explore
