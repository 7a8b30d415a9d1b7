/*
 * Runs the lab from its sliders, which hold the masses and velocities that the fields, labels,
 * arrows and balls are set from. Start hands those values to the two bodies, enables
 * CollisionHandler on ball 1 and locks the controls. The handler keeps its own copy of the values,
 * reaches the shared objects through GameManeger::Instance(), and on contact replaces both
 * velocities with the formula's result. From then on GameManeger's step stops a ball at an end
 * post, and the next press of the button restarts the lab.
 */
#include "simulations/physics/elastic_collision/lab.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/ui/canvas.h"
#include "kit/controls.h"
#include "kit/game_clock.h"
#include "shell/navigation/navigation.h"
#include "simulations/physics/elastic_collision/collision.h"

namespace ElasticCollision {

COMPONENT(GameManeger,
          FIELDS(velocitySlider_1, velocitySlider_2, Mass_Slider_1, Mass_Slider_2, slow_motion, slider1_text,
                 slider2_text, slider3_text, slider4_text, VelocitySlider_1text, VelocitySlider_2text, massLabel1,
                 massLabel2, Start_button, ball_1, ball_2, collisionAudioSource, collisionAudio, start, buttonsprite,
                 pause, startsprite, ball1_arrow, ball2_arrow, arrowHeight, arrowLift, isStart, maxTimeScale,
                 minTimeScale, startfixedTime, restartButton, startText, postNote, slowMotionText, leftPost, rightPost,
                 lockedAlpha, massLabelSpan),
          HANDLERS(startbutton, Changesprite, ResetAll, valuechanging1, valuechanging2));
COMPONENT(CollisionHandler, FIELDS(rb, ball2_rb, finalVelocity1, finalVelocity2, mass1, mass2, initialVelocity1,
                                   initialVelocity2, PreCol1X, PreCol2X, collided));
COMPONENT(fpscntroll, FIELDS(fixedDeltaTime));

namespace {

float SliderValue(const Ref<Slider>& s) { return s ? s->Value() : 0; }
}  // namespace

// Direction is carried by flipX alone, so the width is never negative: −0.5 m/s gives a flipped
// arrow 0.25 wide. A non-zero velocity also switches a hidden arrow back on.
void GameManeger::SetArrow(SpriteRenderer& arrow, float v, float height) {
  arrow.flipX = v < 0;
  arrow.size = {std::fabs(v) * kArrowPerSpeed, height};
  arrow.SetEnabled(v != 0);
}

void GameManeger::ShowVelocities(float v1, float v2, bool after) {
  const char* one = after ? "v₁ = " : "u₁ = ";
  const char* two = after ? "v₂ = " : "u₂ = ";
  if (VelocitySlider_1text) VelocitySlider_1text->SetText(one + VelocityText(v1));
  if (VelocitySlider_2text) VelocitySlider_2text->SetText(two + VelocityText(v2));
}

void GameManeger::OnStart() {
  // The step length found at opening replaces the field's default. OnSlowMotion scales this value
  // and RestoreClock returns to it, so it must be read before either runs.
  startfixedTime = explore::Time::StepLength();
  Ref<GameManeger> self(this);
  // Wraps each callback so that it reaches the component through a Ref and does nothing once that
  // Ref gives null.
  auto on = [self](auto call) {
    return [self, call](auto... args) {
      if (GameManeger* g = self.Get()) call(*g, args...);
    };
  };
  if (slow_motion) Listen(slow_motion->onChange, on([](GameManeger& g, float s) { g.OnSlowMotion(s); }));
  struct Typed {
    Ref<InputField> field;
    Ref<Slider> slider;
    bool mass;
  };
  for (const Typed& t : {Typed{slider1_text, velocitySlider_1, false}, Typed{slider2_text, velocitySlider_2, false},
                         Typed{slider3_text, Mass_Slider_1, true}, Typed{slider4_text, Mass_Slider_2, true}}) {
    if (!t.field || !t.slider) continue;
    // Copied out of t because the callback outlives the loop's temporary list.
    Ref<InputField> field = t.field;
    Ref<Slider> slider = t.slider;
    bool mass = t.mass;
    Listen(t.field->onEndEdit, on([field, slider, mass](GameManeger& g, const std::string&) {
             if (field && slider) g.OnSubmitted(*field, *slider, mass);
           }));
  }
  if (Mass_Slider_1) Listen(Mass_Slider_1->onChange, on([](GameManeger& g, float m) { g.OnMass(1, m); }));
  if (Mass_Slider_2) Listen(Mass_Slider_2->onChange, on([](GameManeger& g, float m) { g.OnMass(2, m); }));
  if (velocitySlider_1) Listen(velocitySlider_1->onChange, on([](GameManeger& g, float) { g.valuechanging1(); }));
  if (velocitySlider_2) Listen(velocitySlider_2->onChange, on([](GameManeger& g, float) { g.valuechanging2(); }));
  if (restartButton) Listen(restartButton->onClick, on([](GameManeger& g) { g.RestoreClock(); }));

  // The scene opens laid out for the sliders' values.
  valuechanging1();
  valuechanging2();
  OnMass(1, SliderValue(Mass_Slider_1));
  OnMass(2, SliderValue(Mass_Slider_2));
  if (start && startsprite) start->SetSprite(startsprite);
  // Only the reading is written here; the clock is left alone until OnSlowMotion runs.
  if (slowMotionText)
    slowMotionText->SetText(PaceText(SlowMotionScale(SliderValue(slow_motion), minTimeScale, maxTimeScale)));
}

void GameManeger::OnStep() {
  // A ball that reaches an end post stops against it, rather than running off the rod.
  auto stop = [this](const Ref<Object>& ball, const Ref<SpriteRenderer>& arrow) {
    Rigidbody2D* body = ball ? ball->Get<Rigidbody2D>() : nullptr;
    if (!body) return false;
    // The ball is one unit wide at scale 1, so a 1 kg ball, scaled to 0.5, has a radius of 0.25.
    float radius = 0.5f * ball->LocalScale().x;
    PostStop at = StopAtPosts(ball->Position().x, body->Velocity().x, radius, leftPost, rightPost);
    if (!at.stopped) return false;
    explore::Vec3 p = ball->Position();
    ball->SetPosition({at.x, p.y, p.z});
    // With no velocity left, StopAtPosts reports no stop on the next step, so this branch runs
    // once per arrival.
    body->SetVelocity({0, 0});
    if (arrow) arrow->SetEnabled(false);
    return true;
  };
  // The card keeps each ball's velocity after the collision; it says too which ball the post has since stopped.
  bool one = stop(ball_1, ball1_arrow), two = stop(ball_2, ball2_arrow);
  // one and two are true only in the step a ball arrives, so the members remember earlier
  // arrivals. If ball 1 stops first and ball 2 later, the note changes from ball 1's text to the
  // one for both.
  if (postNote && (one || two)) {
    atPost1_ = atPost1_ || one;
    atPost2_ = atPost2_ || two;
    postNote->SetText(PostNote(atPost1_, atPost2_));
  }
}

void GameManeger::OnLateFrame() {
  // The arrows ride above their balls.
  auto ride = [this](const Ref<SpriteRenderer>& arrow, const Ref<Object>& ball) {
    if (arrow && ball) arrow->Owner().SetPosition(ball->Position() + explore::Vec3{0, arrowLift, 0});
  };
  ride(ball1_arrow, ball_1);
  ride(ball2_arrow, ball_2);
  // The mass labels stand under their balls, at one height; balls closer than a label's width push them apart.
  if (!ball_1 || !ball_2 || !massLabel1 || !massLabel2) return;
  auto* pin1 = massLabel1->Owner().Get<explore::kit::WorldPin>();
  auto* pin2 = massLabel2->Owner().Get<explore::kit::WorldPin>();
  if (!pin1 || !pin2) return;
  LabelOffsets at = MassLabelOffsets(ball_1->Position().x, ball_2->Position().x, massLabelSpan, leftPost, rightPost);
  // Only x is written, which leaves each label at the height its pin already has.
  pin1->offset.x = at.one;
  pin2->offset.x = at.two;
}

// Takes a slider value of 0.437 to 0.45, then writes that back to the slider, the field, the label
// and the arrow.
void GameManeger::valuechanging1() {
  if (!velocitySlider_1) return;
  float v = SnapVelocity(velocitySlider_1->Value());
  // A plain SetValue would raise onChange and enter this method again.
  velocitySlider_1->SetValueSilently(v);
  if (slider1_text) slider1_text->SetTextSilently(explore::FormatGeneral(v));
  // The other slider is snapped here too, because at opening this runs before valuechanging2 has
  // put it on the grid.
  ShowVelocities(v, SnapVelocity(SliderValue(velocitySlider_2)), false);
  if (ball1_arrow) SetArrow(*ball1_arrow, v, arrowHeight);
}

// Mirrors valuechanging1 with the balls swapped; a change to one belongs in both.
void GameManeger::valuechanging2() {
  if (!velocitySlider_2) return;
  float v = SnapVelocity(velocitySlider_2->Value());
  velocitySlider_2->SetValueSilently(v);
  if (slider2_text) slider2_text->SetTextSilently(explore::FormatGeneral(v));
  ShowVelocities(SnapVelocity(SliderValue(velocitySlider_1)), v, false);
  if (ball2_arrow) SetArrow(*ball2_arrow, v, arrowHeight);
}

// The body gets the mass rounded to two decimals, while the size follows the slider's own value:
// 5.5 kg gives a scale of 0.8. Any ball number other than 1 means ball 2.
void GameManeger::OnMass(int ball, float m) {
  Object* b = (ball == 1 ? ball_1 : ball_2).Get();
  if (!b) return;
  if (auto* body = b->Get<Rigidbody2D>()) body->mass = UsedMass(m);
  float s = BallScale(m);
  b->SetLocalScale({s, s, 1});
  // The field and the stage show the mass the collision will use.
  if (auto& field = ball == 1 ? slider3_text : slider4_text) field->SetTextSilently(MassText(m));
  if (auto& label = ball == 1 ? massLabel1 : massLabel2)
    label->SetText((ball == 1 ? "m₁ = " : "m₂ = ") + MassText(m) + " kg");
}

// Passes a typed number to the slider, whose onChange updates the rest of the lab, then rewrites
// the field from the slider. Text that is not a number therefore turns back into the current
// value, and 25 in a mass field becomes 10, the slider's end.
void GameManeger::OnSubmitted(InputField& field, Slider& slider, bool mass) {
  const std::string& text = field.Text();
  explore::Log::Info("input field value chagne");
  explore::Log::Info("val: " + text);
  // A locked field (after start) changes nothing.
  if (!field.IsInteractable()) return;
  // The slider has to be set before the field is rewritten, since its range and the velocity
  // snapping decide the final value: 1.437 comes back as 1.45.
  if (auto x = ParseTyped(text)) slider.SetValue(*x);
  field.SetTextSilently(mass ? MassText(slider.Value()) : explore::FormatGeneral(slider.Value()));
}

void GameManeger::startbutton() {
  // Once the balls run, the same button plays the lab again.
  if (isStart) {
    ResetAll();
    return;
  }
  float u1 = UsedMass(SliderValue(velocitySlider_1));  // on the 0.05 grid already; two decimals as the field shows
  float u2 = UsedMass(SliderValue(velocitySlider_2));
  auto body = [](const Ref<Object>& b) { return b ? b->Get<Rigidbody2D>() : nullptr; };
  if (auto* b1 = body(ball_1)) {
    b1->SetVelocity({u1, 0});
    b1->mass = UsedMass(SliderValue(Mass_Slider_1));
  }
  if (auto* b2 = body(ball_2)) {
    b2->SetVelocity({u2, 0});
    b2->mass = UsedMass(SliderValue(Mass_Slider_2));
  }
  // Being enabled makes the handler copy the slider values in OnEnable, so its sums start from the
  // same numbers the bodies have just received.
  if (ball_1)
    if (auto* handler = ball_1->Get<CollisionHandler>()) handler->SetEnabled(true);
  // Start locks what sets the masses and velocities: the sliders and their fields.
  // Start locks what sets the masses and velocities: the sliders and their fields, which fade to show it.
  for (auto& s : {velocitySlider_1, velocitySlider_2, Mass_Slider_1, Mass_Slider_2}) {
    if (!s) continue;
    // A slider moved during the run would change a body's mass through OnMass while the handler
    // still held the old one.
    s->SetInteractable(false);
    if (auto* group = s->Owner().Get<explore::CanvasGroup>()) group->alpha = lockedAlpha;
  }
  for (auto& f : {slider1_text, slider2_text, slider3_text, slider4_text})
    if (f) f->SetInteractable(false);
  if (startText) startText->SetText("Reset");
  // From here on a press takes the ResetAll branch above.
  isStart = true;
}

void GameManeger::Changesprite() {
  if (!start) return;
  // The flag flips before the picture is chosen, so the first call shows pause and the second
  // startsprite. It is separate from isStart, and the two agree only if both handlers run on each
  // press.
  buttonsprite = !buttonsprite;
  start->SetSprite(buttonsprite ? pause : startsprite);
}

void GameManeger::OnSlowMotion(float s) {
  // minTimeScale holds normal speed and maxTimeScale the slowest, hence this argument order. A
  // slider at 0.5 gives 1 + 0.5 × (0.3 − 1) = 0.65.
  float scale = SlowMotionScale(s, minTimeScale, maxTimeScale);
  explore::game_clock::SetSlowMotion(scale < 1, scale);
  // The step shrinks with the clock, so the number of physics steps per real second stays the
  // same: at 0.65 a step of 0.02 s becomes 0.013 s.
  explore::Time::SetStepLength(startfixedTime * scale);
  if (slowMotionText) slowMotionText->SetText(PaceText(scale));
}

// Scale and step length go back together, because both are engine-wide and would otherwise carry
// over into the restarted lab.
void GameManeger::RestoreClock() {
  explore::game_clock::SetSlowMotion(false);
  explore::Time::SetStepLength(startfixedTime);
}

void GameManeger::ResetAll() {
  explore::navigation::Restart();
  // This path does not go through restartButton, whose listener would restore the clock.
  RestoreClock();
}

// Takes a snapshot of the sliders, rounded just as startbutton rounds them, so the formula works
// from the starting values whatever the bodies do later. Without a GameManeger the fields keep
// what they had.
void CollisionHandler::OnEnable() {
  GameManeger* g = GameManeger::Instance();
  if (!g) return;
  if (g->ball_2) ball2_rb = Ref<Rigidbody2D>(g->ball_2->Get<Rigidbody2D>());
  // The masses and velocities the balls were given at the start: those the fields show.
  mass1 = UsedMass(SliderValue(g->Mass_Slider_1));
  mass2 = UsedMass(SliderValue(g->Mass_Slider_2));
  initialVelocity1 = {UsedMass(SliderValue(g->velocitySlider_1)), 0};
  initialVelocity2 = {UsedMass(SliderValue(g->velocitySlider_2)), 0};
  explore::Log::Info("script enable");
  explore::Log::Info("mass1 " + explore::FormatGeneral(mass1) + " mass2 " + explore::FormatGeneral(mass2));
}

void CollisionHandler::OnStart() { rb = Ref<Rigidbody2D>(Owner().Get<Rigidbody2D>()); }

// Works from the snapshot rather than the current velocities, so each step gives the same result:
// 1 kg at 2 m/s against 5 kg at −1 m/s gives −3 and 0.
void CollisionHandler::OnStep() {
  Velocities v = FinalVelocities(mass1, mass2, initialVelocity1.x, initialVelocity2.x);
  finalVelocity1 = {v.v1, 0};
  finalVelocity2 = {v.v2, 0};
}

void CollisionHandler::OnContactBegin(const explore::ContactEvent&) {
  GameManeger* g = GameManeger::Instance();
  // Contacts count only while the handler is enabled, and only the first one is acted on.
  if (!Enabled() || collided || !g) return;
  collided = true;  // one collision: the balls part and never meet again
  // Called directly so the result is ready even if contact comes before the handler's first step.
  OnStep();
  // rb is filled in OnStart; until then the body is looked up on the owner.
  if (Rigidbody2D* b1 = rb ? rb.Get() : Owner().Get<Rigidbody2D>()) b1->SetVelocity(finalVelocity1);
  if (ball2_rb) ball2_rb->SetVelocity(finalVelocity2);
  PreCol1X = Owner().LocalPosition().x;
  if (g->ball_2) PreCol2X = g->ball_2->LocalPosition().x;
  if (g->collisionAudioSource) g->collisionAudioSource->PlayOneShot(g->collisionAudio);
  g->ShowVelocities(finalVelocity1.x, finalVelocity2.x, true);
  explore::Log::Info("FV: " + explore::FormatGeneral(finalVelocity1.x));
}

void CollisionHandler::OnContactEnd(const explore::ContactEvent&) {
  GameManeger* g = GameManeger::Instance();
  if (!Enabled() || !g) return;
  // Each arrow shows its own ball's new velocity: half its speed long, pointing the way the ball now moves.
  if (g->ball1_arrow) GameManeger::SetArrow(*g->ball1_arrow, finalVelocity1.x, g->arrowHeight);
  if (g->ball2_arrow) GameManeger::SetArrow(*g->ball2_arrow, finalVelocity2.x, g->arrowHeight);
}

void fpscntroll::OnStart() {
  explore::game_clock::Pause();
  explore::Time::SetTargetFrameRate(kFrameRate);
  // At a cap of 60 this is 0.02 / 60 = 1/3000 s, so the cap must be set first.
  fixedDeltaTime = 0.02f / static_cast<float>(explore::Time::TargetFrameRate());
}

// Written again on every step, so a step length set elsewhere, as OnSlowMotion does, lasts only
// until the next one.
void fpscntroll::OnStep() { explore::Time::SetStepLength(fixedDeltaTime); }

}  // namespace ElasticCollision
