#pragma once
// Connector points and the cables drawn between them. A cable is drawn by pressing a device's connector point and
// letting go over another device or point; it is a child of the point it was drawn from, follows both ends every
// frame and goes when either end goes. A bus cable also carries connection points along its length, which other
// cables can end on. When the network runs, a signal crosses each cable from the point it was drawn from.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace NetworkTopologies {

using explore::Ref;
using explore::Vec2;
using explore::Vec3;

// The four corners of a click area `width` wide around the segment p0–p1: p0 + h·n, p1 + h·n, p1 − h·n, p0 − h·n,
// with n the segment's unit normal ((1, 0) for a vertical segment or one whose ends coincide).
std::array<Vec2, 4> CalculateColliderPoints(Vec2 p0, Vec2 p1, float width);

// How many connection points a bus of this length carries: one per `spacing` of cable, at least one and at most
// `maxObjects`. The first and the last are hidden.
int BusPointCount(float length, float spacing, int maxObjects);

// Whether a release on an object with this name lands on the object itself; on any other object it lands on that
// object's first child (a device's connector point).
bool IsConnectorName(const std::string& name);

class DeviceConnector : public explore::Component {
 public:
  Ref<explore::Object> attachedLineTemplate;  // an ordinary cable, or the bus for a terminator
  int connectedCount = 0;
  int connectLayer = 0;  // the layer whose colliders a release can land on
  Ref<explore::Object> currentTarget;
  std::vector<Ref<explore::Object>> attachedTargets;
  bool isDragging = false;
  float previewWidth = 0.06f;
  explore::Color previewColor = explore::Color::Hex("#0369A1");

  void OnStart() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;

 private:
  void ReleaseAt(Vec2 world);
  explore::LineRenderer* preview_ = nullptr;
};

class AttachedLine : public explore::Component {
 public:
  Ref<explore::LineRenderer> line;
  Ref<explore::PolygonCollider2D> polygonCollider;
  Ref<explore::Object> stPoint, endPoint;
  Ref<explore::Object> redSignal;  // the signal's template
  float signalDuration = 1;
  bool isSelected = false;
  explore::Color normalColor = explore::Color::White();
  explore::Color selectedColor = explore::Color::Hex("#16A34A");

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void UpdateLineRenderer();
  // Sends one signal along the cable; it goes with the cable if the cable goes first.
  explore::Routine MoveSignalRoutine();
  // The signal now crossing, if any.
  explore::Object* Signal() const { return signal_.Get(); }

 protected:
  virtual void Step();
  bool started_ = false;

 private:
  Ref<explore::Object> signal_;
};

class BusAttachedLine : public AttachedLine {
 public:
  Ref<explore::Object> objectToDistribute;  // one connection point
  int maxObjects = 10;
  std::vector<Ref<explore::Object>> distributedObjects;
  float minDistanceBetweenObjects = 0.5f;

  void AdjustObjectCount(int targetCount);
  void PositionDistributedObjects();

 protected:
  void Step() override;
};

}  // namespace NetworkTopologies
