#pragma once
// The palette strip stands at the left edge of the board the camera shows, a little in from it, on every screen
// shape: a narrow screen crops the board's sides rather than shrinking the parts, and the strip comes along.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace ElectricCurrent {

class PaletteDock : public explore::Component {
 public:
  float halfWidth = 1.2f;               // world units from the strip's middle to its edges
  float inset = 0.3f;                   // world units between the shown board's edge and the strip
  explore::Ref<explore::Object> limit;  // the palette marker, kept at the strip's right-hand edge

  void OnStart() override { Place(); }
  void OnLateFrame() override { Place(); }
  // Where the strip's middle stands for a shown board whose left edge is at `left`.
  float MiddleFor(float left) const { return left + inset + halfWidth; }

 private:
  void Place();
};

}  // namespace ElectricCurrent
