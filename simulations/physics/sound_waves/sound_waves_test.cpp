// A pupil's play-through: each experiment opened from the menu and driven by pointer, its readings checked against
// figures worked out by hand: the loudness rule where the ear stands, λ = 343 / f read on the tape, silence where
// two paths differ by half a wavelength, and rings that grow at one speed and stand still while paused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_layout.h"
#include "simulations/physics/sound_waves/listener.h"
#include "simulations/physics/sound_waves/nodes.h"
#include "simulations/physics/sound_waves/ring_surface.h"
#include "simulations/physics/sound_waves/ripple_effect.h"
#include "simulations/physics/sound_waves/tone.h"
#include "tools/play/player.h"

namespace SoundWave {
namespace {

using explore::Player;
using ::testing::Contains;

// From the textbook: λ = v / f with v = 343 m/s.
float Lambda(float hertz) { return 343 / hertz; }
// The lab's loudness rule, worked by hand: the amplitude at the speaker's x = −3.5, the target at x = 5.
float Expected(float x, float amplitude, float target) { return amplitude + (x + 3.5f) / 8.5f * (target - amplitude); }

float Volume() { return AudioFrequencyCheck::Instance()->audioSource->volume; }
IntroSoundListener& Ear(Player& p) { return *p.GetWorld().Find("Listener")->Get<IntroSoundListener>(); }

// The radii of the crests now running from a speaker standing at x, nearest first, out to `within` metres.
std::vector<float> CrestRadii(float x, float within = 100) {
  std::vector<float> radii;
  for (const auto& c : RippleEffect::Instance()->Crests())
    if (std::fabs(c.centre.x - x) < 1e-3f && std::fabs(c.centre.y) < 1e-3f && c.radius < within)
      radii.push_back(c.radius);
  std::sort(radii.begin(), radii.end());
  return radii;
}

TEST(SoundWaves, TheEarHearsTheToneFadeWithDistanceAndAHigherNoteHasShorterWaves) {
  Player pupil("SoundWaves");
  pupil.Checkpoint("menu");
  pupil.Tap("Introduction");
  pupil.Wait(3);
  pupil.Checkpoint("introduction");
  EXPECT_TRUE(pupil.ShowsText("500 Hz"));
  EXPECT_TRUE(pupil.ShowsText("0.5"));
  // The ear stands where the mode put it, 2.6 m along, and is heard from there before any drag.
  EXPECT_NEAR(Ear(pupil).Owner().Position().x, 2.6f, 1e-5f);
  EXPECT_NEAR(Volume(), Expected(2.6f, 0.5f, 0.05f), 1e-4f);  // 0.1771
  EXPECT_TRUE(pupil.ShowsText("Loudness: 18 %"));
  for (float x : {-1.0f, 4.0f, 5.0f}) {
    pupil.Drag("Listener", pupil.TargetAt({x, 2, 0}));  // locked to its line: only x follows
    pupil.Frames(2);
    EXPECT_NEAR(Ear(pupil).Owner().Position().x, x, 0.02f);
    EXPECT_NEAR(Ear(pupil).Owner().Position().y, 0, 1e-5f);
    EXPECT_NEAR(Volume(), Expected(x, 0.5f, 0.05f), 2e-3f) << "at x = " << x;
  }
  EXPECT_GT(Expected(-1, 0.5f, 0.05f), Expected(4, 0.5f, 0.05f)) << "nearer is louder";

  // Crests a wavelength apart, at one speed whatever the note; the analysis hears the pitch the label names.
  for (float slider : {2.0f, 10.0f}) {
    float hertz = slider * 100;
    SCOPED_TRACE(hertz);
    pupil.Slide("Frequency", slider);
    pupil.Wait(4);
    EXPECT_TRUE(pupil.ShowsText(std::to_string(static_cast<int>(hertz)) + " Hz"));
    EXPECT_NEAR(AudioFrequencyCheck::Instance()->frequency, hertz, 25) << "one bin of the spectrum is 21.5 Hz";
    EXPECT_NEAR(AudioFrequencyCheck::Instance()->wavelength, Lambda(hertz), 0.05f * Lambda(hertz));
    // Crests started since the change: 4 s at 3 m/s.
    std::vector<float> before = CrestRadii(-3.5f, 11);
    ASSERT_GE(before.size(), 2u);
    for (size_t i = 1; i < before.size(); ++i) EXPECT_NEAR(before[i] - before[i - 1], Lambda(hertz), 1e-3f);
    pupil.Wait(0.25f);
    std::vector<float> after = CrestRadii(-3.5f, 11 + 0.75f);
    float moved = after.back() - before.back();
    EXPECT_NEAR(moved, 3.0f * 0.25f, 0.03f) << "the same 3 m/s on screen for every note";
    if (slider == 10) pupil.Checkpoint("1000 Hz");
  }

  explore::Ref<explore::Object> experiment(pupil.GetWorld().Find("Introduction"));
  pupil.Tap("Back");
  pupil.Frames(2);
  ASSERT_TRUE(experiment);
  EXPECT_FALSE(experiment->Active()) << "the way back hides the open experiment";
  EXPECT_TRUE(pupil.ShowsText("Experiments"));
}

TEST(SoundWaves, TheWavelengthReadOnTheTapeIsTheSpeedOfSoundOverTheFrequency) {
  Player pupil("SoundWaves");
  pupil.Tap("Measuring");
  pupil.Frames(2);
  pupil.Slide("Frequency", 4);
  pupil.Wait(5);
  pupil.Tap("Pause");
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("λ = 343 m/s ÷ 400 Hz\n= 0.86 m"));
  // The tape's numbers on screen give its pixels to a metre; crests along it lie λ = 343 / 400 = 0.8575 m apart.
  auto centre = [&](const char* name) {
    explore::Rect r = pupil.GetWorld().Find(name)->Get<explore::RectLayout>()->ScreenRect();
    return r.x + r.width / 2;
  };
  float perMetre = (centre("Metre 9 label") - centre("Metre 0 label")) / 9;
  std::vector<float> radii = CrestRadii(-3.5f, 9.5f);
  ASSERT_GE(radii.size(), 3u);
  explore::Camera& camera = *explore::Camera::Main();
  for (size_t i = 1; i < radii.size(); ++i) {
    float a = camera.WorldToScreen({-3.5f + radii[i - 1], 0, 0}).x,
          b = camera.WorldToScreen({-3.5f + radii[i], 0, 0}).x;
    EXPECT_NEAR((b - a) / perMetre, 0.8575f, 0.01f) << "crest " << i;
  }
  pupil.Checkpoint("measuring, paused");
  std::vector<float> paused = CrestRadii(-3.5f);
  pupil.Wait(1);
  EXPECT_EQ(CrestRadii(-3.5f), paused) << "paused crests stand still";
}

TEST(SoundWaves, TwoSpeakersFallSilentWhereTheirPathsDifferByHalfAWavelength) {
  Player pupil("SoundWaves");
  pupil.Tap("Two sources");
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("500 Hz"));
  EXPECT_TRUE(pupil.ShowsText("1 m"));
  pupil.Slide("Speaker B height", 2);
  pupil.Frames(2);
  EXPECT_NEAR(pupil.GetWorld().Find("Speaker B")->Position().y, 2, 1e-5f);
  ASSERT_TRUE(HollowPointsController::Instance()->activeHollowPoint);
  EXPECT_EQ(HollowPointsController::Instance()->activeHollowPoint->Name(), "P2_500");

  // By hand, 6.1 m in front of speakers 2 m apart at 500 Hz (λ = 0.686 m): at y = 2.0756 the paths are 6.4435 and
  // 6.1005 m, λ / 2 apart, so the waves cancel; at y = 1, half way between the speakers' heights, they are equal.
  struct Place {
    float y;
    bool silent;
  };
  for (Place place : {Place{2.0756f, true}, Place{1.0f, false}, Place{-0.0756f, true}, Place{0.9f, false}}) {
    SCOPED_TRACE(place.y);
    pupil.Drag("Listener", pupil.TargetAt({0, place.y, 0}));  // locked across: only y follows
    pupil.Wait(0.2f);
    EXPECT_NEAR(Ear(pupil).Owner().Position().x, 2.6f, 1e-5f);
    EXPECT_NEAR(Ear(pupil).Owner().Position().y, place.y, 0.02f);
    if (place.silent) {
      EXPECT_EQ(Volume(), 0);
      EXPECT_TRUE(pupil.ShowsText("Loudness: 0 %")) << "read under the ear";
    } else {
      // Twice one speaker where the paths are equal, 2 |cos(π Δ / λ)| times it elsewhere.
      float delta = std::hypot(6.1f, place.y) - std::hypot(6.1f, place.y - 2);
      float both = 2 * std::fabs(std::cos(3.14159265f * delta / Lambda(500)));
      EXPECT_NEAR(Volume(), Expected(2.6f, 0.5f, 0.05f) * both, 1e-3f);
    }
    if (place.y > 2) {
      pupil.Wait(4);  // the crests of both speakers reach the ear
      EXPECT_EQ(Volume(), 0);
      pupil.Checkpoint("two sources, silent");
    }
  }

  // Speaker B below A: the same pattern, mirrored.
  pupil.Slide("Speaker B height", -2);
  pupil.Drag("Listener", pupil.TargetAt({0, -2.0756f, 0}));
  pupil.Wait(0.2f);
  EXPECT_LT(HollowPointsController::Instance()->activeHollowPoint->LocalScale().y, 0);
  EXPECT_EQ(Volume(), 0);
  // A new note brings its own pattern; the old one's node does not keep the ear silent.
  pupil.Slide("Frequency", 10);
  pupil.Wait(0.2f);
  EXPECT_EQ(HollowPointsController::Instance()->activeHollowPoint->Name(), "P2_1000");
  EXPECT_TRUE(pupil.ShowsText("1000 Hz"));
  EXPECT_FALSE(Ear(pupil).isRayHit) << "no node of the 1000 Hz pattern at y = −2.0756";
  EXPECT_GT(Volume(), 0);
  pupil.Slide("Speaker B height", 0);
  pupil.Frames(2);
  EXPECT_FALSE(HollowPointsController::Instance()->activeHollowPoint->Active()) << "one place: no pattern";
}

// A silent line runs from between the speakers to the edge of what the stage card shows, at every screen shape: at
// 4:3 the stage shows more above and below the speakers than at 16:9. The pills beside the ear, its name and the
// loudness, hide none of the silent places marked on its line.
TEST(SoundWaves, EverySilentLineRunsToTheEdgeOfTheShownStageAndNoPillHidesAMarker) {
  for (auto [width, height] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("SoundWaves", {.width = width, .height = height});
    pupil.Tap("Two sources");
    pupil.Wait(0.3f);
    for (float offset : {-3.0f, 2.0f, 3.0f}) {
      pupil.Slide("Speaker B height", offset);
      pupil.Frames(2);
      explore::Object* pattern = HollowPointsController::Instance()->activeHollowPoint.Get();
      ASSERT_TRUE(pattern);
      StageRect shown = ShownStage(0);
      int lines = 0;
      for (auto* line : pupil.GetWorld().FindAll<SilentLine>()) {
        if (!line->Owner().Active()) continue;
        auto* drawn = line->Owner().Get<explore::LineRenderer>();
        ASSERT_FALSE(drawn->points.empty());
        explore::Vec3 end = line->Owner().LocalToWorld().TransformPoint(drawn->points.back());
        float toEdge = std::min({end.x - shown.minX, shown.maxX - end.x, end.y - shown.minY, shown.maxY - end.y});
        EXPECT_NEAR(toEdge, 0.04f, 0.05f) << line->Owner().Name() << " at B " << offset << " m";
        ++lines;
      }
      EXPECT_GT(lines, 0);
      explore::Camera& camera = *explore::Camera::Main();
      int markers = 0;
      for (auto* ring : pattern->GetAllInChildren<explore::SpriteRenderer>()) {
        explore::Vec3 at = camera.WorldToScreen(ring->Owner().Position());
        float half = camera.WorldToScreen(ring->Owner().Position() + explore::Vec3{0.13f, 0, 0}).x - at.x;
        for (const char* pill : {"Labels/Loudness backing", "Labels/Listener label backing"}) {
          explore::Rect r = pupil.GetWorld().Find(pill)->Get<explore::RectLayout>()->ScreenRect();
          bool apart =
              at.x + half < r.x || at.x - half > r.x + r.width || at.y + half < r.y || at.y - half > r.y + r.height;
          EXPECT_TRUE(apart) << pill << " over the marker at " << at.x << ", " << at.y << " (B " << offset << " m)";
        }
        ++markers;
      }
      EXPECT_GT(markers, 0);
      pupil.Lint();
    }
  }
}

TEST(SoundWaves, AToneTurnedDownFadesToSilenceAndAMovedSpeakerLeavesItSilent) {
  Player pupil("SoundWaves");
  pupil.Tap("Measuring");
  pupil.Wait(0.5f);
  pupil.Slide("Amplitude", 0.25f);
  EXPECT_TRUE(pupil.ShowsText("0.2"));  // one decimal, half to even
  EXPECT_NEAR(RippleEffect::Instance()->waveScale, 2, 1e-5f);
  pupil.Slide("Amplitude", 0);
  EXPECT_TRUE(pupil.ShowsText("0"));
  float start = Volume();
  pupil.Wait(2.5f);
  EXPECT_NEAR(Volume(), start / 2, 0.02f) << "half way through the 5 s fade";
  pupil.Wait(3);
  EXPECT_EQ(Volume(), 0);
  EXPECT_EQ(RippleEffect::Instance()->waveScale, 0);
  pupil.Drag("Measuring speaker", pupil.TargetAt({-2, 0, 0}));
  pupil.Frames(2);
  EXPECT_NEAR(pupil.GetWorld().Find("Measuring speaker")->Position().x, -2, 0.02f);
  EXPECT_EQ(Volume(), 0) << "a moved speaker does not bring back a tone faded to silence";
  pupil.Checkpoint("silent");
}

TEST(SoundWaves, RingsOfSqueezedAirGrowAtOneSpeedAndStandStillWhilePaused) {
  Player pupil("SoundWaves");
  pupil.Tap("Air pressure");
  pupil.Wait(2);
  pupil.Checkpoint("air pressure");
  CollisionScript& rings = *pupil.GetWorld().Find("Surface")->Get<CollisionScript>();
  auto running = [&] {
    std::vector<float> d;
    for (int n = 1; n <= kRingSlots; ++n)
      if (rings.mesh->GetFloat(RingProperty("_WaveAmplitude", n)) > 0) d.push_back(rings.distance[n - 1]);
    return d;
  };
  // 0.686 a frame at 60 frames a second, at every pitch: a ring grows 41.16 in a second.
  for (float slider : {2.0f, 10.0f}) {
    pupil.Slide("Frequency", slider);
    pupil.Frames(1);
    int slot = rings.waveNumber;
    float before = rings.distance[slot - 1];
    pupil.Frames(30);
    if (rings.waveNumber == slot) {
      EXPECT_NEAR(rings.distance[slot - 1] - before, 0.686f * 30, 0.05f) << slider;
    }
  }
  pupil.Tap("Pause");
  pupil.Frames(1);
  std::vector<float> paused = running();
  ASSERT_FALSE(paused.empty());
  pupil.Wait(1);
  EXPECT_EQ(running(), paused) << "paused rings neither grow nor fade";
  EXPECT_EQ(AudioFrequencyCheck::Instance()->audioSource->mute, true);
  pupil.Checkpoint("air pressure, paused");

  // Held, the button runs the lab at a fifth of its speed.
  pupil.Press("Hold");
  pupil.Frames(1);
  EXPECT_NEAR(explore::Time::Scale(), 0.2f, 1e-6f);
  pupil.Release();
  pupil.Frames(1);
  EXPECT_EQ(explore::Time::Scale(), 0);

  // Left while paused, the lab hands the next scene the normal speed.
  pupil.Tap("Leave");
  pupil.Wait(2);
  EXPECT_EQ(explore::Time::Scale(), 1);
}

// The air-pressure rings stand λ = 343 / f apart for the tone the label names (the analysis alone hears 200 Hz as
// 211 Hz), and the air's dots crowd on the bright rings and spread out between them, the crowds moving out with them.
TEST(SoundWaves, TheAirCrowdsOnRingsAWavelengthApart) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
    Player pupil("SoundWaves", {.width = width, .height = height});
    pupil.Tap("Air pressure");
    pupil.Frames(2);
    for (float slider : {2.0f, 3.0f, 5.0f, 10.0f}) {
      const float lambda = Lambda(slider * 100);
      SCOPED_TRACE(std::to_string(width) + " wide, " + std::to_string(slider * 100) + " Hz");
      pupil.Slide("Frequency", slider);
      pupil.Wait(3);
      explore::Object& surface = *pupil.GetWorld().Find("Surface");
      // The drawn crests' radii from the speaker, a wavelength apart.
      std::vector<float> radii;
      for (auto* line : surface.GetAllInChildren<explore::LineRenderer>()) {
        if (line->points.empty()) continue;
        explore::Vec3 p = line->points[line->points.size() / 2];
        radii.push_back(std::hypot(p.x + 3.5f, p.y));
      }
      std::sort(radii.begin(), radii.end());
      ASSERT_GE(radii.size(), 3u);
      int gaps = 0;
      for (size_t i = 1; i < radii.size(); ++i) {
        if (radii[i] - radii[i - 1] < 0.01f) continue;  // two runs of one crest
        EXPECT_NEAR(radii[i] - radii[i - 1], lambda, 0.005f) << "crest " << i;
        ++gaps;
      }
      EXPECT_GE(gaps, 2);

      // Within 4 m of the speaker, where the rings are strongest: the share of dots within λ / 10 of a crest, and of
      // a place half way between crests, against the shares standing there at rest. Every ring's crests stand on one
      // tone's grid, so the youngest ring's give them all.
      auto& air = *pupil.GetWorld().Find("Air")->Get<AirParticles>();
      // The air fills the shown stage, every particle of it drawn.
      StageRect shown = ShownStage(0);
      float top = -100;
      for (explore::Vec2 d : air.RestPlaces()) top = std::max(top, d.y);
      EXPECT_NEAR(top, shown.maxY, 0.2f);
      EXPECT_EQ(air.Owner().Get<explore::ParticleSystem>()->Particles().size(), air.Places().size());
      std::vector<SurfaceRing> rings = RunningRings(*surface.Get<explore::SpriteRenderer>());
      ASSERT_FALSE(rings.empty());
      const SurfaceRing& young = rings.front();
      auto share = [&](const std::vector<explore::Vec2>& dots, float shift) {
        int near = 0, all = 0;
        for (explore::Vec2 d : dots) {
          float r = std::hypot(d.x - young.centre.x, d.y - young.centre.y);
          if (r < 0.6f || r > std::min(4.0f, rings.back().front - lambda)) continue;
          ++all;
          float phase = std::remainder(young.front + young.start - r + shift, lambda);
          if (std::fabs(phase) < lambda / 10) ++near;
        }
        return all > 0 ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
      };
      EXPECT_GT(share(air.Places(), 0), 1.4f * share(air.RestPlaces(), 0)) << "crowded on the bright rings";
      EXPECT_LT(share(air.Places(), lambda / 2), 0.8f * share(air.RestPlaces(), lambda / 2))
          << "spread out between them";
    }
    pupil.Lint();
  }
}

TEST(SoundWaves, AWallMovesTurnsAndSendsBackAnEcho) {
  Player pupil("SoundWaves");
  pupil.Tap("Reflection");
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("4.0 m")) << "the wall starts 4 m from the speaker";
  pupil.Slide("Wall position", 3);
  pupil.Slide("Wall angle", 20);
  pupil.Wait(5);
  explore::Object& wall = *pupil.GetWorld().Find("Wall");
  EXPECT_NEAR(wall.Position().x, 3, 1e-4f);
  EXPECT_NEAR(wall.LocalEuler().z, 20, 1e-3f);
  EXPECT_TRUE(pupil.ShowsText("6.5 m")) << "3 m along the stage is 6.5 m from the speaker";
  EXPECT_TRUE(pupil.ShowsText("20°"));
  // The echo's crests come from the speaker's image, as far behind the wall as the speaker stands before it.
  explore::Vec2 image =
      Mirrored({-3.5f, 0}, {3, 0}, {-std::cos(20 * 3.14159265f / 180), -std::sin(20 * 3.14159265f / 180)});
  EXPECT_NEAR(std::hypot(image.x - 3, image.y), std::hypot(-3.5f - 3, 0), 1e-4f);
  pupil.Checkpoint("reflection");

  // Turned back upright, the 7 m wall shades what lies behind it and no more: crests pass its ends.
  pupil.Slide("Wall angle", 0);
  pupil.Wait(3);
  int behind = 0, pastTheEnds = 0;
  for (auto* line : pupil.GetWorld().Find("Ripples")->GetAllInChildren<explore::LineRenderer>())
    for (explore::Vec3 p : line->points) {
      if (p.x < 3.2f) continue;
      if (std::fabs(p.y) < 3.3f) ++behind;
      if (std::fabs(p.y) > 3.6f) ++pastTheEnds;
    }
  EXPECT_EQ(behind, 0) << "the wall's shadow is quiet";
  EXPECT_GT(pastTheEnds, 0) << "sound goes on past the wall's ends";
}

}  // namespace
}  // namespace SoundWave
