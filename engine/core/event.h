#pragma once
// Events call their handlers at once, in order of subscribing, re-entrantly, and survive changes to the list during a
// raise: a handler added during a raise waits for the next one; a handler removed during a raise is not called.
//
// A handler is held by the Subscription that Subscribe returns and ends with it, so a listener cannot outlive the
// one who listens. A component listens through Component::Listen, which keeps the subscription for it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace explore {

// One handler's hold on an event: ends when destroyed, when End is called, or when the event goes first.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      End();
      end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (auto end = std::exchange(end_, nullptr)) end();
  }
  bool Active() const { return end_ != nullptr; }

 private:
  template <class... Args>
  friend class Event;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  std::function<void()> end_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    int id = nextId_++;
    entries_->push_back({id, std::make_shared<Handler>(std::move(handler)), true});
    std::weak_ptr<List> list = entries_;
    return Subscription([list, id] {
      if (auto entries = list.lock()) Remove(*entries, id);
    });
  }
  // Drops every handler; their subscriptions end quietly.
  void Clear() {
    for (auto& e : *entries_) e.live = false;
    Compact(*entries_);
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
  static void Remove(List& entries, int id) {
    for (auto& e : entries)
      if (e.id == id) e.live = false;
    Compact(entries);
  }
  static void Compact(List& entries) {
    if (entries.raising == 0) std::erase_if(entries, [](const Entry& e) { return !e.live; });
  }
  std::shared_ptr<List> entries_ = std::make_shared<List>();
  int nextId_ = 1;
};

}  // namespace explore
