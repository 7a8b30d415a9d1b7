/*
 * Animates the generator from its sliders. One controller turns the magnet and scales the drawn
 * coil together with the hidden edges that define the electrons' path. A second rebuilds that path
 * every frame, reads the magnet's angle and the sliders, and turns the resulting EMF into marker
 * positions, bulb glow and needle angle. The UI controller writes the slider labels and owns the
 * `flipped` flag, which the EMF calculation reads through its single instance.
 */
#include "simulations/physics/ac_generator/generator.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "simulations/common/flow_path.h"
#include "simulations/common/marker_pool.h"

namespace AC_GENERATOR_LAB {

namespace flow = explore::flow;

COMPONENT(Charge, BASE(explore::MagnetPole));
COMPONENT(CompassController, BASE(explore::GridCompass));
COMPONENT(MagneticFieldLines, BASE(explore::CompassGrid));
COMPONENT(ACGeneratorController,
          FIELDS(SpeedSlider, waterFlow, StrengthSlider, LoopsSlider, CoilRenderers, AreaSlider, CoilEdges, MagnetBar,
                 MagnetBarRenderer, LeadEnd, Speed),
          HANDLERS(OnLoopsChanged));
COMPONENT(ACGeneratorCurrentFlowController,
          FIELDS(LengthPerPart, CoilEdges, Parent, BarMagnet, SpeedSlider, StrengthSlider, LoopSlider, AreaSlider,
                 BulbSprite, GalvanoSprite, Needle, Brightness, electronContainer, poolContainer, ShowElectron),
          HANDLERS(OnBulbSelection, OnGalvanoSelection, OnElectronsVisibility),
          REQUIRED(Parent, electronContainer, poolContainer));
COMPONENT(UIController,
          FIELDS(strength, strengthText, speed, speedText, loop, loopText, area, areaText, InnerField, BarMagnet, s1,
                 s2, Compass),
          HANDLERS(OnStrengthChange, OnSpeedChange, OnLoopChange, OnAreaChange, OnFlip, ShowInnerField, ShowCompass));

namespace {
// An unset slider reads as 0, so callers need no null test of their own.
float ValueOf(const Ref<Slider>& s) { return s ? s->Value() : 0; }
}  // namespace

// The magnet, the water and the coil.

void ACGeneratorController::OnFrame() {
  float speed = ValueOf(SpeedSlider);
  float strength = ValueOf(StrengthSlider);
  // Scaling by the frame time keeps the turn rate independent of the frame rate. With `Speed` at
  // 180 and the slider at 0.5, a frame of 1/60 s turns the magnet 1.5 degrees.
  if (MagnetBar) MagnetBar->Rotate({0, 0, Speed * speed * explore::FrameTime()});
  if (waterFlow) waterFlow->SetLocalScale({speed, 1, 1});
  if (MagnetBarRenderer) MagnetBarRenderer->SetLocalScale({strength, strength, 1});
  // The drawn coil and the path edges must get the same scale, or the electrons would leave the
  // wire. An area of 0.5 gives a stretch of 1, and an area of 1 gives 1.5.
  Vec3 coil{1, CoilStretch(ValueOf(AreaSlider)), 1};
  if (CoilRenderers) CoilRenderers->SetLocalScale(coil);
  for (auto& edges : CoilEdges)
    if (edges) edges->SetLocalScale(coil);
}

void ACGeneratorController::OnLoopsChanged() {
  CoilLayout layout = LayoutFor(ValueOf(LoopsSlider));
  // A value other than 1, 2 or 3 leaves the coil as it was.
  if (!layout.valid || !CoilRenderers) return;
  Object& coil = *CoilRenderers;
  coil.SetLocalPosition(layout.position);
  for (int j = 0; j < static_cast<int>(coil.ChildCount()); ++j) {
    Object& segment = coil.Child(static_cast<size_t>(j));
    segment.SetActive(j < layout.segments);
    // With 2 loops, segments 0 to 3 show and the leads are on 0 and 3. A segment's lead must be
    // its first child.
    bool lead = j == 0 || j == layout.segments - 1;
    if (!segment.ChildCount()) continue;
    Object& leadLine = segment.Child(0);
    leadLine.SetActive(lead);
    // The loops move with their count; the leads still end where the detector's wires begin.
    if (auto* line = leadLine.Get<explore::LineRenderer>()) {
      // Every point sharing the last point's x moves with it, so a vertical run at the end stays
      // vertical. Subtracting the group's x cancels the group's own shift. The exact comparison is
      // sound because `far` is copied from one of these points, and it still finds them on the
      // next call since they all received the same value.
      float far = line->points.empty() ? 0 : line->points.back().x;
      for (Vec3& p : line->points)
        if (p.x == far) p.x = LeadEnd - layout.position.x;
    }
  }
}

// The EMF and the electrons.

Object* ACGeneratorCurrentFlowController::EdgesForLoops() const {
  // Loop counts start at 1 and the list at 0: 3 loops pick entry 2, while a slider at 0 gives -1
  // and so no path.
  int k = explore::TruncateToInt(ValueOf(LoopSlider)) - 1;
  if (k < 0 || k >= static_cast<int>(CoilEdges.size())) return nullptr;
  return CoilEdges[static_cast<size_t>(k)].Get();
}

// Only children named "P" are corners, taken in child order, so renaming or reordering them
// changes the path. The points are added to `pos`, which callers clear first.
void ACGeneratorCurrentFlowController::GeneratePoints(Object* edges) {
  if (!edges) return;
  std::vector<Vec3> corners;
  for (size_t i = 0; i < edges->ChildCount(); ++i)
    if (edges->Child(i).Name() == "P") corners.push_back(edges->Child(i).Position());
  flow::AppendPath(corners, LengthPerPart, pos);
}

void ACGeneratorCurrentFlowController::GenerateArrows() {
  if (!electronContainer || !poolContainer || !Parent) return;
  flow::RecycleMarkers(*electronContainer, *poolContainer, *Parent, flow::MarkerCount(static_cast<int>(pos.size())),
                       Arrows);
  // This lays the markers out unshifted. When the EMF is exactly 0, OnFrame does not place them
  // again and this is where they stay.
  Place(0, true);
}

// `pos` must be the path the markers were counted for, since the places found here index straight
// into it.
void ACGeneratorCurrentFlowController::Place(int shift, bool forward) {
  int n = static_cast<int>(pos.size());
  for (size_t k = 0; k < Arrows.size(); ++k) {
    Object* m = Arrows[k].Get();
    if (!m) continue;
    auto place = flow::PlaceMarker(static_cast<int>(k), shift, n, forward);
    m->SetPosition(pos[static_cast<size_t>(place.at)]);
    m->SetLocalEuler(
        {0, 0, flow::FacingAngle(pos[static_cast<size_t>(place.at)], pos[static_cast<size_t>(place.facing)])});
  }
}

// Returns the signed EMF, up to 50 either way, and stores the current sliders as the previous
// ones. Call it once a frame: at rest, a second call would find no change and return 0, losing the
// pulse.
float ACGeneratorCurrentFlowController::GetNormalizedPeak() {
  GeneratorState now{BarMagnet ? BarMagnet->LocalEuler().z : 0, ValueOf(StrengthSlider), ValueOf(SpeedSlider),
                     ValueOf(LoopSlider), ValueOf(AreaSlider)};
  // The angle and speed are left at 0 because Emf reads only the strength, loops and area of the
  // earlier state.
  GeneratorState last{0, lastStrength, 0, lastloop, lastArea};
  UIController* ui = UIController::Instance();
  NormalizedPeak = Emf(now, last, ui && ui->flipped);
  lastStrength = now.strength;
  lastloop = now.loops;
  lastArea = now.area;
  return NormalizedPeak;
}

void ACGeneratorCurrentFlowController::OnStart() {
  pos.clear();
  GeneratePoints(EdgesForLoops());
  GenerateArrows();
  // Starting from the real slider values keeps a magnet at rest from giving a pulse on the first
  // frame.
  lastStrength = ValueOf(StrengthSlider);
  lastArea = ValueOf(AreaSlider);
  lastloop = ValueOf(LoopSlider);
}

void ACGeneratorCurrentFlowController::OnFrame() {
  if (electronContainer && ShowElectron) electronContainer->SetActive(ShowElectron->IsOn());
  // The path is rebuilt each frame because the area slider stretches the edges and the loop slider
  // picks another set.
  pos.clear();
  GeneratePoints(EdgesForLoops());
  GenerateArrows();
  float e = GetNormalizedPeak();
  currentFactor = e;
  if (e > 0) Place(flow::WholeShift(e), true);
  if (e < 0) Place(flow::WholeShift(e), false);
  // The glow ignores direction while the needle keeps it: an EMF of -25 gives an opacity of 0.5
  // and a needle at -25 degrees.
  if (Brightness) Brightness->color = {1, 1, 1, std::fabs(e) / kPeakEmf};
  if (Needle) Needle->SetLocalEuler({0, 0, e});
}

// OnFrame updates the glow and the needle whichever is showing, so the detector switched on is
// already current.
void ACGeneratorCurrentFlowController::OnBulbSelection() {
  if (GalvanoSprite) GalvanoSprite->SetActive(false);
  if (BulbSprite) BulbSprite->SetActive(true);
}

void ACGeneratorCurrentFlowController::OnGalvanoSelection() {
  if (BulbSprite) BulbSprite->SetActive(false);
  if (GalvanoSprite) GalvanoSprite->SetActive(true);
}

void ACGeneratorCurrentFlowController::OnElectronsVisibility(bool on) {
  if (electronContainer) electronContainer->SetActive(on);
}

// The controls.

namespace {

void Write(Ref<explore::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void UIController::OnCreate() {
  if (!Register()) return;
  // The labels are filled once here so they match the sliders before anyone moves them.
  OnStrengthChange();
  OnSpeedChange();
  OnLoopChange();
  OnAreaChange();
}

void UIController::OnStrengthChange() { Write(strengthText, explore::compass::PercentText(ValueOf(strength))); }
void UIController::OnSpeedChange() { Write(speedText, explore::compass::PercentText(ValueOf(speed))); }
// Loops are written as a plain number, such as "3", where the other three sliders show a
// percentage.
void UIController::OnLoopChange() { Write(loopText, explore::FormatGeneral(ValueOf(loop))); }
void UIController::OnAreaChange() { Write(areaText, explore::compass::PercentText(ValueOf(area))); }

void UIController::OnFlip() {
  // GetNormalizedPeak reads this flag, so the EMF changes sign the next time it is worked out; the
  // call below deals with the magnet's appearance and field.
  flipped = !flipped;
  explore::FlipMagnet(InnerField.Get(), BarMagnet.Get(), s1, s2);
}

void UIController::ShowInnerField(bool on) {
  if (InnerField) InnerField->SetActive(on);
}

void UIController::ShowCompass(bool on) {
  if (Compass) Compass->SetActive(on);
}

}  // namespace AC_GENERATOR_LAB
