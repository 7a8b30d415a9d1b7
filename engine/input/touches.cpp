/*
 * Collects finger events between frames and reports them as one list of touches per frame. Down,
 * Move and Up change the stored fingers. TakeFrame turns each into a touch with a phase and the
 * movement since the last report, then drops those whose end was reported.
 */
#include "engine/input/touches.h"

#include <algorithm>

namespace explore {

TouchReport::Finger* TouchReport::Find(int finger) {
  for (Finger& f : fingers_)
    if (f.finger == finger && !f.ended) return &f;
  return nullptr;
}

int TouchReport::IdOf(int finger) const {
  for (const Finger& f : fingers_)
    if (f.finger == finger && !f.ended) return f.id;
  return -1;
}

bool TouchReport::AnyDown() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.ended; });
}

int TouchReport::Down(int finger, Vec2 at) {
  if (Finger* f = Find(finger)) {  // a down without its up: the same touch goes on
    f->at = at;
    return f->id;
  }
  // Takes the lowest free id: with 0 and 2 in use the new touch gets 1. An ended finger keeps its
  // id until its end is reported.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({finger, id, at, at});
  return id;
}

int TouchReport::Move(int finger, Vec2 at) {
  Finger* f = Find(finger);
  if (!f) return -1;
  f->at = at;
  return f->id;
}

int TouchReport::Up(int finger, Vec2 at) {
  Finger* f = Find(finger);
  if (!f) return -1;
  f->at = at;
  f->ended = true;
  // A tap within one frame has two phases to report but one touch a frame, so it gives kBegan now
  // and kEnded in the next.
  if (f->began) f->endNext = true;
  return f->id;
}

std::vector<Touch> TouchReport::TakeFrame() {
  std::sort(fingers_.begin(), fingers_.end(), [](const Finger& a, const Finger& b) { return a.id < b.id; });
  std::vector<Touch> out;
  out.reserve(fingers_.size());
  for (Finger& f : fingers_) {
    Touch t{f.id, f.at, f.began ? Vec2{} : f.at - f.last, TouchPhase::kStationary};
    if (f.began) {
      t.phase = TouchPhase::kBegan;
    } else if (f.ended) {
      t.phase = TouchPhase::kEnded;
    } else if (t.delta.x != 0 || t.delta.y != 0) {
      t.phase = TouchPhase::kMoved;
    }
    out.push_back(t);
    // Movement is measured from here next time, so several moves in a frame add up to one delta.
    f.last = f.at;
    f.began = false;
  }
  std::erase_if(fingers_, [](Finger& f) {
    if (!f.ended) return false;
    if (!f.endNext) return true;
    f.endNext = false;  // reported as begun this frame; its end comes in the next
    return false;
  });
  return out;
}

// Points (0, 0) and (6, 8) give distance 10 and centre (3, 4).
TwoFingers Between(const Touch& a, const Touch& b) {
  return {(a.position - b.position).Length(), (a.position + b.position) * 0.5f};
}

}  // namespace explore
