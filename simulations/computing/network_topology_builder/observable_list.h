#pragma once
// A list that tells its listeners when an item is added or removed through Add and Remove; every other list
// operation (clear, index, iterate) is the plain list's and tells no one.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace NetworkTopologies {

template <class T>
class ObservableList : public std::vector<T> {
 public:
  explore::Event<const T&> OnItemAdded;
  explore::Event<const T&> OnItemDeleted;

  void Add(const T& item) {
    this->push_back(item);
    OnItemAdded.Raise(item);
  }
  // Removes the first equal item; false, and no event, when there is none.
  bool Remove(const T& item) {
    auto it = std::find(this->begin(), this->end(), item);
    if (it == this->end()) return false;
    T removed = *it;
    this->erase(it);
    OnItemDeleted.Raise(removed);
    return true;
  }
};

}  // namespace NetworkTopologies
