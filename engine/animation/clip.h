#pragma once
// Keyed animation clips, authored in scene data. A clip's tracks key one property of the animated object (or of a
// child found by path) over time; its events call a handler on the animated object when the playhead passes them.
//
//   { name: 'spin', loop: true,
//     tracks: [{ property: 'rotation', keys: [{ time: 0, value: [0] }, { time: 1.5, value: [-360] }] }],
//     events: [{ time: 1.5, handler: 'OnLap' }] }
//
// Keys are in time order. Each key's `ease` shapes the way to the next key (linear unless told otherwise); a key
// with `hold` keeps its value until the next one. Before the first key a track has the first key's value, after the
// last the last one's.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/scene/assets.h"

namespace explore {

enum class ClipProperty {
  Position,  // local x, y (z kept) or x, y, z
  Rotation,  // local Euler z (x and y kept) or x, y, z, degrees; not wrapped, so 0 to 360 is a whole turn
  Scale,     // local: one factor for every axis, x, y (z kept) or x, y, z
  Color,     // the tint of the object's sprite, picture, text or line: the keys' `color`
  Alpha,     // the alpha of that tint alone
  Frame,     // the picture shown: an index into the track's `frames`, held from key to key
};

struct ClipKey {
  float time = 0;            // seconds from the clip's start
  std::vector<float> value;  // the numbers of the property, as above
  Color color;               // Color tracks
  Ease ease = Ease::Linear;  // the way from this key to the next
  bool hold = false;         // keep this value until the next key
};
RECORD(ClipKey, time, value, color, ease, hold);

struct ClipTrack {
  std::string path;  // "A/B" below the animated object; empty: the object itself
  ClipProperty property = ClipProperty::Position;
  std::vector<ClipKey> keys;
  std::vector<SpriteRef> frames;  // Frame tracks
};
RECORD(ClipTrack, path, property, keys, frames);

struct ClipEvent {
  float time = 0;
  std::string handler;  // a handler of a component on the animated object
  Json arg;             // its constant argument; null for none
};
RECORD(ClipEvent, time, handler, arg);

// A clip is also a state of its animator, named by `name`.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0: the time of its last key or event
  bool loop = false;
  float speed = 1;
  std::string next;  // a clip that plays once goes on to this state at its end; empty: it holds its last pose
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};
RECORD(AnimationClip, name, length, loop, speed, next, tracks, events);

// Up to four numbers: a position, a rotation, a scale, a colour, an alpha or a frame index.
struct ClipValue {
  float v[4] = {0, 0, 0, 0};
  int count = 0;
};
ClipValue Lerp(const ClipValue& a, const ClipValue& b, float t);

float ClipLength(const AnimationClip& clip);
// The time within the clip after `elapsed` seconds of play: wrapped for a loop, held at the end otherwise.
float ClipTimeAt(const AnimationClip& clip, double elapsed);
// The track's value at a time within the clip; count 0 for a track without keys.
ClipValue SampleTrack(const ClipTrack& track, float time);
// Calls `visit` for each event that the playhead passes going from `from` to `to` seconds of play (both unwrapped):
// those in (from, to], and one at `from` itself when `includeFrom`. A loop's events come once for every lap passed,
// in order; a clip that plays once passes each at most once.
void PassedEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                  const std::function<void(const ClipEvent&)>& visit);

}  // namespace explore
