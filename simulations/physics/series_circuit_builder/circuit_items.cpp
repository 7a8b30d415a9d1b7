/*
 * Turns touches and changed values on the parts into calls on two shared objects, the input
 * handler and the game controller. Presses, drags and releases from parts, end points, wire bodies
 * and palette buttons all pass through three small helpers to the one InputHandler. A changed
 * resistance, voltage, switch or battery direction is stored on the part first, then the hub
 * solves again, and the result comes back to bulbs through UpdatePower. A wire's line and touch
 * area are derived from its two end points, so code that moves an end point must call
 * AdjustLineRendererToAnchorPoints afterwards.
 */
#include "simulations/physics/series_circuit_builder/circuit_items.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "simulations/physics/series_circuit_builder/game_controller.h"
#include "simulations/physics/series_circuit_builder/input_handler.h"

namespace ElectricCurrent {

COMPONENT(LightItem, FIELDS(spriteRenderer));
COMPONENT(CircuitItem,
          FIELDS(ObjectType, Voltage, Resistance, Power, BulbLight, isLightOn, isOn, reversed, _anchorPointRight,
                 _anchorPointLeft, switchObj, _spriteRenderer, _wirelineRenderer, _lineBody));
COMPONENT(AnchorPointsItem, FIELDS(AttachTo_Behaviour, SiblingAnchor));
COMPONENT(WireBody, FIELDS(wire));
COMPONENT(Instantiater, FIELDS(TemplateToInstantiate, Parent));

using explore::Vec3;

namespace {
constexpr float kLeverOpenDegrees = 60;
constexpr float kWireTouchWidth = 0.4f;  // world units across the line
struct WireLook {
  const char* colour;
  float width;
};
constexpr WireLook kPictureWire{"#C87533", 0.1f};
constexpr WireLook kSymbolWire{"#E6ECF7", 0.05f};

// A null `end` means the part was taken as a whole, which the handler treats as carrying it; a
// null part drops the press.
void Forward(CircuitItem* part, AnchorPointsItem* end, const explore::PointerEvent& e) {
  if (auto* input = InputHandler::Instance(); input && part) input->Press(*part, end, e.screen);
}
// Only the screen position is passed on, because the handler remembers what was pressed. A palette
// button can therefore drag the part it has just made.
void ForwardDrag(const explore::PointerEvent& e) {
  if (auto* input = InputHandler::Instance()) input->Drag(e.screen);
}
void ForwardRelease() {
  if (auto* input = InputHandler::Instance()) input->Release();
}
}  // namespace

void LightItem::SetAlpha(float value) {
  if (!spriteRenderer) return;
  spriteRenderer->color.a = value;
}

// A NaN scale is ignored, so the glow keeps its last size.
void LightItem::SetScale(float value) {
  if (std::isnan(value)) return;
  Owner().SetLocalScale({value, value, value});
}

// Only registered parts are numbered and solved. The look is read from the hub when the message
// comes, as the message itself carries nothing.
void CircuitItem::OnEnable() {
  if (auto* hub = GameController::Instance()) hub->RegisterItem(*this);
  Listen(explore::SceneMessage<GraphicsPropertiesChanged>(), [this](const GraphicsPropertiesChanged&) {
    if (auto* hub = GameController::Instance()) ApplyLook(hub->isVectorsTypeGraphics);
  });
}

void CircuitItem::OnDisable() {
  if (auto* hub = GameController::Instance()) hub->UnregisterItem(*this);
}

void CircuitItem::OnStart() {
  // The glow's place must be saved before ApplyLook runs: the symbol look overwrites the local
  // position, and the picture look restores it from this copy.
  if (BulbLight) glowOverGlass_ = BulbLight->Owner().LocalPosition();
  auto* hub = GameController::Instance();
  ApplyLook(hub && hub->isVectorsTypeGraphics);
}

void CircuitItem::OnPointerPress(const explore::PointerEvent& e) { Forward(this, nullptr, e); }
void CircuitItem::OnPointerDrag(const explore::PointerEvent& e) { ForwardDrag(e); }
void CircuitItem::OnPointerRelease(const explore::PointerEvent&) { ForwardRelease(); }

// A free wire end moves without the wire's root, so the root does not tell where a wire lies. With
// ends at x = -2 and x = 4 the centre is at x = 1, which a release compares with the palette's
// limit.
Vec3 CircuitItem::CenterPoint() const {
  if (ObjectType == MainObject::Wire && _anchorPointLeft && _anchorPointRight)
    return (_anchorPointLeft->CenterPoint() + _anchorPointRight->CenterPoint()) * 0.5f;
  return Owner().Position();
}

void CircuitItem::UpdateResistance(float ohms) {
  Resistance = ohms;
  if (auto* hub = GameController::Instance()) hub->UpdateCircuitProperties();
}

void CircuitItem::UpdateVoltage(float volts) {
  Voltage = volts;
  if (auto* hub = GameController::Instance()) hub->UpdateCircuitProperties();
}

void CircuitItem::UpdateSwitchStatus(bool on) {
  // The state is set before the solve, which reads it through Values(); the lever only shows it.
  isOn = on;
  if (switchObj) switchObj->SetLocalAngle(on ? 0 : kLeverOpenDegrees);
  if (auto* hub = GameController::Instance()) hub->UpdateCircuitProperties();
}

// The end points and their junctions stay as they are. Only the sign with which the battery counts
// round its loop changes, and the picture is mirrored to match.
void CircuitItem::OnSwitchAnchors() {
  reversed = !reversed;
  if (_spriteRenderer) _spriteRenderer->flipX = reversed;
  if (auto* hub = GameController::Instance()) hub->UpdateCircuitProperties();
}

// The solve calls this for every bulb, with 0 W in an open group, so a bulb goes dark when its
// loop opens. For example, 25 W gives alpha 0.275 and scale 1.056, while 1 W or 1801 W hides the
// glow. It must not start a solve itself, or the two would call each other without end.
void CircuitItem::UpdatePower(float watts) {
  Power = watts;
  if (!BulbLight) return;
  Glow g = BulbGlow(watts);
  isLightOn = g.lit;
  BulbLight->Owner().SetActive(g.lit);
  if (!g.lit) return;
  BulbLight->SetAlpha(g.alpha);
  BulbLight->SetScale(g.scale);
}

void CircuitItem::AdjustLineRendererToAnchorPoints() {
  if (!_wirelineRenderer || !_anchorPointLeft || !_anchorPointRight) return;
  Vec3 a = _anchorPointRight->CenterPoint();
  Vec3 b = _anchorPointLeft->CenterPoint();
  a.z = b.z = 0;
  // The points are world positions, so the root's own position must not be added to them again.
  _wirelineRenderer->worldSpace = true;
  _wirelineRenderer->points = {a, b};
  if (!_lineBody) return;
  // With the left end at (0, 0) and the right end at (3, 4), the length is 5, the body sits at
  // (1.5, 2) turned by about 53 degrees, and its box is 4.5 long. The box stops 0.25 short of each
  // end, and a very short wire still keeps a length of 0.1. Ends that coincide have no direction,
  // so the angle is then 0.
  Vec3 d = a - b;
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  _lineBody->SetPosition((a + b) * 0.5f);
  _lineBody->SetLocalAngle(length > 1e-5f ? std::atan2(d.y, d.x) * 180 / 3.14159265f : 0);
  if (auto* box = _lineBody->Get<explore::BoxCollider2D>())
    box->size = {std::max(length - 0.5f, 0.1f), kWireTouchWidth};
}

void CircuitItem::ApplyLook(bool vectors) {
  // The glow stands over the picture's glass, and round the middle of the symbol's circle.
  if (BulbLight) BulbLight->Owner().SetLocalPosition(vectors ? Vec3{0, 0, glowOverGlass_.z} : glowOverGlass_);
  if (!_wirelineRenderer) return;
  const WireLook& look = vectors ? kSymbolWire : kPictureWire;
  _wirelineRenderer->color = explore::Color::Hex(look.colour);
  _wirelineRenderer->width = look.width;
  AdjustLineRendererToAnchorPoints();
}

// Compares identity with the part's right end point; an end point without a part is not a right
// one.
bool AnchorPointsItem::IsRightAnchor() const {
  return AttachTo_Behaviour && AttachTo_Behaviour->_anchorPointRight.Get() == this;
}

bool AnchorPointsItem::IsAttachedToWire() const {
  return AttachTo_Behaviour && AttachTo_Behaviour->ObjectType == MainObject::Wire;
}

Vec3 AnchorPointsItem::CenterPoint() const { return Owner().Position(); }

void AnchorPointsItem::OnPointerPress(const explore::PointerEvent& e) { Forward(AttachTo_Behaviour.Get(), this, e); }
void AnchorPointsItem::OnPointerDrag(const explore::PointerEvent& e) { ForwardDrag(e); }
void AnchorPointsItem::OnPointerRelease(const explore::PointerEvent&) { ForwardRelease(); }

void WireBody::OnPointerPress(const explore::PointerEvent& e) { Forward(wire.Get(), nullptr, e); }
void WireBody::OnPointerDrag(const explore::PointerEvent& e) { ForwardDrag(e); }
void WireBody::OnPointerRelease(const explore::PointerEvent&) { ForwardRelease(); }

// Order matters here: the copy is placed and shown before its line is drawn, since the line takes
// world positions, and only then handed to the handler as the drag target.
void Instantiater::OnPointerPress(const explore::PointerEvent& e) {
  auto* input = InputHandler::Instance();
  if (!TemplateToInstantiate) {
    explore::Log::Warning(Owner().Name() + " has no template to make");
    return;
  }
  // One drag at a time: a press during a drag makes no part.
  if (!input || input->IsDragging()) return;
  auto* camera = explore::Camera::Main();
  // The depth of 10 matches the one the handler uses for pointer positions, so the new part starts
  // where later drags will put it.
  Vec3 at = camera ? camera->ScreenToWorld({e.screen.x, e.screen.y, 10}) : e.world;
  at.z = 0;
  explore::Object& copy = explore::World::Current().Instantiate(*TemplateToInstantiate, Parent.Get());
  copy.SetName(TemplateToInstantiate->Name());
  copy.SetPosition(at);
  copy.SetActive(true);
  if (auto* part = copy.Get<CircuitItem>()) {
    part->AdjustLineRendererToAnchorPoints();
    input->SetDragTarget(*part);
  } else {
    explore::Log::Warning("Invalid Interface, IDragable Not Found!!!");
  }
}

void Instantiater::OnPointerDrag(const explore::PointerEvent& e) { ForwardDrag(e); }
void Instantiater::OnPointerRelease(const explore::PointerEvent&) { ForwardRelease(); }

}  // namespace ElectricCurrent
