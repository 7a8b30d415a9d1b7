/*
 * Turns authored clips into values and events: elapsed play time becomes a time within the clip,
 * and that time picks the keys of a track to blend. ClipLength underlies both ClipTimeAt and
 * PassedEvents, so pose and events wrap at the same point. SampleTrack wants the wrapped time,
 * while PassedEvents wants the unwrapped times, since it must see how many laps lie between them.
 * Nothing here keeps state between calls.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace explore {

namespace {
ClipValue KeyValue(const ClipTrack& track, const ClipKey& key) {
  ClipValue out;
  if (track.property == ClipProperty::Color) {
    out.v[0] = key.color.r, out.v[1] = key.color.g, out.v[2] = key.color.b, out.v[3] = key.color.a;
    out.count = 4;
    return out;
  }
  // A key with more than four numbers is cut to what ClipValue can hold; one with none gives count
  // 0.
  out.count = std::min<int>(static_cast<int>(key.value.size()), 4);
  for (int i = 0; i < out.count; ++i) out.v[i] = key.value[static_cast<size_t>(i)];
  return out;
}
}  // namespace

ClipValue Lerp(const ClipValue& a, const ClipValue& b, float t) {
  // Starting from b keeps its count and the components a lacks. t is not clamped, so easings that
  // overshoot carry through.
  ClipValue out = b;
  int shared = std::min(a.count, b.count);
  for (int i = 0; i < shared; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
  return out;
}

float ClipLength(const AnimationClip& clip) {
  if (clip.length > 0) return clip.length;
  float last = 0;
  for (auto& track : clip.tracks)
    for (auto& key : track.keys) last = std::max(last, key.time);
  for (auto& e : clip.events) last = std::max(last, e.time);
  return last;
}

float ClipTimeAt(const AnimationClip& clip, double elapsed) {
  double length = ClipLength(clip);
  if (length <= 0) return 0;
  if (!clip.loop) return static_cast<float>(std::clamp(elapsed, 0.0, length));
  // A loop at exactly its length wraps to 0: with length 1.5, both 1.5 and 3 give 0.
  double within = std::fmod(std::max(elapsed, 0.0), length);
  return static_cast<float>(within);
}

ClipValue SampleTrack(const ClipTrack& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  if (time <= keys.front().time) return KeyValue(track, keys.front());
  if (time >= keys.back().time) return KeyValue(track, keys.back());
  // The last key at or before the time.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  // The two returns above put the time strictly between first and last key, so both neighbours
  // exist. Of inner keys sharing a time, the last one wins.
  const ClipKey& a = *(after - 1);
  const ClipKey& b = *after;
  ClipValue from = KeyValue(track, a);
  float span = b.time - a.time;
  if (a.hold || track.property == ClipProperty::Frame || span <= 0) return from;
  return Lerp(from, KeyValue(track, b), ApplyEase(a.ease, (time - a.time) / span));
}

void PassedEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                  const std::function<void(const ClipEvent&)>& visit) {
  if (clip.events.empty() || to < from) return;
  std::vector<const ClipEvent*> ordered;
  for (auto& e : clip.events) ordered.push_back(&e);
  // Stable, so events at the same time come in authored order.
  std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->time < b->time; });
  double length = ClipLength(clip);
  auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!clip.loop || length <= 0) {
    for (auto* e : ordered)
      if (passed(e->time)) visit(*e);
    return;
  }
  // A frame far longer than the clip gives each event at most this many times.
  constexpr int kMostLaps = 64;
  int laps = 0;
  // Starts at the lap holding `from`. With length 1, going from 0.9 to 1.1 visits lap 0, where an
  // event at 1 falls on 1.0, then lap 1, where an event at 0 falls on 1.0 too.
  for (double lap = std::floor(from / length); lap * length <= to && laps < kMostLaps; lap += 1, ++laps)
    for (auto* e : ordered)
      if (e->time >= 0 && e->time <= length && passed(lap * length + e->time)) visit(*e);
}

}  // namespace explore
