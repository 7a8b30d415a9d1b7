#pragma once
// Generation-checked ids and the storage behind them. An id whose object was removed reads as absent forever
// after, even once its slot holds a new object.
#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace explore {

// A plain handle: the slot and the generation of the object it names. Generation 0 names nothing.
template <class Tag>
struct Id {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr explicit operator bool() const { return generation != 0; }
  constexpr bool operator==(const Id&) const = default;
  constexpr auto operator<=>(const Id&) const = default;
  // Packs the id into one number, for maps and for libraries that carry a single integer of user data.
  constexpr uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
  static constexpr Id FromKey(uint64_t key) { return {uint32_t(key & 0xffffffffu), uint32_t(key >> 32)}; }
};

template <class T, class IdT>
class SlotMap {
 public:
  IdT Add(T value) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = uint32_t(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    if (++slot.generation == 0) slot.generation = 1;
    slot.value.emplace(std::move(value));
    return {index, slot.generation};
  }

  T* Find(IdT id) {
    if (id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.value && slot.generation == id.generation ? &*slot.value : nullptr;
  }
  const T* Find(IdT id) const { return const_cast<SlotMap*>(this)->Find(id); }
  bool Contains(IdT id) const { return Find(id) != nullptr; }
  // Live objects.
  size_t Size() const { return slots_.size() - free_.size(); }

  bool Remove(IdT id) {
    if (!Find(id)) return false;
    slots_[id.index].value.reset();
    free_.push_back(id.index);
    return true;
  }

  // Every id handed out so far reads as absent afterwards.
  void Clear() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].value) {
        slots_[i].value.reset();
        free_.push_back(i);
      }
    }
  }

  // Visits live objects in slot order. The visitor must not add or remove.
  template <class F>
  void ForEach(F&& visit) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].value) visit(IdT{i, slots_[i].generation}, *slots_[i].value);
    }
  }

  // Ids of live objects, for loops that add or remove.
  std::vector<IdT> Ids() const {
    std::vector<IdT> ids;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].value) ids.push_back({i, slots_[i].generation});
    }
    return ids;
  }

 private:
  struct Slot {
    uint32_t generation = 0;
    std::optional<T> value;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace explore
