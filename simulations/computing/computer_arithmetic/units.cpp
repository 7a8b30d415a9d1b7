/*
 * Works out how a unit's card looks from its id and the result of the drop, using plain rule
 * functions over constant tables, and then applies the answer to scene objects. Pressed and
 * SnapToDestination store the outcome in showsPicture_ and the item's local scale. UnitCard::Apply
 * reads both back to size the card. An empty optional in a rule's answer leaves the scene value as
 * it was.
 */
#include "simulations/computing/computer_arithmetic/units.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace Computer_Arithmetics {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem), FIELDS(Change, Defualt, id));
COMPONENT(UnitCard, FIELDS(item, picture, caption, nameSize, pictureSize));

namespace {
constexpr int kUnits = 5;
constexpr float kSmall = 0.4f;            // the input, memory and output pictures once placed
constexpr float kMemoryHeld = 0.5f;       // the memory picture while dragged
constexpr float kSlotTolerance = 1e-10f;  // squared distance

struct Placed {
  std::optional<float> scale;
  float tickScale;
  explore::Vec3 tickPosition;
};
const Placed kPlaced[kUnits] = {
    {kSmall, 2, {3, 1, 0}},
    {std::nullopt, 0.8f, {1.22f, 0.38f, 0}},
    {std::nullopt, 0.8f, {3, 3.4f, 0}},
    {kSmall, 2, {1.25f, 1.25f, 0}},
    {kSmall, 2, {4.4f, 0.8f, 0}},
};
const std::optional<float> kHeld[kUnits] = {kSmall, std::nullopt, std::nullopt, kMemoryHeld, kSmall};
// Back to full size off the slot, except the two units whose size never changes.
const std::optional<float> kAway[kUnits] = {1.0f, std::nullopt, std::nullopt, 1.0f, 1.0f};

// Guards each table lookup by id: the default id of -1 fails here, and the rules then answer with
// a look that changes nothing.
bool Known(int id) { return id >= 0 && id < kUnits; }
}  // namespace

PressLook PressRule(int id) {
  if (!Known(id)) return {};
  return {true, kHeld[id]};
}

ReleaseLook ReleaseRule(int id, bool onSlot) {
  if (!Known(id)) return {};
  if (!onSlot) return {true, false, kAway[id], std::nullopt, std::nullopt};
  const Placed& p = kPlaced[id];
  return {true, true, p.scale, p.tickScale, p.tickPosition};
}

bool OnSlot(explore::Vec3 item, explore::Vec3 slot) {
  explore::Vec3 d = item - slot;
  return d.x * d.x + d.y * d.y + d.z * d.z < kSlotTolerance;
}

void DragAndDrop::Pressed() {
  PressLook look = PressRule(id);
  if (look.picture) showsPicture_ = true;
  if (look.scale) Owner().SetLocalScale(explore::Vec3::One() * *look.scale);
}

void DragAndDrop::SnapToDestination() {
  // The base class settles the drop first, because OnSlot below judges the position the item has
  // afterwards.
  VictoryItem::SnapToDestination();
  explore::Object& o = Owner();
  bool onSlot = _destination && OnSlot(o.Position(), _destination->Position());
  ReleaseLook look = ReleaseRule(id, onSlot);
  if (!look.changes) return;
  showsPicture_ = look.picture;
  if (look.scale) o.SetLocalScale(explore::Vec3::One() * *look.scale);
  // Off the slot both tick values are empty, so the tick keeps its size and place.
  if (tick && look.tickScale) tick->SetLocalScale(explore::Vec3::One() * *look.tickScale);
  if (tick && look.tickPosition) tick->SetLocalPosition(*look.tickPosition);
}

void UnitCard::Apply() {
  if (!item) return;
  bool shows = item->ShowsPicture();
  if (caption) caption->SetActive(!shows);
  if (picture) picture->SetSprite(item->Picture());
  if (auto* rect = Owner().Get<explore::RectLayout>()) {
    // The x scale stands for both axes, as the rules scale evenly. With a pictureSize of 300 by
    // 200, memory held at 0.5 measures 150 by 100, and placed at 0.4 it measures 120 by 80.
    float s = item->Owner().LocalScale().x;
    rect->sizeDelta = shows ? explore::Vec2{pictureSize.x * s, pictureSize.y * s} : nameSize;
  }
}

}  // namespace Computer_Arithmetics
