/*
 * Turns the laser's holder while it is held, works out the beams from the two refractive indices
 * and redraws them, as stretched pictures in the ray view and as meshes in the wave view. The
 * order within a frame matters: the holder turns first, the pictures are placed and given their
 * opacity next, and DrawBands comes last because it reads those results before clearing the
 * pictures. The media choosers only write the model's n1 and n2, and the beams follow when the
 * model next simulates.
 */
#include "simulations/physics/total_internal_reflection/light_model.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"
#include "simulations/physics/total_internal_reflection/optics.h"

namespace TotalInternalReflection {

using explore::Vec2;
using explore::Vec3;

COMPONENT(TotalInternalReflection,
          FIELDS(startPoint, lensPoint, reflectionPoint, refractionPoint, refractionMesh, incidentBand, reflectedBand,
                 n1, n2, laserSpriteRenderer, reflectionSpriteRenderer, refractionSpriteRenderer, Right, Left,
                 frontDistance, isWave, rayWidth, waveWidth, width, rotationSpeed, isDragging, waveAngleLimit, pp),
          REQUIRED(startPoint, lensPoint, reflectionPoint, refractionPoint, refractionMesh, laserSpriteRenderer,
                   reflectionSpriteRenderer, refractionSpriteRenderer, Right, Left));
COMPONENT(MaterialController,
          FIELDS(slider, sliderValueDisplay, dropdownMaterials, bgPanel, leftButton, rightButton, txtMaterial, shades,
                 materialType, changeRate),
          HANDLERS(OnSliderValueChanged), REQUIRED(slider, dropdownMaterials, leftButton, rightButton));

namespace {
constexpr float kBeamLength = 20;  // world units from the point of incidence to each end marker
constexpr float kEdgeReach = 10;   // how far the wave band's edge rays look for the boundary
constexpr float kBandLength = 20;  // and then for the far edge of medium 2
// With this mask a ray stops at the first 3D collider on any layer, so a new collider in the
// beam's way would cut the bands.
constexpr uint32_t kEveryLayer = ~0u;

void SetAlpha(explore::SpriteRenderer& sprite, float alpha) {
  sprite.color = sprite.color.WithAlpha(std::clamp(alpha, 0.0f, 1.0f));
}
}  // namespace

// The picture is centred on the midpoint, stretched along its x axis and turned about z. From (0,
// 0) to (3, 4) it sits at (1.5, 2) with length 5, turned by about 53.1 degrees.
void StretchBetweenPoints(explore::SpriteRenderer& sprite, Vec3 a, Vec3 b, float width) {
  explore::Object& o = sprite.Owner();
  o.SetPosition((a + b) / 2);
  Vec3 along = b - a;
  o.SetLocalScale({along.Length(), width, o.LocalScale().z});
  o.SetRotation(explore::Quat::Euler(0, 0, std::atan2(along.y, along.x) * explore::kRadToDeg));
}

Vec2 RaycastFromPoint(Vec3 start, Vec3 direction, float length) {
  explore::RaycastHit hit;
  if (!explore::Physics3D::Raycast(start, direction, length, kEveryLayer, hit)) return {0, 0};
  return hit.point.XY();
}

void TotalInternalReflection::OnFrame() {
  auto* input = explore::UiInput::Current();
  // With two or more touches the whole frame is skipped: the laser does not turn and the beams
  // keep their last look.
  if (input && input->FrameInput().TouchCount() > 1) return;
  explore::Object* holder = startPoint->Parent();
  if (holder) {
    Vec3 euler = holder->LocalEuler();
    float angle = euler.z;
    if (isDragging) {
      // A finger that lands on the grip has not moved yet: the jump from where the pointer last was is no turn.
      const explore::InputState* frame = input ? &input->FrameInput() : nullptr;
      float dy = frame && !frame->down ? frame->Axis("Mouse Y") : 0;
      Turn turn = TurnHolder(angle, dy, rotationSpeed, isWave, waveAngleLimit);
      // At the wave view's limit the drag ends, so the laser must be pressed again to turn back.
      if (turn.stopped) isDragging = false;
      holder->SetLocalEuler({euler.x, euler.y, turn.angle});
    } else if (isWave && angle > waveAngleLimit) {
      // Catches a switch to the wave view with the laser already past the limit: a holder at 175
      // degrees goes to 166 with the default limit.
      holder->SetLocalEuler({euler.x, euler.y, waveAngleLimit});
      isDragging = false;
    }
  }
  // Comes after the turn, so the beams start from the mouth's new position in the same frame.
  SimulateLight();
}

void TotalInternalReflection::SimulateLight() {
  Vec3 s = startPoint->Position(), l = lensPoint->Position();
  width = isWave ? waveWidth : rayWidth;
  refractionSpriteRenderer->SetEnabled(!isWave);

  // The formulas in the optics functions take c * c as a squared cosine, which holds only for a
  // unit direction.
  Vec3 d = (l - s).Normalized();
  StretchBetweenPoints(*laserSpriteRenderer, s, l + d * frontDistance, width);

  Vec3 r = ReflectedDirection(d);
  reflectionPoint->SetPosition(l + r * kBeamLength);
  StretchBetweenPoints(*reflectionSpriteRenderer, l, reflectionPoint->Position(), width);

  float p = ReflectedBrightness(IncidenceAngle(d), n1, n2);
  // The squared sine of the refraction angle. Above 1 no such angle exists: from 1.5 into 1.0 at
  // 45 degrees it is 2.25 * 0.5 = 1.125, so all the light is reflected.
  float k = RefractionSineSquared(d, n1, n2);
  if (k > 1) {
    refractionSpriteRenderer->SetEnabled(false);
    HideWaveMesh();
    SetAlpha(*reflectionSpriteRenderer, 1);
  } else if (k <= 1) {
    SetAlpha(*reflectionSpriteRenderer, BeamOpacity(p));
    refractionSpriteRenderer->SetEnabled(true);
    Vec3 t = RefractedDirection(d, n1, n2);
    refractionPoint->SetPosition(l + t * kBeamLength);

    // Two rays parallel to the beam, from the mouth's edges, find where the band meets the
    // boundary.
    Vec2 p1 = RaycastFromPoint(Right->Position(), d, kEdgeReach);
    Vec2 p2 = RaycastFromPoint(Left->Position(), d, kEdgeReach);
    Vec3 m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0};
    // Both edges use this one direction, from the middle of the band's foot towards the end
    // marker, so they stay parallel.
    Vec3 e = (refractionPoint->Position() - m).Normalized();
    Vec2 p3 = RaycastFromPoint(Vec3(p1), e, kBandLength);
    Vec2 p4 = RaycastFromPoint(Vec3(p2), e, kBandLength);
    if (isWave) {
      refractionSpriteRenderer->SetEnabled(false);
      CreateMesh(p1, p2, p3, p4);
    } else {
      HideWaveMesh();
      refractionSpriteRenderer->SetEnabled(true);
      StretchBetweenPoints(*refractionSpriteRenderer, l, refractionPoint->Position(), width);
    }
  } else {
    // Reached only when k is not a number, since both comparisons above are then false.
    HideWaveMesh();
    refractionSpriteRenderer->SetEnabled(false);
  }

  // Equal media reflect nothing. The exact comparison works because ShowIndex rounds both indices
  // to hundredths in the same way.
  if (n1 == n2) {
    reflectionSpriteRenderer->SetEnabled(false);
    refractionSpriteRenderer->SetEnabled(true);
  } else {
    reflectionSpriteRenderer->SetEnabled(true);
  }
  // Each beam as bright as its share of the light: the reflected share P, the refracted 1 − P.
  SetAlpha(*refractionSpriteRenderer, BeamOpacity(1 - p));
  // The wave band carries the same share of the light as the refracted ray.
  if (auto* band = refractionMesh->Get<explore::MeshRenderer>()) band->color.a = BeamOpacity(1 - p);
  // Last, because it copies the reflected picture's opacity and enabled flag and then makes that
  // picture clear.
  DrawBands(d, r);
}

void TotalInternalReflection::HideWaveMesh() {
  // Dropping the mesh instead of deactivating the object leaves the refraction toggle's choice
  // untouched.
  if (auto* renderer = refractionMesh->Get<explore::MeshRenderer>()) renderer->mesh = nullptr;
}

// The wave band's picture: bright in the middle and soft at its two long edges, as the beam pictures are. Its second
// texture coordinate runs across the band from one edge ray to the other.
std::shared_ptr<const explore::Bitmap> SoftAcross() {
  constexpr int kRows = 32;
  auto picture = std::make_shared<explore::Bitmap>(1, kRows);
  for (int y = 0; y < kRows; ++y) {
    float across = std::fabs((y + 0.5f) / kRows * 2 - 1);  // 0 in the middle, 1 at the edges
    // Full to 0.6 of the half width, then a straight fall to 0 at the edge. Row 0 has across
    // 0.96875, so its alpha is about 0.078 and its byte 20.
    float alpha = across < 0.6f ? 1 : std::max(0.0f, 1 - (across - 0.6f) / 0.4f);
    uint8_t* px = picture->Pixel(0, y);
    px[0] = px[1] = px[2] = 255;
    px[3] = static_cast<uint8_t>(std::lround(alpha * 255));
  }
  return picture;
}

void BuildBand(explore::Object& target, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  auto* renderer = target.Get<explore::MeshRenderer>();
  if (!renderer) renderer = &target.Add<explore::MeshRenderer>();
  if (!renderer->texture) renderer->texture = SoftAcross();
  // The target may hang under a beam picture that is stretched and turned, and this undoes both.
  // The picture must therefore be placed before its band is built.
  explore::Mat4 toLocal = target.WorldToLocal();
  auto mesh = std::make_shared<explore::MeshData>();
  for (Vec3 corner : {a, b, c, d}) {
    mesh->positions.push_back(toLocal.TransformPoint({corner.x, corner.y, 0}));
    mesh->normals.push_back({0, 0, -1});
  }
  // Along the band from a and b to d and c; across it from the edge a-d to the edge b-c.
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Two triangles share the diagonal a-c, so the corners must be given in order round the band.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  renderer->mesh = std::move(mesh);
}

void TotalInternalReflection::CreateMesh(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  auto* renderer = refractionMesh->Get<explore::MeshRenderer>();
  if (!renderer) renderer = &refractionMesh->Add<explore::MeshRenderer>();
  if (!renderer->texture) renderer->texture = SoftAcross();
  // Corner numbers, and with them the texture coordinates, follow the sorted order and not the
  // order of the arguments.
  std::array<Vec3, 4> corners = SortVerticesClockwise({p1, p2, p3, p4});
  explore::Mat4 toLocal = refractionMesh->WorldToLocal();
  auto mesh = std::make_shared<explore::MeshData>();
  for (Vec3 c : corners) {
    mesh->positions.push_back(toLocal.TransformPoint({c.x, c.y, 0}));
    mesh->normals.push_back({0, 0, -1});
  }
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The triangles come from pp, and an empty list draws nothing. A number outside 0 to 3 is
  // dropped singly, which would shift the ones after it, so pp should hold whole threes.
  for (int i : pp)
    if (i >= 0 && i < 4) mesh->indices.push_back(static_cast<uint32_t>(i));
  renderer->mesh = std::move(mesh);
}

void TotalInternalReflection::DrawBands(Vec3 d, Vec3 r) {
  // The two bands are optional; without them the pictures stay in use in both views.
  if (!incidentBand || !reflectedBand) return;
  auto* incident = incidentBand->Get<explore::MeshRenderer>();
  auto* reflected = reflectedBand->Get<explore::MeshRenderer>();
  if (!incident || !reflected) return;
  // Read before the picture's alpha is set to 0 below; SimulateLight writes it afresh on each run.
  float reflectedAlpha = reflectionSpriteRenderer->color.a;
  if (!isWave) {
    incident->mesh = reflected->mesh = nullptr;
    // Undoes the wave view's clearing. The reflected picture needs no such step, as SimulateLight
    // has already set its opacity.
    SetAlpha(*laserSpriteRenderer, 1);
    return;
  }
  // The band runs from the laser's mouth to where its two edge rays meet the boundary, and back up from there.
  Vec3 right = Right->Position(), left = Left->Position();
  // Cast again here because SimulateLight finds these points only when there is a refracted beam,
  // and these bands are needed under total reflection too.
  Vec3 p1(RaycastFromPoint(right, d, kEdgeReach)), p2(RaycastFromPoint(left, d, kEdgeReach));
  BuildBand(*incidentBand, {right.x, right.y, 0}, {left.x, left.y, 0}, p2, p1);
  BuildBand(*reflectedBand, p1, p2, p2 + r * kBeamLength, p1 + r * kBeamLength);
  // The bands take over the pictures' enabled flags, so the laser's switch and the equal-media
  // case hide them as well.
  incident->SetEnabled(laserSpriteRenderer->Enabled());
  reflected->SetEnabled(reflectionSpriteRenderer->Enabled());
  incident->color.a = 1;
  reflected->color.a = reflectedAlpha;
  // Cleared by alpha and not disabled, since the enabled flag carries the laser's switch.
  SetAlpha(*laserSpriteRenderer, 0);
  SetAlpha(*reflectionSpriteRenderer, 0);
}

void MaterialController::OnStart() {
  Listen(leftButton->onClick, [this] { Step(-changeRate); });
  Listen(rightButton->onClick, [this] { Step(changeRate); });
  Listen(slider->onChange, [this](float v) { OnSlider(v); });
  Listen(dropdownMaterials->onChange, [this](int entry) { OnEntry(entry); });
  if (materialType == "n2") {
    // Medium 2 opens as glass, index 1.5 and list entry 2; medium 1 keeps the value its slider
    // already has.
    slider->SetValue(1.5f);
    dropdownMaterials->SetValueSilently(2);
  }
  // What the slider's handler shows, for the value the medium starts with.
  ShowIndex(false);
  OnSliderValueChanged(slider->Value());
}

void MaterialController::OnSlider(float value) {
  ShowIndex(true);
  OnSliderValueChanged(value);
}

void MaterialController::Step(float by) {
  slider->SetValue(slider->Value() + by);
  // Reads the slider back, so the display and the model get the value it kept.
  ShowIndex(true);
}

void MaterialController::OnEntry(int entry) {
  slider->SetValue(IndexOfEntry(entry));
  // Set after the slider, whose handler picks the entry from the index. The custom entry gives
  // 1.6, which that handler would show as entry 3, dense glass; this puts the pupil's choice back.
  dropdownMaterials->SetValueSilently(entry);
  ShowIndex(false);
  explore::Log::Info("Medium list entry " + std::to_string(entry));
}

void MaterialController::ShowIndex(bool custom) {
  float x = ToHundredths(slider->Value());
  if (auto* model = TotalInternalReflection::Instance()) (materialType == "n1" ? model->n1 : model->n2) = x;
  if (sliderValueDisplay) sliderValueDisplay->SetText(explore::FormatReading(x, 2, ""));
  // A slider move picks the matching entry: 1.33 shows water, while 1.34 matches none and shows
  // the custom one.
  if (custom) dropdownMaterials->SetValueSilently(EntryOfIndex(x));
}

void MaterialController::OnSliderValueChanged(float value) {
  if (txtMaterial) txtMaterial->SetText(MediumName(value));
  if (bgPanel && !shades.empty())
    bgPanel->color = shades[static_cast<size_t>(BackgroundFor(value, static_cast<int>(shades.size())))];
}

}  // namespace TotalInternalReflection
