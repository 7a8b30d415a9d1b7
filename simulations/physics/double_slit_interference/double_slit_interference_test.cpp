// A pupil's play-through: the three sliders set by pointer, the fringes read off the results view's screen against
// its millimetre scale and compared with Δy = λL/d worked out by hand, and the bench checked as it moves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/physics/double_slit_interference/game_controller.h"
#include "tools/play/player.h"

namespace DoubleSlit {
namespace {

using explore::Player;
using explore::Vec3;
using ::testing::Contains;

// Worked by hand: Δy = λL/d, with the sliders' steps that set λ, L and d.
struct ByHand {
  int wavelength, distance, separation;
  const char* nm;
  const char* metres;
  const char* millimetres;
  float spacingMm;
  const char* reading;
};
constexpr ByHand kReadings[] = {
    {0, 0, 0, "390 nm", "1.0 m", "0.2 mm", 1.95f, "Δy = 1.95 mm"},   // 390 × 10⁻⁹ × 1.0 / 0.2 × 10⁻³
    {11, 0, 3, "500 nm", "1.0 m", "0.5 mm", 1.00f, "Δy = 1.00 mm"},  // the textbook's 500 nm, 0.5 mm, 1 m
    {21, 1, 1, "600 nm", "1.2 m", "0.3 mm", 2.40f, "Δy = 2.40 mm"},
    {31, 5, 0, "700 nm", "2.0 m", "0.2 mm", 7.00f, "Δy = 7.00 mm"},
    {21, 5, 4, "600 nm", "2.0 m", "0.6 mm", 2.00f, "Δy = 2.00 mm"},
};
constexpr float kScreenMm = 24;       // the stretch of screen shown, centred on the pattern
constexpr float kStripHalf = 6;       // world units: the results view's screen is 12 across
constexpr float kGraphUnitMm = 0.5f;  // the graph line's own units along the screen

explore::Object& Find(Player& p, const std::string& path) { return *p.GetWorld().Find(path); }
explore::MeshRenderer& Renderer(Player& p, const char* path) { return *Find(p, path).Get<explore::MeshRenderer>(); }

void SetSteps(Player& p, const ByHand& r) {
  p.Slide("Wavelength", static_cast<float>(r.wavelength));
  p.Slide("Screen distance", static_cast<float>(r.distance));
  p.Slide("Slit separation", static_cast<float>(r.separation));
  p.Frames(2);
}

// The bright fringes' centres along the results view's screen, in millimetres from its middle, read off a picture.
std::vector<float> BrightFringesMm(Player& p) {
  auto file = std::filesystem::temp_directory_path() / "double_slit_results.png";
  p.Shot(file);
  auto picture = explore::LoadImageFile(file.string());
  EXPECT_TRUE(picture);
  if (!picture) return {};
  float scale = picture->width / static_cast<float>(p.Width());
  explore::Camera* camera = explore::Camera::Main();
  Vec3 centre = Find(p, "Results/Graph screen").Position();
  Vec3 left = camera->WorldToScreen(centre + Vec3{-kStripHalf, 0, 0});
  Vec3 right = camera->WorldToScreen(centre + Vec3{kStripHalf, 0, 0});
  int row = static_cast<int>((p.Height() - left.y) * scale);
  float pxPerMm = (right.x - left.x) * scale / kScreenMm;
  std::vector<float> brightness;
  int from = static_cast<int>(left.x * scale) + 2, to = static_cast<int>(right.x * scale) - 2;
  for (int x = from; x <= to; ++x) {
    const uint8_t* px = picture->Pixel(x, row);
    brightness.push_back(static_cast<float>(px[0] + px[1] + px[2]));
  }
  float top = *std::max_element(brightness.begin(), brightness.end());
  // A fringe's centre: the middle of a run brighter than 90 % of the brightest.
  std::vector<float> centres;
  int runStart = -1;
  for (int i = 0; i <= static_cast<int>(brightness.size()); ++i) {
    bool bright = i < static_cast<int>(brightness.size()) && brightness[i] > 0.9f * top;
    if (bright && runStart < 0) runStart = i;
    if (!bright && runStart >= 0) {
      if (runStart > 0 && i < static_cast<int>(brightness.size()))  // whole fringes only
        centres.push_back(((runStart + i - 1) / 2.0f + from - (left.x + right.x) / 2 * scale) / pxPerMm);
      runStart = -1;
    }
  }
  return centres;
}

// Which view button reads as chosen: the filled look, its name in white; the other pale, its name muted.
void ExpectChosen(Player& p, const std::string& chosen, const std::string& other) {
  auto look = [&](const std::string& button) {
    return Find(p, "Views/" + button + "/Mark").Get<explore::Image>()->sprite;
  };
  auto* controller = GameController::Instance();
  EXPECT_EQ(look(chosen), controller->ButtonOnIcon) << chosen;
  EXPECT_EQ(look(other), controller->ButtonOffIcon) << other;
  EXPECT_EQ(Find(p, "Views/" + chosen + "/Text").Get<explore::Label>()->color, explore::Color::White());
  EXPECT_NE(Find(p, "Views/" + other + "/Text").Get<explore::Label>()->color, explore::Color::White());
}

TEST(DoubleSlitInterference, TheFringesLieLambdaLOverDApartOnTheScreen) {
  Player pupil("DoubleSlitInterference");
  pupil.Wait(0.5f);
  pupil.Checkpoint("start");
  for (const char* text : {"390 nm", "1.0 m", "0.2 mm", "Δy = 1.95 mm", "Light source", "Double slit", "Screen"})
    EXPECT_THAT(pupil.Texts(), Contains(text));
  pupil.Tap("Help");
  pupil.Wait(0.5f);
  pupil.Checkpoint("help");
  pupil.Tap("Got it");

  for (const ByHand& r : kReadings) {
    SCOPED_TRACE(r.reading);
    pupil.Tap("Experiment");
    ExpectChosen(pupil, "Experiment", "Results");
    SetSteps(pupil, r);
    for (const char* text : {r.nm, r.metres, r.millimetres, r.reading}) EXPECT_THAT(pupil.Texts(), Contains(text));
    if (r.wavelength == 21 && r.distance == 1) pupil.Checkpoint("bench");

    // The screen's fringes: as many across its 24 mm as Δy goes into it, a bright one at its middle.
    auto& screen = Renderer(pupil, "Bench/Screen stand/Screen");
    EXPECT_NEAR(screen.tiling.x, kScreenMm / r.spacingMm, 1e-3f);
    float middle = 0.5f * screen.tiling.x + screen.offset.x;
    EXPECT_NEAR(middle - std::floor(middle), 0.5f, 1e-4f) << "a bright fringe at the screen's centre";

    pupil.Tap("Results");
    pupil.Frames(2);
    ExpectChosen(pupil, "Results", "Experiment");
    if (r.wavelength == 21 && r.distance == 1) pupil.Checkpoint("results");
    std::vector<float> fringes = BrightFringesMm(pupil);
    ASSERT_GE(fringes.size(), 3u);
    bool central = false;
    for (size_t i = 0; i < fringes.size(); ++i) {
      if (std::fabs(fringes[i]) < 0.15f * r.spacingMm) central = true;
      if (i > 0) {
        EXPECT_NEAR(fringes[i] - fringes[i - 1], r.spacingMm, 0.08f * r.spacingMm + 0.1f);
      }
    }
    EXPECT_TRUE(central) << "the middle of the screen is bright";
    EXPECT_THAT(pupil.Texts(), Contains(r.reading));

    // The graph's crests stand on the bright fringes: every crest of its line lies a whole number of spacings from
    // the screen's middle, and its troughs meet the zero line.
    auto& line = *Find(pupil, "Results/Graph/Line").Get<explore::LineRenderer>();
    explore::Object& graph = Find(pupil, "Results/Graph");
    float worldPerMm = 2 * kStripHalf / kScreenMm;
    int crests = 0;
    for (size_t i = 1; i + 1 < line.points.size(); ++i) {
      if (line.points[i].y >= line.points[i - 1].y && line.points[i].y > line.points[i + 1].y &&
          line.points[i].y > 1.99f) {
        float mm =
            (graph.LocalToWorld().TransformPoint(line.points[i]).x - Find(pupil, "Results/Graph screen").Position().x) /
            worldPerMm;
        float spacings = mm / r.spacingMm;
        EXPECT_NEAR(spacings, std::round(spacings), 0.03f) << "a crest at " << mm << " mm";
        ++crests;
      }
    }
    EXPECT_GE(crests, 2);
    // The graph runs over the whole strip, from edge to edge of the 24 mm shown.
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.front().x * kGraphUnitMm, -kScreenMm / 2, 1e-3f);
    EXPECT_NEAR(line.points.back().x * kGraphUnitMm, kScreenMm / 2, 1e-3f);
    // The bracket over the graph marks one spacing on the screen's scale.
    auto& bracket = *Find(pupil, "Results/Bracket").Get<explore::LineRenderer>();
    ASSERT_EQ(bracket.points.size(), 4u);
    EXPECT_NEAR((bracket.points[2].x - bracket.points[1].x) / worldPerMm, r.spacingMm, 1e-4f);
    EXPECT_THAT(pupil.Texts(), Contains("Δy"));
  }
  pupil.Checkpoint("end");
}

// The slits, their guide lines and the screen stand where the sliders' steps put them however the slider got there:
// a jump of several steps and single steps back never make the slits cross.
TEST(DoubleSlitInterference, TheSlitsAndScreenMoveByTheSizeOfEachChange) {
  Player pupil("DoubleSlitInterference");
  pupil.Wait(0.5f);
  auto slitZ = [&](const char* slit) { return Find(pupil, slit).Position().z; };
  auto check = [&](int step) {
    SCOPED_TRACE(step);
    float half = 0.3f * (step + 2);  // 0.6 world units for 0.2 mm, in proportion to d
    EXPECT_NEAR(slitZ("Bench/Double slit/Slits/Left slit"), -half, 1e-4f);
    EXPECT_NEAR(slitZ("Bench/Double slit/Slits/Right slit"), half, 1e-4f);
    EXPECT_NEAR(slitZ("Bench/Guide lines/Left line"), -half, 1e-4f) << "the light fans out from the slit";
    EXPECT_NEAR(slitZ("Bench/Guide lines/Right line"), half, 1e-4f);
  };
  check(0);
  pupil.Slide("Slit separation", 4);
  check(4);
  for (int step : {3, 2, 1, 0}) {
    pupil.Slide("Slit separation", static_cast<float>(step));
    check(step);
  }
  pupil.Slide("Slit separation", 2);
  check(2);

  // The screen stands 5 world units from the slits per metre of L.
  auto gap = [&] {
    return Find(pupil, "Bench/Double slit").Position().x - Find(pupil, "Bench/Screen stand").Position().x;
  };
  EXPECT_NEAR(gap(), 5.0f, 1e-4f);
  pupil.Slide("Screen distance", 5);
  EXPECT_NEAR(gap(), 10.0f, 1e-4f);
  pupil.Checkpoint("far screen");
  pupil.Slide("Screen distance", 2);
  EXPECT_NEAR(gap(), 7.0f, 1e-4f);
}

// The bench fills the stage card at every shape: whole in view with the screen near and far, and on a card about as
// tall as it is wide (4:3) standing tall, the lamp at the foot and the far screen near the top, not in a band.
TEST(DoubleSlitInterference, TheBenchFillsTheStageAtEveryShape) {
  Player pupil("DoubleSlitInterference");
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    pupil.SetScreenSize(w, h);
    pupil.Frames(2);
    explore::Camera* camera = explore::Camera::Main();
    explore::Rect card = camera->ViewportPixels();
    auto screenY = [&](Vec3 world) { return camera->WorldToScreen(world).y; };
    for (int distance : {0, 5}) {
      pupil.Slide("Screen distance", static_cast<float>(distance));
      pupil.Frames(2);
      Vec3 stand = Find(pupil, "Bench/Screen stand").Position(), slit = Find(pupil, "Bench/Double slit").Position();
      Vec3 lamp = Find(pupil, "Bench/Lamp").Position();
      for (Vec3 corner :
           {stand + Vec3{0, 1, 3.2f}, stand + Vec3{0, 1, -3.2f}, slit + Vec3{0, 1, 2.6f}, slit + Vec3{0, 1, -2.6f},
            lamp + Vec3{0.7f, -0.9f, 0.65f}, lamp + Vec3{0.7f, -0.9f, -0.65f}}) {
        Vec3 at = camera->WorldToScreen(corner);
        EXPECT_TRUE(card.Contains({at.x, at.y})) << corner.x << ", " << corner.y << ", " << corner.z;
      }
      if (w == 960 && distance == 5) {
        EXPECT_GE(screenY(stand) - screenY(lamp), 0.5f * card.height) << "the bench stands as tall as the card";
      }
    }
    pupil.Checkpoint("bench " + std::to_string(w));
  }
}

// The colour of λ is the same however the slider reached it, and the step buttons stop at the ends of the range.
TEST(DoubleSlitInterference, EachWavelengthHasOneColourAndTheButtonsStopAtTheEnds) {
  Player pupil("DoubleSlitInterference");
  pupil.Wait(0.5f);
  auto colour = [&] { return Renderer(pupil, "Bench/Screen stand/Screen").color; };
  explore::Color violet = colour();
  EXPECT_NEAR(violet.r, 0.6944f, 1e-3f);
  EXPECT_NEAR(violet.b, 0.8333f, 1e-3f);
  pupil.Tap("Step/Shorter");
  EXPECT_THAT(pupil.Texts(), Contains("390 nm")) << "nothing shorter than 390 nm";

  pupil.Slide("Wavelength", 11);  // straight from 390 nm to 500 nm
  explore::Color direct = colour();
  pupil.Slide("Wavelength", 5);  // 440 nm
  pupil.Slide("Wavelength", 11);
  EXPECT_EQ(colour().r, direct.r);
  EXPECT_EQ(colour().g, direct.g);
  EXPECT_EQ(colour().b, direct.b);
  EXPECT_NEAR(direct.g, 1, 1e-4f);
  EXPECT_NEAR(direct.b, 0.5f, 1e-4f);
  auto& fan = Renderer(pupil, "Bench/Guide lines/Left line");
  EXPECT_EQ(fan.color.g, direct.g) << "the light fanning from the slits has the same colour";
  EXPECT_LT(fan.color.a, 1) << "and is seen through";

  pupil.Tap("Step/Longer");
  EXPECT_THAT(pupil.Texts(), Contains("510 nm"));
  pupil.Slide("Wavelength", 36);
  pupil.Tap("Step/Longer");
  EXPECT_THAT(pupil.Texts(), Contains("750 nm")) << "nothing longer than 750 nm";
  pupil.Tap("Step/Shorter");
  EXPECT_THAT(pupil.Texts(), Contains("740 nm"));
  pupil.Checkpoint("red");
}

}  // namespace
}  // namespace DoubleSlit
