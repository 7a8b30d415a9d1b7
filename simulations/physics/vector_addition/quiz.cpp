/*
 * Draws random vectors, waits until they are joined and judges the resultant the pupil draws. The
 * generator looks for a chain each frame and shows the start marker on its first vector. The rule
 * controller acts only on a release: it locks the bodies once the chain holds and tests the
 * resultant. The drawing handler pulls the resultant out of the marker and hides it again after a
 * wrong release. HasDrawnCorrectly ties them together: once it is set, checking and new drawing
 * stop until ResetRule clears it, so new vectors need that call as well as GenerateQuiz.
 */
#include "simulations/physics/vector_addition/quiz.h"

#include <cmath>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_input.h"

namespace vectors {

COMPONENT(QuizTextController, FIELDS(tailController, MagnitudeText, AngleText, XText, YText, selection),
          HANDLERS(ShowValues, OnTap));
COMPONENT(QuizSelectedVectorController, FIELDS(NoVectorSelectedDisplay, Stats), HANDLERS(OnSeselection));
COMPONENT(QuizGenerator, FIELDS(options, QRC, Arrow1, Arrow2, Arrow3, ArrowR, Generated), HANDLERS(GenerateQuiz));
// The rule check reads a release before the drawing handler hides a wrong resultant.
COMPONENT(QuizRuleController,
          FIELDS(vec1, vec2, vec3, vecR, isValid, max, vector3, text, CongratPanel, SimulationPanel, simpleSound,
                 congratsSound, HasDrawnCorrectly, alreadyPlayedSimple, alreadyPlayedCongrats),
          HANDLERS(ResetRule), ORDER(1));
COMPONENT(DrawResultantController, FIELDS(QG, QRC, Resultant, SnappedElement, offset, Arrow, ResultantVector),
          ORDER(2));

using explore::Vec2;
using explore::Vec3;

namespace {
constexpr float kDim = 0.6f;
constexpr float kUnlimited = 1e6f;
constexpr float kMinAngle = 30;
constexpr float kMaxAngle = 150;
constexpr int kMaxDraws = 1000;  // a fitting third vector turns up within a few draws

// The angle in degrees, from the dot product over the lengths, so both vectors must have a length.
// (4, 4) and (-4, 4) give a cosine of 0 and so 90. The cosine is clamped because rounding can push
// it just past 1, where acos returns NaN.
float AngleBetween(Vec2 a, Vec2 b) {
  float c = (a.x * b.x + a.y * b.y) / (a.Length() * b.Length());
  return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * 57.29578f;
}

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Whether the resultant is shown is read from its arrowhead's renderer, not from the object's
// active state, since hiding it only switches renderers off.
bool ArrowShown(const Object& resultant) {
  auto* tip = TipRenderer(resultant);
  return tip && tip->Enabled();
}

void HideResultant(Object& resultant) {
  if (auto* tip = TipRenderer(resultant)) tip->SetEnabled(false);
  if (auto* bar = BarRenderer(resultant)) bar->SetEnabled(false);
}

formationStructure Flags(const Chain& c, int i) { return {c.links[i].head, c.links[i].tail}; }
}  // namespace

// Unlike in the lab, being outside or having no length does not matter here. The bar's renderer
// decides, so the resultant's label comes and goes with its drawing.
bool QuizTextController::Visible() const {
  if (!tailController || !tailController->Vector) return false;
  auto* bar = BarRenderer(Root());
  return Root().Active() && bar && bar->Enabled();
}

bool QuizSelectedVectorController::Lost(TextController& label) const {
  if (!label.tailController || !label.tailController->Vector) return true;
  auto* bar = BarRenderer(label.Root());
  return !bar || !bar->Enabled() || !PivotOf(label.Root()).Active();
}

// For two vectors the third is left out and the expected count drops from 4 to 2. `c.last` is used
// as an index only once the chain is known to be valid.
Chain QuizChain(const Ref<Object> (&v)[3], bool three) {
  Chain c = ChainOf(v, {true, true, three}, three ? 4 : 2);
  if (c.valid && !OnGrid(HeadOf(*v[c.last]).Position().XY())) c.valid = false;
  return c;
}

// ---- the generator ----

void QuizGenerator::GenerateRandomVector(Object& arrow) {
  // The components are drawn before the tail, because the tail is chosen to suit them. Both
  // objects keep their z.
  auto& random = explore::Random::Shared();
  Vec2 v = RandomComponents(random);
  Object& head = HeadOf(arrow);
  head.SetLocalPosition({v.x, v.y, head.LocalPosition().z});
  Vec2 tail = RandomTail(v, random);
  arrow.SetPosition({tail.x, tail.y, arrow.Position().z});
}

void QuizGenerator::GenerateQuiz() {
  if (!Arrow1 || !Arrow2 || !Arrow3) return;
  Show(Arrow1, true);
  Show(Arrow2, true);
  GenerateRandomVector(*Arrow1);
  GenerateRandomVector(*Arrow2);
  // Only the second vector is drawn again, until the pair is neither nearly parallel nor nearly
  // opposite. With (4, 4) in place, (5, 5) is at 0 degrees and is rejected, while (-4, 4) at 90 is
  // kept.
  while (true) {
    float angle = AngleBetween(Components(*Arrow1), Components(*Arrow2));
    if (angle >= kMinAngle && angle <= kMaxAngle) break;
    GenerateRandomVector(*Arrow2);
  }
  // The resultant of the previous round goes before the pupil sees the new vectors.
  if (ArrowR) HideResultant(*ArrowR);
  if (ThreeVectors()) {
    Show(Arrow3, true);
    if (QRC) QRC->vector3 = true;
    // Drawn again until the three do not cancel and some order of them fits the grid.
    for (int i = 0; i < kMaxDraws; ++i) {
      GenerateRandomVector(*Arrow3);
      std::array<Vec2, 3> v{Components(*Arrow1), Components(*Arrow2), Components(*Arrow3)};
      // For example (4, 4), (5, -6) and (-9, 2) add up to nothing, which would leave no resultant
      // to draw, so the third is drawn again.
      Vec2 sum = v[0] + v[1] + v[2];
      if ((sum.x != 0 || sum.y != 0) && ChainFits(v, 3)) break;
    }
  } else {
    Show(Arrow3, false);
    if (QRC) QRC->vector3 = false;
  }
}

void QuizGenerator::OnFrame() {
  Ref<Object> v[3] = {Arrow1, Arrow2, Arrow3};
  if (!Arrow1 || !Arrow2 || !Arrow3) return;
  Chain c = QuizChain(v, ThreeVectors());
  v1 = Flags(c, 0);
  v2 = Flags(c, 1);
  v3 = Flags(c, 2);
  // The drawing handler accepts a press on the marker only while this is set. The marker is the
  // vector's third child and is shown on the first vector of a valid chain only, so it moves or
  // vanishes as the chain changes.
  Generated = c.valid;
  for (int i = 0; i < 3; ++i)
    if (v[i]->ChildCount() > 2) v[i]->Child(2).SetActive(Generated && c.first == i);
}

// ---- the rule check ----

void QuizRuleController::Prompt(const char* words) {
  if (text) text->SetText(words);
}

// Switches the colliders of the bodies, by which the pointer grabs them, so the finished chain
// stays put while the resultant is drawn. Only ResetRule unlocks them.
void QuizRuleController::Lock(bool locked) {
  for (const Ref<Object>& v : {vec1, vec2, vec3})
    if (v)
      if (auto* c = BarOf(*v).Get<explore::Collider>()) c->SetEnabled(!locked);
}

void QuizRuleController::Congratulate() {
  Show(CongratPanel, true);
  Prompt(kDone);
  if (congratsSound) congratsSound->Play();
  // Keeps the panel and the sound to one showing per round; ResetRule clears it.
  alreadyPlayedCongrats = true;
}

// Clears what a single check works out. The sound flags and HasDrawnCorrectly last for the whole
// round and are left to ResetRule.
void QuizRuleController::Reset() {
  v1 = v2 = v3 = {};
  if (vecR) SetResultantAlpha(*vecR, kDim);
}

void QuizRuleController::CheckValidity() {
  max = 4;
  Ref<Object> v[3] = {vec1, vec2, vec3};
  chain_ = QuizChain(v, true);
  v1 = Flags(chain_, 0);
  v2 = Flags(chain_, 1);
  v3 = Flags(chain_, 2);
  isValid = chain_.valid;
}

void QuizRuleController::ValidPlacement() {
  // An invalid chain returns with HasDrawnCorrectly untouched; OnFrame clears it in its own branch
  // for that case.
  if (!isValid || !vecR) return;
  if (!ArrowShown(*vecR)) {
    HasDrawnCorrectly = false;
    return;
  }
  Ref<Object> v[3] = {vec1, vec2, vec3};
  HasDrawnCorrectly = ResultantAcross(*vecR, *v[chain_.first], *v[chain_.last]);
  SetResultantAlpha(*vecR, HasDrawnCorrectly ? 1 : kDim);
}

bool QuizRuleController::CheckPlacementForVector2() {
  if (!vecR) return false;
  Ref<Object> v[3] = {vec1, vec2, vec3};
  // Only a resultant that is shown, from the first tail of the chain as built to its last head.
  bool right = chain_.valid && ArrowShown(*vecR) && ResultantAcross(*vecR, *v[chain_.first], *v[chain_.last]);
  SetResultantAlpha(*vecR, right ? 1 : kDim);
  return right;
}

void QuizRuleController::CheckValidityForVector2() {
  Ref<Object> v[3] = {vec1, vec2, vec3};
  chain_ = QuizChain(v, false);
  isValid = chain_.valid;
  if (!isValid) {
    Prompt(kArrange);
    return;
  }
  HasDrawnCorrectly = CheckPlacementForVector2();
  // The release that completes the chain usually finds no resultant yet, so it takes the second
  // branch: lock, prompt and sound, once per round. A later release with the right resultant takes
  // the first branch, and a wrong one changes nothing here but the opacity.
  if (HasDrawnCorrectly && !alreadyPlayedCongrats) {
    Congratulate();
  } else if (!alreadyPlayedSimple) {
    alreadyPlayedSimple = true;
    Lock(true);
    Prompt(kDrawNow);
    if (simpleSound) simpleSound->Play();
  }
}

void QuizRuleController::OnFrame() {
  auto* ui = explore::UiInput::Current();
  // Vectors are judged only when the pointer is let go, so a chain that forms for a moment during
  // a drag does not count. After a win the check rests until ResetRule.
  if (HasDrawnCorrectly || !ui || !ui->FrameInput().up) return;
  Reset();
  if (!vector3) {
    CheckValidityForVector2();
    return;
  }
  CheckValidity();
  ValidPlacement();
  if (SimulationPanel && SimulationPanel->Active()) {
    if (isValid) {
      Lock(true);
      Show(CongratPanel, false);
      Prompt(kDrawNow);
      if (!HasDrawnCorrectly && !alreadyPlayedSimple) {
        alreadyPlayedSimple = true;
        if (simpleSound) simpleSound->Play();
      }
    } else {
      // With the chain broken, a resultant drawn earlier no longer means anything, so it is hidden
      // and the pupil is sent back to arranging.
      Show(CongratPanel, false);
      HasDrawnCorrectly = false;
      if (vecR) HideResultant(*vecR);
      Prompt(kArrange);
    }
  } else {
    Prompt(kGenerate);
  }
  // This comes last because the branch above has just hidden the panel and asked for the
  // resultant; Congratulate must overwrite both.
  if (HasDrawnCorrectly && !alreadyPlayedCongrats) Congratulate();
}

// Starts a round afresh: the bodies can be moved again and both sounds may play once more.
void QuizRuleController::ResetRule() {
  alreadyPlayedSimple = false;
  alreadyPlayedCongrats = false;
  Lock(false);
  Show(CongratPanel, false);
  HasDrawnCorrectly = false;
  isValid = false;
  Prompt(kArrange);
}

// ---- drawing the resultant ----

void DrawResultantController::ShowArrow(bool shown) {
  for (auto& r : Arrow)
    if (r) r->SetEnabled(shown);
}

void DrawResultantController::OnFrame() {
  auto* ui = explore::UiInput::Current();
  auto* camera = explore::Camera::Main();
  if (!ui || !camera) return;
  const explore::InputState& in = ui->FrameInput();
  Vec3 pointer = PointerWorld(in.position);
  if (in.down) {
    explore::RaycastHit hit;
    // Drawing starts only from the marker, with a valid chain and no win yet.
    if (explore::Physics3D::Raycast(camera->ScreenRay(in.position), kUnlimited, ~0u, hit) && hit.collider &&
        hit.collider->Owner().Name() == kStartName && QG && QG->Generated && QRC && !QRC->HasDrawnCorrectly) {
      Object& marker = hit.collider->Owner();
      SnappedElement = Ref<Object>(&marker);
      Vec3 m = marker.Position();
      // Keeps the head a fixed height above the marker wherever the press fell on it. With the
      // marker at (2, 3) and a press at (2.3, 2.7), the offset is (0.3, -5.3), so the head starts
      // at (2, 8).
      offset = {pointer.x - m.x, pointer.y - m.y - kDrawLift};
      ShowArrow(true);
    }
  }
  if (in.held && SnappedElement && Resultant) {
    Vec3 m = SnappedElement->Position();
    // The tail is pinned to the marker before the head is placed, because moving the resultant
    // carries its head along.
    Resultant->SetPosition({m.x, m.y, Resultant->Position().z});
    if (auto* head = HeadOf(*Resultant).Get<HeadController>())
      head->ChangePos({pointer.x - offset.x, pointer.y - offset.y, 0});
  }
  if (in.up) {
    // The rule check has already judged this release. If the resultant was wrong, it is hidden and
    // its head goes back to the tail, so the next attempt starts without length.
    if (SnappedElement && QRC && !QRC->HasDrawnCorrectly) {
      ShowArrow(false);
      if (ResultantVector) HeadOf(*ResultantVector).SetLocalPosition({0, 0, 0});
    }
    SnappedElement.Reset();
  }
}

}  // namespace vectors
