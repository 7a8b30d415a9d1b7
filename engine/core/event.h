#pragma once
// Events call their handlers at once, in order of adding, re-entrantly, and survive changes to the list during a
// raise: a handler added during a raise waits for the next one; a handler removed during a raise is not called.
#include <functional>
#include <memory>
#include <vector>

namespace explore {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Handler handler) {
    entries_->push_back({nextId_, std::make_shared<Handler>(std::move(handler)), true});
    return nextId_++;
  }
  void Remove(int id) {
    for (auto& e : *entries_)
      if (e.id == id) e.live = false;
    Compact();
  }
  void Clear() {
    for (auto& e : *entries_) e.live = false;
    Compact();
  }
  bool Empty() const {
    for (auto& e : *entries_)
      if (e.live) return false;
    return true;
  }

  void Raise(Args... args) const {
    auto entries = entries_;  // keeps the list alive if the owner is destroyed by a handler
    size_t count = entries->size();
    ++entries->raising;
    for (size_t i = 0; i < count && i < entries->size(); ++i) {
      if (!(*entries)[i].live) continue;
      auto handler = (*entries)[i].handler;
      (*handler)(args...);
    }
    --entries->raising;
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Handler> handler;
    bool live;
  };
  struct List : std::vector<Entry> {
    int raising = 0;
  };
  void Compact() {
    if (entries_->raising == 0) std::erase_if(*entries_, [](const Entry& e) { return !e.live; });
  }
  std::shared_ptr<List> entries_ = std::make_shared<List>();
  int nextId_ = 1;
};

}  // namespace explore
