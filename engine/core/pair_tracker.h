#pragma once
// Turns "these pairs touch now" into begin, stay and end changes, once per unordered pair. Physics worlds feed it
// the pairs they find after each step; it remembers them between steps.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace explore {

enum class ContactPhase { Begin, Stay, End };

template <class Key, class Data>
class PairTracker {
 public:
  struct Change {
    ContactPhase phase;
    Key a, b;  // a < b
    Data data;
  };

  // Records that a and b touch in this pass; the pair's first report in a pass wins. Keys must come ordered, a < b.
  void Touch(Key a, Key b, const Data& data) {
    auto [it, added] = pairs_.try_emplace({a, b}, Entry{data, true, true});
    if (!added && !it->second.touched) {
      it->second.touched = true;
      it->second.data = data;
    }
  }

  // Ends a pass: pairs touched now begin or stay, pairs not touched end.
  std::vector<Change> Finish() {
    std::vector<Change> changes;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
      Entry& entry = it->second;
      if (!entry.touched) {
        changes.push_back({ContactPhase::End, it->first.first, it->first.second, entry.data});
        it = pairs_.erase(it);
        continue;
      }
      changes.push_back(
          {entry.fresh ? ContactPhase::Begin : ContactPhase::Stay, it->first.first, it->first.second, entry.data});
      entry.fresh = false;
      entry.touched = false;
      ++it;
    }
    return changes;
  }

  // Ends every pair that holds the key at once, for a partner that went away.
  std::vector<Change> Forget(Key key) {
    std::vector<Change> changes;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
      if (it->first.first == key || it->first.second == key) {
        changes.push_back({ContactPhase::End, it->first.first, it->first.second, it->second.data});
        it = pairs_.erase(it);
      } else {
        ++it;
      }
    }
    return changes;
  }

  // Drops everything without any change.
  void Clear() { pairs_.clear(); }
  size_t Size() const { return pairs_.size(); }

 private:
  struct Entry {
    Data data;
    bool touched = false;
    bool fresh = false;
  };
  std::map<std::pair<Key, Key>, Entry> pairs_;
};

}  // namespace explore
