/*
 * Plays keyed clips by sampling their tracks and writing the values to objects. Begin starts a
 * state: it finds the clip, binds each track to its target, reads the present values and writes a
 * first pose. From then on ClipSystem calls Advance once a frame, which moves the playhead, poses,
 * calls the events passed and goes on to the next state. Handlers may change the state in the
 * middle of this, so `generation_` is bumped at each change and compared after each call. Values
 * read while binding serve both as the start of a cross and as what Restore puts back.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

ENUM_NAMES(explore::Ease, "linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic", "inOutCubic", "inSine",
           "outSine", "inOutSine", "inBack", "outBack", "inOutBack", "outBounce", "outElastic");
// Names are looked up by the enum's numeric value, so their order here must match its declaration.
ENUM_NAMES(explore::ClipProperty, "position", "rotation", "scale", "color", "alpha", "frame");

namespace explore {

COMPONENT(Animator, FIELDS(clips, state, speed, crossLength, restoreOnDisable), HANDLERS(Play, CrossTo, Stop));

namespace {

// Returns the pointer by reference so that ClipSystem's constructor and destructor can replace it.
ClipSystem*& CurrentSlot() {
  static ClipSystem* current = nullptr;
  return current;
}

// The list must fit in `v`; the longest here is a colour's four numbers.
ClipValue Numbers(std::initializer_list<float> v) {
  ClipValue out;
  for (float x : v) out.v[out.count++] = x;
  return out;
}

// The tint that colour and alpha tracks write: a sprite's, a picture's or text's, or a line's.
Color* TintOf(Object& o) {
  // The first component found wins, so an object with both a sprite and a line has only its sprite
  // tinted. The pointer leads into the component and is therefore looked up for each use, not kept
  // in a binding.
  if (auto* s = o.Get<SpriteRenderer>()) return &s->color;
  if (auto* g = o.Get<Graphic>()) return &g->color;
  if (auto* l = o.Get<LineRenderer>()) return &l->color;
  return nullptr;
}

SpriteRef* PictureOf(Object& o) {
  if (auto* s = o.Get<SpriteRenderer>()) return &s->sprite;
  if (auto* i = o.Get<Image>()) return &i->sprite;
  return nullptr;
}

const char* PropertyName(ClipProperty p) { return EnumNames<ClipProperty>::Get()[static_cast<size_t>(p)].c_str(); }

}  // namespace

// With duplicate names the first clip wins. The result points into `clips`, and `clip_` and the
// bindings keep such pointers, so after replacing or resizing `clips` begin a state again before
// the next Advance.
const AnimationClip* Animator::Find(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

// Sorts the keys of the clips present at this moment; clips put in later must bring theirs in time
// order. The sort is stable, so two keys at the same time keep their authored order.
void Animator::OnCreate() {
  for (auto& clip : clips) {
    for (auto& track : clip.tracks)
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    // Events name handlers that the packer cannot see; say so here rather than on the first pass.
    for (auto& e : clip.events) {
      bool found = false;
      for (auto& c : Owner().Components())
        if (c->Type() && c->Type()->FindHandler(e.handler)) found = true;
      if (!found)
        Log::Warning("Animator on " + Owner().Name() + ": clip " + clip.name + " calls " + e.handler +
                     ", which nothing on the object handles");
    }
  }
}

void Animator::OnEnable() {
  // Without a current system the first pose is still written by Begin, but nothing here moves it
  // on.
  if (ClipSystem* s = ClipSystem::Current()) s->Add(*this);
  if (!state.empty()) Begin(state, 0);
}

void Animator::OnDisable() {
  playing_ = false;
  // Ends the event loop in Advance if a handler is what disabled the animator.
  ++generation_;
  if (restoreOnDisable) Restore();
}

void Animator::Play(const std::string& name) { Begin(name, 0); }

void Animator::CrossFade(const std::string& name, float seconds) { Begin(name, std::max(seconds, 0.0f)); }

void Animator::Stop() {
  playing_ = false;
  ++generation_;
}

float Animator::NormalizedTime() const {
  float length = clip_ ? ClipLength(*clip_) : 0;
  return length > 0 ? static_cast<float>(elapsed_ / length) : 0;
}

// The generation is bumped even when the name is unknown, so a failed change also ends the pending
// events. In that case playing stops, but the old name, clip and time stay.
void Animator::Begin(const std::string& name, float crossSeconds) {
  ++generation_;
  const AnimationClip* clip = Find(name);
  if (!clip) {
    Log::Warning("Animator on " + Owner().Name() + " has no state " + name);
    playing_ = false;
    return;
  }
  current_ = name;
  clip_ = clip;
  elapsed_ = 0;
  crossSeconds_ = crossSeconds;
  crossElapsed_ = 0;
  fresh_ = true;
  playing_ = true;
  Bind(*clip);
  // Bind has read the old values by now, so this may overwrite them. With a cross, weight 0 writes
  // those values back and nothing jumps, except that frame tracks show their picture at once;
  // without one, weight 1 writes the clip's pose at time 0.
  Pose(crossSeconds > 0 ? 0 : 1);
}

// A track that cannot be bound is logged and left out while the rest of the clip plays. The tint
// is checked here because Read uses it without a null test.
void Animator::Bind(const AnimationClip& clip) {
  bindings_.clear();
  for (auto& track : clip.tracks) {
    Object* target = track.path.empty() ? &Owner() : Owner().Find(track.path);
    if (!target) {
      Log::Warning("Animator on " + Owner().Name() + ": clip " + clip.name + " finds no object " + track.path);
      continue;
    }
    Binding b{&track, Ref<Object>(target), {}};
    bool colour = track.property == ClipProperty::Color || track.property == ClipProperty::Alpha;
    if ((colour && !TintOf(*target)) || (track.property == ClipProperty::Frame && !PictureOf(*target))) {
      Log::Warning("Animator on " + Owner().Name() + ": clip " + clip.name + " keys the " +
                   PropertyName(track.property) + " of " + target->Name() + ", which has none");
      continue;
    }
    // Read comes first: Remember stores `b.from`.
    b.from = Read(b);
    Remember(b);
    bindings_.push_back(b);
  }
}

// Gives as many numbers as the track's first key, so that the blend has matching values; a track
// without keys counts as one number. Colour gives four whatever the key holds.
ClipValue Animator::Read(const Binding& b) const {
  Object& o = *b.target;
  const int count = std::max(SampleTrack(*b.track, 0).count, 1);
  switch (b.track->property) {
    case ClipProperty::Position: {
      Vec3 p = o.LocalPosition();
      return count >= 3 ? Numbers({p.x, p.y, p.z}) : Numbers({p.x, p.y});
    }
    case ClipProperty::Rotation: {
      Vec3 e = o.LocalEuler();
      // Angles read back in [0, 360): take the turn nearest the first key, so a cross goes the short way.
      float first = SampleTrack(*b.track, 0).v[count >= 3 ? 2 : 0];
      // An object at 350 with a first key of 0 gives remainder(350, 360) = -10, so the cross runs
      // from -10 to 0 and not down through 350 degrees. With three numbers, x and y are taken as
      // read.
      float z = first + std::remainder(e.z - first, 360.0f);
      return count >= 3 ? Numbers({e.x, e.y, z}) : Numbers({z});
    }
    case ClipProperty::Scale: {
      Vec3 s = o.LocalScale();
      return count >= 3 ? Numbers({s.x, s.y, s.z}) : count == 2 ? Numbers({s.x, s.y}) : Numbers({s.x});
    }
    case ClipProperty::Color: {
      Color c = *TintOf(o);
      return Numbers({c.r, c.g, c.b, c.a});
    }
    case ClipProperty::Alpha:
      return Numbers({TintOf(o)->a});
    case ClipProperty::Frame:
      // Only fills the slot: pictures are not blended, and Restore uses the saved sprite.
      return SampleTrack(*b.track, 0);
  }
  return {};
}

void Animator::Write(Binding& b, const ClipValue& v) {
  Object* o = b.target.Get();
  // The target may have been destroyed since Bind, and a track without keys yields no numbers.
  if (!o || v.count == 0) return;
  switch (b.track->property) {
    case ClipProperty::Position: {
      Vec3 p = o->LocalPosition();
      o->SetLocalPosition({v.v[0], v.count > 1 ? v.v[1] : p.y, v.count > 2 ? v.v[2] : p.z});
      break;
    }
    case ClipProperty::Rotation: {
      Vec3 e = o->LocalEuler();
      o->SetLocalEuler(v.count >= 3 ? Vec3{v.v[0], v.v[1], v.v[2]} : Vec3{e.x, e.y, v.v[0]});
      break;
    }
    case ClipProperty::Scale: {
      Vec3 s = o->LocalScale();
      // One number scales all axes, so 1.5 writes (1.5, 1.5, 1.5); two leave z as it is.
      o->SetLocalScale(v.count == 1   ? Vec3{v.v[0], v.v[0], v.v[0]}
                       : v.count == 2 ? Vec3{v.v[0], v.v[1], s.z}
                                      : Vec3{v.v[0], v.v[1], v.v[2]});
      break;
    }
    case ClipProperty::Color:
      if (Color* c = TintOf(*o)) *c = {v.v[0], v.v[1], v.v[2], v.count > 3 ? v.v[3] : 1};
      break;
    case ClipProperty::Alpha:
      if (Color* c = TintOf(*o)) c->a = v.v[0];
      break;
    case ClipProperty::Frame: {
      const auto& frames = b.track->frames;
      SpriteRef* picture = PictureOf(*o);
      if (!picture || frames.empty()) break;
      // Rounds to the nearest picture and clamps: with two pictures 0.4 shows the first, and 1.6
      // rounds to 2 and is held at 1.
      int i = std::clamp(static_cast<int>(std::lround(v.v[0])), 0, static_cast<int>(frames.size()) - 1);
      *picture = frames[static_cast<size_t>(i)];
      break;
    }
  }
}

// Only the first value for a target and property is kept, since a later clip would read one that
// is already animated.
void Animator::Remember(const Binding& b) {
  for (auto& s : saved_)
    if (s.target == b.target && s.property == b.track->property) return;
  Saved s{b.target, b.track->property, b.from, {}};
  if (b.track->property == ClipProperty::Frame)
    if (SpriteRef* picture = PictureOf(*b.target)) s.sprite = *picture;
  saved_.push_back(s);
}

void Animator::Restore() {
  for (auto& s : saved_) {
    Object* o = s.target.Get();
    if (!o) continue;
    // Frames are put back directly: Write would look the picture up in the track's list, and the
    // original need not be in it.
    if (s.property == ClipProperty::Frame) {
      if (SpriteRef* picture = PictureOf(*o)) *picture = s.sprite;
      continue;
    }
    ClipTrack shape;
    shape.property = s.property;
    Binding b{&shape, s.target, {}};
    Write(b, s.value);
  }
}

void Animator::Pose(float crossWeight) {
  float t = ClipTimeAt(*clip_, elapsed_);
  for (auto& b : bindings_) {
    ClipValue v = SampleTrack(*b.track, t);
    // `b.from` stays fixed for the whole cross while the sample moves on with the clip. A frame
    // number is left out, because blending it would show pictures in between.
    if (crossWeight < 1 && b.track->property != ClipProperty::Frame) v = Lerp(b.from, v, crossWeight);
    Write(b, v);
  }
}

void Animator::Advance(float dt) {
  if (!playing_ || !clip_ || dt < 0) return;
  const AnimationClip& clip = *clip_;
  double from = elapsed_;
  elapsed_ += static_cast<double>(dt) * std::max(speed, 0.0f) * std::max(clip.speed, 0.0f);
  float length = ClipLength(clip);
  bool ended = !clip.loop && elapsed_ >= length;
  // Holds the playhead on the end so the last pose is exact. The excess is dropped: a clip of 2 s
  // at 1.95 with a step of 0.1 stops at 2, and the next state starts at 0.
  if (ended) elapsed_ = length;
  float weight = 1;
  if (crossSeconds_ > 0) {
    // Uses plain `dt`, so a cross takes its given seconds whatever the speeds.
    crossElapsed_ += dt;
    weight = std::min(crossElapsed_ / crossSeconds_, 1.0f);
    if (weight >= 1) crossSeconds_ = 0;
  }
  Pose(weight);

  // Collected before any handler runs, since a handler may begin another state and reset the times
  // used here.
  std::vector<const ClipEvent*> passed;
  PassedEvents(clip, from, elapsed_, fresh_, [&](const ClipEvent& e) { passed.push_back(&e); });
  // Cleared before the handlers, so that a state begun by one of them keeps its own fresh mark.
  fresh_ = false;
  uint64_t generation = generation_;
  for (const ClipEvent* e : passed) {
    if (generation_ != generation) return;  // a handler changed the state: the rest belong to the old one
    CallHandler(Owner(), e->handler, ArgFromJson(e->arg));
  }
  // Checked again because the last handler may have changed the state, which `next` must not
  // override.
  if (generation_ != generation || !ended) return;
  if (!clip.next.empty()) {
    Begin(clip.next, 0);
  } else {
    playing_ = false;
  }
}

// Systems nest: the newest is current and its destruction brings back the one before. `previous_`
// is a plain pointer, so destroy them in reverse order.
ClipSystem::ClipSystem() : previous_(CurrentSlot()) { CurrentSlot() = this; }
ClipSystem::~ClipSystem() {
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}
ClipSystem* ClipSystem::Current() { return CurrentSlot(); }

// An animator enabled again is already in the list; a second entry would advance it twice a frame.
void ClipSystem::Add(Animator& animator) {
  for (auto& a : animators_)
    if (a.Get() == &animator) return;
  animators_.push_back(Ref<Animator>(&animator));
}

void ClipSystem::Animate(float dt, float) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  // The copy also keeps the loop valid when a handler makes Add grow the list. Each entry is
  // checked when its turn comes, as an earlier handler may have destroyed or disabled it.
  auto snapshot = animators_;  // animators enabled by an event start next frame
  for (auto& a : snapshot)
    if (Animator* animator = a.Get(); animator && animator->ActiveAndEnabled()) animator->Advance(dt);
}

void ClipSystem::SceneUnloaded() {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace explore
