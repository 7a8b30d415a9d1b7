#pragma once
// What the organ-labelling play-throughs share: where things are on the screen, and dragging a label's dot onto a
// part as a pupil does, by pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "simulations/common/marker_labelling.h"
#include "tools/play/player.h"

namespace explore::marker_labelling_testing {

using marker_labelling::DropPlace;
using marker_labelling::LabelCard;
using marker_labelling::Manager;

// A world point as the player's "x,y" target: pixels from the top left.
inline std::string PixelsAt(Player& pupil, Vec3 world) { return pupil.TargetAt(world); }

inline Object& Find(Player& pupil, const std::string& path) {
  Object* o = pupil.GetWorld().Find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

inline LabelCard& LabelOf(Player& pupil, const std::string& name) {
  return *Find(pupil, name + " label").Get<LabelCard>();
}
inline DropPlace& DropOf(Player& pupil, const std::string& name) {
  return *Find(pupil, name + " drop").Get<DropPlace>();
}

// The height, above every part of a diagram, at which a dot crosses from one column to the other.
constexpr float kAboveTheDiagram = 2.95f;

// Presses `label`'s dot and moves it, held up from the finger, as a pupil steers it clear of the other parts: along
// the gap between the columns and the diagram (over the top to the other side when the part's slot is there) to the
// height of `part`'s drop place, then across onto it. With `hold`, the finger rests there a moment before it lifts;
// without, it lifts in the frame the dot arrives.
inline void DragDotTo(Player& pupil, const std::string& label, const std::string& part, bool hold = true) {
  LabelCard& l = LabelOf(pupil, label);
  Object& dot = l.dot->Owner();
  Vec3 start = dot.Position();
  Vec3 lift = l.dot->dragOffSet;
  Vec3 goal = Find(pupil, part + " drop").Position();
  float goalSide = DropOf(pupil, part).correctPlacePoint->Owner().Position().x > 0 ? 1.0f : -1.0f;
  float laneX = goalSide * std::fabs(start.x);
  float bottom = Camera::Main()->ScreenToWorld(Vec3{0, 0, 0}).y;
  auto dotTo = [&](float x, float y) {
    float fingerY = marker_labelling::FingerYFor(y, bottom, lift.y);
    // Every part can be reached with the finger clear of the screen's bottom edge (a phone's gesture bar).
    EXPECT_GE(fingerY - bottom, marker_labelling::kLiftFloor) << part << " is too low to reach";
    pupil.Move(PixelsAt(pupil, Vec3{x - lift.x, fingerY, 0}));
  };
  pupil.Press(PixelsAt(pupil, start));
  if ((start.x > 0) != (goalSide > 0)) {
    dotTo(start.x, kAboveTheDiagram);
    dotTo(laneX, kAboveTheDiagram);
  }
  dotTo(laneX, goal.y);
  dotTo(goal.x, goal.y);
  if (hold) pupil.Wait(0.1f);
  pupil.Release();
}

// Drags and lets each swap finish.
inline void Link(Player& pupil, const std::string& label, const std::string& part) {
  DragDotTo(pupil, label, part);
  pupil.Wait(marker_labelling::kSwapSeconds + 0.1f);
}

// The label standing on a part's slot.
inline std::string StandingBeside(Player& pupil, const std::string& part) {
  DropPlace& d = DropOf(pupil, part);
  LabelCard* l = d.correctPlacePoint->linkedPart.Get();
  return l ? l->partName : std::string();
}

// The result's score, the labels on the parts they name, or "not shown".
inline std::string ScoreShown(Player& pupil) {
  if (!pupil.Shows("Result/Card/Line/Score/Value")) return "not shown";
  return Find(pupil, "Result/Card/Line/Score/Value").Get<explore::Label>()->Text();
}

// How many slots show their tick (or, with `ticks` false, their cross).
inline int MarksShown(bool ticks) {
  int n = 0;
  if (Manager* m = Manager::Instance())
    for (const Ref<DropPlace>& d : m->dropPlaces)
      if (Object* mark = (ticks ? d->correctPlacePoint->tick : d->correctPlacePoint->cross).Get();
          mark && mark->Active())
        ++n;
  return n;
}

// No two drop places so near that a dot pinned on one touches the other: each can be reached and left alone.
inline void ExpectDropPlacesApart(Player& pupil) {
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  ASSERT_FALSE(m->bodyParts.empty());
  float dot = m->bodyParts[0]->dot->Owner().Get<CircleCollider2D>()->radius;
  for (const Ref<DropPlace>& a : m->dropPlaces)
    for (const Ref<DropPlace>& b : m->dropPlaces) {
      if (a.Get() >= b.Get()) continue;
      float reach = dot + b->Owner().Get<CircleCollider2D>()->radius;
      Vec3 gap = a->Owner().Position() - b->Owner().Position();
      EXPECT_GT((Vec3{gap.x, gap.y, 0}).Length(), reach) << a->partName << " and " << b->partName;
    }
}

// Waits, up to `seconds`, for the game to end (the clock out, the last link or Submit).
inline void WaitForTheEnd(Player& pupil, float seconds) {
  for (float t = 0; t < seconds; t += 0.1f) {
    Manager* m = Manager::Instance();
    if (!m || m->IsGameComplete) return;
    pupil.Wait(0.1f);
  }
}

// Waits out a reveal, noting each part as its tick or cross appears.
inline std::vector<std::string> RevealOrder(Player& pupil, float seconds) {
  std::vector<std::string> order;
  Manager* m = Manager::Instance();
  for (float t = 0; m && t < seconds; t += 0.05f) {
    pupil.Wait(0.05f);
    for (const Ref<DropPlace>& d : m->dropPlaces) {
      Object* tick = d->correctPlacePoint->tick.Get();
      Object* cross = d->correctPlacePoint->cross.Get();
      bool marked = (tick && tick->Active()) || (cross && cross->Active());
      if (marked && std::find(order.begin(), order.end(), d->partName) == order.end()) order.push_back(d->partName);
    }
  }
  return order;
}

// The parts in the order a pupil reads the slots: down the left column, then down the right.
inline std::vector<std::string> DownTheColumns() {
  std::vector<DropPlace*> places;
  if (Manager* m = Manager::Instance())
    for (const Ref<DropPlace>& d : m->dropPlaces) places.push_back(d.Get());
  auto key = [](DropPlace* d) {
    Vec3 at = d->correctPlacePoint->Owner().Position();
    return std::pair(at.x > 0, -at.y);
  };
  std::sort(places.begin(), places.end(), [&](DropPlace* a, DropPlace* b) { return key(a) < key(b); });
  std::vector<std::string> names;
  for (DropPlace* d : places) names.push_back(d->partName);
  return names;
}

// Every label stands exactly on the slot that records it, and no two on one.
inline void ExpectEachSlotHoldsItsOwnLabel(Player& pupil) {
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  for (const Ref<DropPlace>& d : m->dropPlaces) {
    LabelCard* l = d->correctPlacePoint->linkedPart.Get();
    ASSERT_NE(l, nullptr) << d->partName;
    Vec3 slot = d->correctPlacePoint->Owner().Position();
    Vec3 at = l->Owner().Position();
    EXPECT_NEAR(at.x, slot.x, 1e-3f) << l->partName << " on the slot of " << d->partName;
    EXPECT_NEAR(at.y, slot.y, 1e-3f) << l->partName << " on the slot of " << d->partName;
  }
}

// A colour a diagram draws a part in, so that a drop place can be read back from the picture. A part may have more
// than one; parts may share one.
struct Drawn {
  const char* part;
  int r, g, b;
};

// The most that packing moves a colour, as a squared distance in RGB.
constexpr int kNearEnough = 24 * 24;

// The part drawn in the colour nearest the picture's under the middle of `drop`'s drop place (the first of the parts
// sharing that colour), or what lies there when no part's colour is near. `diagram` is the picture's object.
inline std::string PartUnder(Player& pupil, const std::string& diagram, const std::string& drop,
                             std::span<const Drawn> drawn) {
  Object& picture = Find(pupil, diagram);
  auto* renderer = picture.Get<SpriteRenderer>();
  const Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
  if (!sprite || sprite->png.empty()) return "no picture";
  auto pixels = DecodeImage(sprite->png);
  if (!pixels) return "no pixels";
  Vec3 at = Find(pupil, drop + " drop").Position(), middle = picture.Position();
  float u = (at.x - middle.x) / renderer->size.x + 0.5f, v = 0.5f - (at.y - middle.y) / renderer->size.y;
  const uint8_t* px = pixels->Pixel(static_cast<int>(u * pixels->width), static_cast<int>(v * pixels->height));
  const Drawn* nearest = nullptr;
  int best = 1 << 30;
  for (const Drawn& d : drawn) {
    int e = (px[0] - d.r) * (px[0] - d.r) + (px[1] - d.g) * (px[1] - d.g) + (px[2] - d.b) * (px[2] - d.b);
    if (e < best) best = e, nearest = &d;
  }
  if (!nearest || best > kNearEnough)
    return "no part (" + std::to_string(px[0]) + ", " + std::to_string(px[1]) + ", " + std::to_string(px[2]) + ")";
  for (const Drawn& d : drawn)
    if (d.r == nearest->r && d.g == nearest->g && d.b == nearest->b) return d.part;
  return nearest->part;
}

// What PartUnder reads over `part` when its drop place is on it: the first part drawn in its first colour.
inline std::string DrawnLike(const std::string& part, std::span<const Drawn> drawn) {
  for (const Drawn& own : drawn)
    if (own.part == part)
      for (const Drawn& d : drawn)
        if (d.r == own.r && d.g == own.g && d.b == own.b) return d.part;
  return part;
}

}  // namespace explore::marker_labelling_testing
