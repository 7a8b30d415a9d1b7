// A pupil's play-through: the protractor set on the point of incidence, the laser turned by its grip, the media
// chosen from the lists, and the beams' angles read off the screen where they cross a circle round the point of
// incidence, against Snell's law and the critical angle worked out by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/total_internal_reflection/controls.h"
#include "simulations/physics/total_internal_reflection/light_model.h"
#include "simulations/physics/total_internal_reflection/wave_fronts.h"
#include "tools/play/player.h"

namespace {

using explore::Player;
using explore::Vec2;
using explore::Vec3;
using ::testing::Contains;
using ::testing::Not;
namespace tir = TotalInternalReflection;

// Textbook figures, from n1 sin θ1 = n2 sin θ2 and sin C = n2 / n1.
constexpr float kAirToGlassAt30 = 19.47f;  // sin θ2 = 0.5 / 1.5
constexpr float kAirToGlassAt45 = 28.13f;  // sin θ2 = 0.7071 / 1.5
constexpr float kGlassToAirAt30 = 48.59f;  // sin θ2 = 1.5 × 0.5
constexpr float kGlassToAirAt40 = 74.62f;  // sin θ2 = 1.5 × 0.6428
constexpr float kGlassCritical = 41.81f;   // sin C = 1 / 1.5
// The grip turns the laser 2° for every 10 pixels that the finger moves up or down.
constexpr float kPixelsPerDegree = 5;

// A world point's place on the screen, in pixels from the top left as the player takes them.
Vec2 OnScreen(Player& p, Vec3 world) {
  Vec3 s = explore::Camera::Main()->WorldToScreen(world);
  return {s.x, p.Height() - s.y};
}

tir::TotalInternalReflection& Light() { return *tir::TotalInternalReflection::Instance(); }
float HolderAngle(Player& p) { return p.GetWorld().Find("Laser holder")->LocalEuler().z; }

// Turns the laser by dragging its grip up (towards the normal) or down (towards the boundary) by this many degrees.
void TurnLaser(Player& p, float degrees) {
  Vec3 grip = p.GetWorld().Find("Laser holder/Laser/Handle")->Position();
  p.Drag(p.TargetAt(grip), p.TargetAt(grip, {0, degrees * kPixelsPerDegree}));
}

// Picks an entry of a medium's list as a finger does: the field, then the entry.
void Choose(Player& p, const std::string& list, const std::string& entry) {
  p.Tap(list + "/Field");
  p.Tap(list + "/Field/Options/" + entry);
}

// The angle from the normal at which a beam crosses a circle round the point of incidence, read off a shot of the
// screen: below the boundary from the downward normal, above it from the upward one; none when no beam crosses.
std::optional<float> BeamAngle(Player& p, bool below) {
  // A file of this test's own: the tests run side by side.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  auto shot =
      std::filesystem::temp_directory_path() / (std::string("total_internal_reflection_") + test->name() + ".png");
  p.Shot(shot);
  auto picture = explore::LoadImageFile(shot.string());
  if (!picture) return std::nullopt;
  float scale = picture->width / static_cast<float>(p.Width());
  Vec2 centre = OnScreen(p, {0, 0, 0});
  // Beyond the stretch of the incident beam that runs on past the boundary.
  float radius = (OnScreen(p, {0.55f, 0, 0}).x - centre.x);
  // Above the boundary only the right-hand side, where the reflected beam leaves; the incident beam comes in on the
  // left. The beam's middle: the mean of the angles where it is at its reddest.
  std::vector<std::pair<float, float>> red;  // angle, redness
  float best = 0;
  for (float a = below ? -88.0f : 0.5f; a <= 88; a += 0.05f) {
    float r = a * explore::kDegToRad;
    Vec2 at = centre + Vec2{std::sin(r), below ? std::cos(r) : -std::cos(r)} * radius;
    const uint8_t* px = picture->Pixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
    float redness = px[0] - (px[1] + px[2]) / 2.0f;
    red.emplace_back(a, redness);
    best = std::max(best, redness);
  }
  if (best <= 90) return std::nullopt;
  float sum = 0;
  int n = 0;
  for (auto [a, redness] : red)
    if (redness >= best - 8) sum += a, ++n;
  return sum / n;
}

// The reflected beam's angle from the upward normal, from where its end marker stands.
float ReflectedAngle(Player& p) {
  Vec3 end = p.GetWorld().Find("Reflection end")->Position();
  return std::atan2(end.x, end.y) * explore::kRadToDeg;
}

TEST(TotalInternalReflection, TheBeamsBendBySnellsLawUpToTheCriticalAngle) {
  Player pupil("TotalInternalReflection");
  pupil.Checkpoint("start");
  for (const char* text : {"1.00", "1.50", "Air", "Glass", "Medium 1", "Medium 2", "Protractor"})
    EXPECT_THAT(pupil.Texts(), Contains(text));
  EXPECT_FLOAT_EQ(HolderAngle(pupil), 120);  // 30° from the normal

  // The protractor, dropped a little off the point of incidence, goes exactly onto it at the first drop.
  pupil.Drag("Protractor tool", pupil.TargetAt({0.1f, -0.1f, 0}));
  auto* item = pupil.GetWorld().Find("Protractor tool")->Get<tir::DragAndDropUIItem>();
  ASSERT_TRUE(item->currentObject);
  EXPECT_EQ(item->currentObject->Position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(item->currentObject->Get<tir::DragAndDrop>()->isUp);
  pupil.Checkpoint("protractor on the point of incidence");

  // Air to glass at 30°: reflected at 30° (a few per cent of the light, drawn as bright as that on the screen,
  // 0.0457^(1/2.2)), refracted towards the normal.
  EXPECT_NEAR(ReflectedAngle(pupil), 30, 0.01f);
  EXPECT_NEAR(Light().reflectionSpriteRenderer->color.a, 0.246f, 0.002f);
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), kAirToGlassAt30, 0.5f);

  TurnLaser(pupil, 15);
  EXPECT_NEAR(HolderAngle(pupil), 135, 0.01f);
  EXPECT_NEAR(ReflectedAngle(pupil), 45, 0.01f);
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), kAirToGlassAt45, 0.5f);
  pupil.Checkpoint("air to glass at 45 degrees");

  // Glass to air at 45°, past the critical angle: all the light is reflected, at full brightness.
  Choose(pupil, "n1 list", "Glass");
  Choose(pupil, "n2 list", "Air");
  EXPECT_FLOAT_EQ(Light().n1, 1.5f);
  EXPECT_FLOAT_EQ(Light().n2, 1.0f);
  EXPECT_FALSE(BeamAngle(pupil, true)) << "no refracted beam beyond the critical angle";
  EXPECT_NEAR(BeamAngle(pupil, false).value_or(-1), 45, 0.5f);
  EXPECT_FLOAT_EQ(Light().reflectionSpriteRenderer->color.a, 1);
  pupil.Checkpoint("total internal reflection");

  // Below it the light gets out, bent away from the normal.
  TurnLaser(pupil, -15);
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), kGlassToAirAt30, 0.5f);
  TurnLaser(pupil, 10);
  EXPECT_NEAR(HolderAngle(pupil), 90 + 40, 0.01f);
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), kGlassToAirAt40, 0.6f);
  pupil.Checkpoint("glass to air just short of the critical angle");
  // One degree either side of 41.81°.
  TurnLaser(pupil, kGlassCritical - 40 - 0.81f);
  EXPECT_TRUE(Light().refractionSpriteRenderer->Enabled()) << "41°";
  TurnLaser(pupil, 1);
  EXPECT_FALSE(Light().refractionSpriteRenderer->Enabled()) << "42°";
  EXPECT_FALSE(BeamAngle(pupil, true));
}

explore::Toggle& ToggleOf(Player& p, const std::string& name) {
  return *p.GetWorld().Find(name)->Get<explore::Toggle>();
}
bool Shown(Player& p, const std::string& name) {
  explore::Object* o = p.GetWorld().Find("Stage")->Find(name);
  return o && o->Active();
}
std::string NameOnStage(Player& p, int medium) {
  return p.GetWorld()
      .Find("Media names/Stage area/Medium " + std::to_string(medium) + "/Name")
      ->Get<explore::Label>()
      ->Text();
}

TEST(TotalInternalReflection, TheLaserSwitchTheBeamTogglesAndTheViewsAgree) {
  Player pupil("TotalInternalReflection");
  // The switch darkens the laser and takes its beams with it; their toggles wait for the laser.
  pupil.Tap(pupil.TargetAt(pupil.GetWorld().Find("Laser holder/Laser/Switch")->Position()));
  EXPECT_FALSE(Light().laserSpriteRenderer->Enabled());
  EXPECT_FALSE(Shown(pupil, "Reflected beam"));
  EXPECT_FALSE(Shown(pupil, "Refracted beam"));
  EXPECT_FALSE(ToggleOf(pupil, "Refracted ray").IsOn());
  EXPECT_FALSE(ToggleOf(pupil, "Refracted ray").IsInteractable());
  EXPECT_LT(pupil.GetWorld().Find("Refracted ray")->Get<explore::CanvasGroup>()->alpha, 1) << "and looks it";
  EXPECT_FALSE(BeamAngle(pupil, true)) << "no light below the boundary with the laser off";
  pupil.Checkpoint("laser off");
  // Going to the wave view and back to the ray view brings no refracted beam while the laser is off.
  pupil.Tap("View/Wave");
  EXPECT_TRUE(Light().isWave);
  EXPECT_FALSE(Shown(pupil, "Wave band"));
  EXPECT_FALSE(pupil.GetWorld().Find("Incident beam/Band")->Get<explore::MeshRenderer>()->Enabled())
      << "no incident band with the laser off";
  pupil.Tap("View/Ray");
  EXPECT_FALSE(Light().isWave);
  EXPECT_FALSE(Shown(pupil, "Refracted beam"));
  EXPECT_FALSE(BeamAngle(pupil, true));

  pupil.Tap(pupil.TargetAt(pupil.GetWorld().Find("Laser holder/Laser/Switch")->Position()));
  EXPECT_TRUE(Light().laserSpriteRenderer->Enabled());
  // A press on the switch that slides away, as a finger set to turn the laser does, turns the laser and leaves
  // the light on.
  Vec3 onSwitch = pupil.GetWorld().Find("Laser holder/Laser/Switch")->Position();
  pupil.Press(pupil.TargetAt(onSwitch));
  pupil.Move(pupil.TargetAt(onSwitch, {0, 8 * kPixelsPerDegree}));
  pupil.Release();
  EXPECT_TRUE(Light().laserSpriteRenderer->Enabled()) << "a slide is no tap";
  EXPECT_NEAR(HolderAngle(pupil), 128, 0.5f) << "it turns the laser";
  TurnLaser(pupil, -8);
  EXPECT_TRUE(Shown(pupil, "Refracted beam"));
  EXPECT_TRUE(ToggleOf(pupil, "Refracted ray").IsInteractable());
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), kAirToGlassAt30, 0.5f);

  // The refracted ray switched off stays off through a change of view.
  pupil.Tap("Refracted ray");
  pupil.Tap("View/Wave");
  pupil.Tap("View/Ray");
  EXPECT_FALSE(Shown(pupil, "Refracted beam"));
  pupil.Tap("Refracted ray");
  EXPECT_TRUE(Shown(pupil, "Refracted beam"));

  // Tapping the view that is on keeps it.
  pupil.Tap("View/Ray");
  EXPECT_TRUE(ToggleOf(pupil, "View/Ray").IsOn());
  EXPECT_FALSE(ToggleOf(pupil, "View/Wave").IsOn());

  // The normal hides and shows with its toggle.
  pupil.Tap("Normal toggle");
  EXPECT_FALSE(Shown(pupil, "Normal"));
  pupil.Tap("Normal toggle");
  EXPECT_TRUE(Shown(pupil, "Normal"));

  // The wave view draws the refracted light as a band between the two edge rays, and stops the laser at 166°.
  pupil.Tap("View/Wave");
  auto* band = pupil.GetWorld().Find("Wave band")->Get<explore::MeshRenderer>();
  ASSERT_TRUE(band->mesh);
  for (int corner : {0, 2}) EXPECT_NEAR(band->mesh->positions[corner].y, 0, 1e-4f) << "on the boundary";
  for (int corner : {1, 3}) EXPECT_LT(band->mesh->positions[corner].y, -1) << "at the far edge";
  // The incident and reflected bands end and start on the boundary too, where the edge rays meet it: no light
  // seems to cross it, even under total internal reflection.
  auto lowest = [&](const std::string& path) {
    explore::Object& o = *pupil.GetWorld().Find(path);
    auto* mesh = o.Get<explore::MeshRenderer>();
    EXPECT_TRUE(mesh && mesh->mesh && mesh->Enabled()) << path;
    float least = 1e9f;
    if (mesh && mesh->mesh)
      for (Vec3 v : mesh->mesh->positions) least = std::min(least, o.LocalToWorld().TransformPoint(v).y);
    return least;
  };
  for (bool total : {false, true}) {
    if (total) Choose(pupil, "n1 list", "Glass"), Choose(pupil, "n2 list", "Air"), TurnLaser(pupil, 15);
    SCOPED_TRACE(total ? "glass to air at 45°" : "air to glass at 30°");
    EXPECT_NEAR(lowest("Incident beam/Band"), 0, 1e-3f);
    EXPECT_NEAR(lowest("Reflected beam/Band"), 0, 1e-3f);
  }
  EXPECT_EQ(Light().laserSpriteRenderer->color.a, 0) << "the band stands in for the ray's picture";
  pupil.Checkpoint("total internal reflection, wave view");
  Choose(pupil, "n1 list", "Air");
  Choose(pupil, "n2 list", "Glass");
  TurnLaser(pupil, -15);
  pupil.Checkpoint("wave view");
  // Its crests: a wavelength apart in air, closer by the index in glass, as the light keeps its frequency.
  std::vector<Vec3> above, below;
  for (auto& o : pupil.GetWorld().Find("Wave fronts")->Children()) {
    if (!o->Active()) continue;
    Vec3 c = o->Position();
    // Whole crests only: those cut by the boundary stand off their beam's middle line.
    if (o->LocalScale().x < 0.15f) continue;
    if (c.y > 0.08f && c.x < 0) above.push_back(c);  // the incident beam's
    if (c.y < -0.08f) below.push_back(c);            // the refracted band's
  }
  auto spacing = [](const std::vector<Vec3>& crests) {
    float least = 1e9f;
    for (size_t i = 0; i < crests.size(); ++i)
      for (size_t j = i + 1; j < crests.size(); ++j) least = std::min(least, explore::Distance(crests[i], crests[j]));
    return least;
  };
  ASSERT_GE(above.size(), 3u);
  ASSERT_GE(below.size(), 3u);
  float lambda = pupil.GetWorld().Find("Wave fronts")->Get<tir::WaveFronts>()->wavelength;
  EXPECT_NEAR(spacing(above), lambda, 0.003f) << "λ in air";
  EXPECT_NEAR(spacing(below), lambda / 1.5f, 0.003f) << "λ / n in glass";
  TurnLaser(pupil, 50);
  EXPECT_FLOAT_EQ(HolderAngle(pupil), 166);
  EXPECT_FALSE(Light().isDragging);
  pupil.Tap("View/Ray");
  TurnLaser(pupil, 20);
  EXPECT_FLOAT_EQ(HolderAngle(pupil), 180) << "the ray view goes on to grazing";
  TurnLaser(pupil, -120);
  EXPECT_FLOAT_EQ(HolderAngle(pupil), 90) << "and no further than straight down";
  pupil.Checkpoint("straight down");
}

TEST(TotalInternalReflection, EachMediumIsChosenByListOrSliderAndNamedOnlyWhenItIsThatMaterial) {
  Player pupil("TotalInternalReflection");
  EXPECT_EQ(NameOnStage(pupil, 1), "Air");
  EXPECT_EQ(NameOnStage(pupil, 2), "Glass");
  Choose(pupil, "n2 list", "Water");
  EXPECT_FLOAT_EQ(Light().n2, 1.33f);
  EXPECT_EQ(NameOnStage(pupil, 2), "Water");
  EXPECT_THAT(pupil.Texts(), Contains("1.33"));
  // Air to water at 30°, on the screen: sin θ2 = 0.5 / 1.33.
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), 22.08f, 0.5f);

  // A slid index is a custom medium: 1.25 is no air, and has no name.
  pupil.Slide("n2", 1.25f);
  EXPECT_NEAR(Light().n2, 1.25f, 0.006f);
  EXPECT_EQ(NameOnStage(pupil, 2), "");
  EXPECT_THAT(pupil.Texts(), Contains("Custom"));
  pupil.Checkpoint("custom medium");
  // The step buttons move it by a hundredth.
  float before = Light().n2;
  pupil.Tap("n2 row/More");
  EXPECT_NEAR(Light().n2, before + 0.01f, 1e-4f);
  pupil.Tap("n2 row/Less");
  pupil.Tap("n2 row/Less");
  EXPECT_NEAR(Light().n2, before - 0.01f, 1e-4f);

  // Only air itself is called air.
  Choose(pupil, "n1 list", "Air");
  pupil.Tap("n1 row/More");
  EXPECT_FLOAT_EQ(Light().n1, 1.01f);
  EXPECT_EQ(NameOnStage(pupil, 1), "");
  pupil.Tap("n1 row/Less");
  EXPECT_EQ(NameOnStage(pupil, 1), "Air");
  EXPECT_EQ(pupil.GetWorld().Find("n1 list/Field")->Get<explore::Dropdown>()->Value(), 0) << "and the list says so too";
  // Between the materials a medium has no name: 1.45 is no water.
  pupil.Slide("n2", 1.45f);
  EXPECT_EQ(NameOnStage(pupil, 2), "");

  // Dense glass and the custom entry both stand for 1.6.
  Choose(pupil, "n2 list", "Dense glass");
  EXPECT_FLOAT_EQ(Light().n2, 1.6f);
  EXPECT_THAT(pupil.Texts(), Contains("Dense glass"));
  Choose(pupil, "n2 list", "Air");
  Choose(pupil, "n2 list", "Custom");
  EXPECT_FLOAT_EQ(Light().n2, 1.6f);

  // Equal indices: no reflection, and the light goes straight on at full brightness.
  Choose(pupil, "n2 list", "Air");
  pupil.Checkpoint("equal indices");
  EXPECT_FALSE(Light().reflectionSpriteRenderer->Enabled());
  EXPECT_NEAR(BeamAngle(pupil, true).value_or(-1), 30, 0.5f);
  EXPECT_FLOAT_EQ(Light().refractionSpriteRenderer->color.a, 1);
}

TEST(TotalInternalReflection, TheProtractorComesFromItsTrayOneAtATimeAndGoesBack) {
  Player pupil("TotalInternalReflection");
  auto* item = pupil.GetWorld().Find("Protractor tool")->Get<tir::DragAndDropUIItem>();
  auto copies = [&] {
    int n = 0;
    for (auto& o : pupil.GetWorld().Find("Stage")->Children()) n += o->Name() == "Protractor" && o->Active();
    return n;
  };
  // Dropped 0.2 right of the point of incidence, it stays where it is dropped.
  pupil.Drag("Protractor tool", pupil.TargetAt({0.2f, 0, 0}));
  ASSERT_TRUE(item->currentObject);
  EXPECT_NEAR(item->currentObject->Position().x, 0.2f, 0.02f);
  EXPECT_EQ(copies(), 1);
  EXPECT_FALSE(item->Owner().Get<explore::Image>()->Enabled()) << "the tray is empty";
  // A second press on the tray while the protractor is out gives no second one.
  Vec3 tray = pupil.GetWorld().Find("Tray")->Position();
  pupil.Tap(pupil.TargetAt(tray));
  EXPECT_EQ(copies(), 1);

  // Dragged on the stage it snaps onto the point of incidence when near it.
  pupil.Drag(pupil.TargetAt({0.3f, 0.1f, 0}), pupil.TargetAt({0.6f, 0.2f, 0}));
  ASSERT_TRUE(item->currentObject);
  EXPECT_NEAR(item->currentObject->Position().x, 0.5f, 0.02f);
  pupil.Drag(pupil.TargetAt({0.6f, 0.3f, 0}), pupil.TargetAt({0.15f, 0.24f, 0}));
  ASSERT_TRUE(item->currentObject);
  EXPECT_EQ(item->currentObject->Position(), (Vec3{0, 0, 0}));

  // Dropped on its tray it goes back, and can be taken out again.
  Vec3 trayAt = pupil.GetWorld().Find("Tray")->Position();
  pupil.Drag(pupil.TargetAt({0.3f, -0.3f, 0}), pupil.TargetAt(Vec3{0.3f, -0.3f, 0} + trayAt));
  pupil.Wait(0.1f);
  EXPECT_EQ(copies(), 0);
  EXPECT_FALSE(item->isCreated);
  EXPECT_TRUE(item->Owner().Get<explore::Image>()->Enabled());
  pupil.Drag("Protractor tool", pupil.TargetAt({0, 0, 0}));
  EXPECT_EQ(copies(), 1);
  // Straight back from the tray onto it: returned at once.
  pupil.Drag(pupil.TargetAt({0.1f, 0.2f, 0}), pupil.TargetAt(Vec3{0.1f, 0.2f, 0} + trayAt));
  pupil.Wait(0.1f);
  EXPECT_EQ(copies(), 0);
  pupil.Drag("Protractor tool", pupil.TargetAt(tray, {6, 6}));
  pupil.Wait(0.1f);
  EXPECT_EQ(copies(), 0) << "dropped straight back on its tray";
  EXPECT_FALSE(item->isCreated);
}

// At 4:3 and at 20:9 as at 16:9 the protractor, drawn from its tray and dropped near the point of incidence, stands
// exactly on it, where the normal meets the boundary.
TEST(TotalInternalReflection, TheProtractorSnapsOntoThePointOfIncidenceOnEveryScreen) {
  for (auto [w, h] : {std::pair{960, 720}, {1600, 720}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    Player pupil("TotalInternalReflection");
    pupil.SetScreenSize(w, h);
    pupil.Frames(2);
    pupil.Drag("Protractor tool", pupil.TargetAt({-0.12f, 0.1f, 0}));
    auto* item = pupil.GetWorld().Find("Protractor tool")->Get<tir::DragAndDropUIItem>();
    ASSERT_TRUE(item->currentObject);
    EXPECT_EQ(item->currentObject->Position(), (Vec3{0, 0, 0}));
    Vec2 centre = OnScreen(pupil, item->currentObject->Position());
    Vec2 incidence = OnScreen(pupil, pupil.GetWorld().Find("Point of incidence")->Position());
    EXPECT_EQ(centre, incidence);
    pupil.Checkpoint("protractor placed");
    // The wave band runs on past the stage's lower edge on this shape too.
    pupil.Tap("View/Wave");
    auto* band = pupil.GetWorld().Find("Wave band")->Get<explore::MeshRenderer>();
    ASSERT_TRUE(band->mesh);
    float lowest = 0;
    for (Vec3 corner : band->mesh->positions) lowest = std::min(lowest, corner.y);
    EXPECT_GT(OnScreen(pupil, {0, lowest, 0}).y, pupil.Height()) << "below the bottom of the screen";
  }
}

// The lab redraws at up to 200 frames a second; the next scene is back at the engine's 60.
TEST(TotalInternalReflection, ItsFrameRateCapEndsWithTheLab) {
  Player pupil("TotalInternalReflection");
  EXPECT_EQ(explore::Time::TargetFrameRate(), 200);
  pupil.Tap("Leave");
  pupil.Wait(2);
  EXPECT_EQ(tir::TotalInternalReflection::Instance(), nullptr);
  EXPECT_EQ(explore::Time::TargetFrameRate(), 60);
}

}  // namespace
