#include "simulations/physics/sound_waves/waves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "simulations/physics/sound_waves/ring_surface.h"
#include "simulations/physics/sound_waves/ripple_effect.h"
#include "simulations/physics/sound_waves/sound_controls.h"

namespace SoundWave {
namespace {

TEST(SoundWaveRules, TheWavelengthIsTheSpeedOfSoundOverTheFrequency) {
  // λ = v / f with v = 343 m/s, as a textbook works it.
  struct Case {
    float hertz, metres;
  };
  for (Case c : {Case{200, 1.715f}, Case{343, 1.0f}, Case{500, 0.686f}, Case{1000, 0.343f}})
    EXPECT_NEAR(Wavelength(c.hertz), c.metres, 1e-5f) << c.hertz;
}

TEST(SoundWaveRules, TheControlsSetTheToneTheLabelsAndTheRipples) {
  EXPECT_EQ(FrequencyText(5), "500 Hz");
  EXPECT_EQ(FrequencyText(10), "1000 Hz");
  EXPECT_FLOAT_EQ(Pitch(5), 0.5f);  // of the 1000 Hz loop: 500 Hz, as the label says
  EXPECT_FLOAT_EQ(Pitch(2), 0.2f);
  EXPECT_FLOAT_EQ(RippleWaveFrequency(5), 1.5f);
  EXPECT_FLOAT_EQ(ToneOfWaveFrequency(RippleWaveFrequency(7)), 700);
  // One decimal, half to even.
  EXPECT_EQ(AmplitudeText(0.25f), "0.2");
  EXPECT_EQ(AmplitudeText(0.75f), "0.8");
  EXPECT_EQ(AmplitudeText(0.04f), "0");
  EXPECT_EQ(AmplitudeText(1), "1");
  EXPECT_FLOAT_EQ(FadeValue(0.2f, 0, 2.5f, 5), 0.1f);
  EXPECT_FLOAT_EQ(FadeValue(0.2f, 0, 9, 5), 0);
}

TEST(SoundWaveRules, LoudnessRunsFromTheAmplitudeAtTheSpeakerToTheTargetAtFiveMetres) {
  EXPECT_FLOAT_EQ(Loudness(-3.5f, 0.8f, 0.05f), 0.8f);
  EXPECT_FLOAT_EQ(Loudness(5, 0.8f, 0.05f), 0.05f);
  // At the listener's start, 6.1 of the 8.5 m along: 0.5 + 6.1 / 8.5 × (0.05 − 0.5) = 0.17706.
  EXPECT_NEAR(Loudness(2.6f, 0.5f, 0.05f), 0.17706f, 1e-5f);
  EXPECT_NEAR(Loudness(2.6f, 0.5f, 0), 0.14118f, 1e-5f);
  EXPECT_FLOAT_EQ(ListenerTarget(0.5f), 0.05f);
  EXPECT_EQ(ListenerTarget(0), 0) << "a silent tone stays silent";
  EXPECT_LT(Loudness(5, 0.02f, ListenerTarget(0.02f)), Loudness(-3.5f, 0.02f, ListenerTarget(0.02f)));
  // Equal paths: twice one speaker; half a wavelength apart: nothing; a quarter: √2 times.
  EXPECT_FLOAT_EQ(TwoSourceFactor(0, 0.686f), 2);
  EXPECT_NEAR(TwoSourceFactor(0.343f, 0.686f), 0, 1e-5f);
  EXPECT_NEAR(TwoSourceFactor(0.1715f, 0.686f), 1.41421f, 1e-4f);
  EXPECT_EQ(LoudnessText(0.17706f), "Loudness: 18 %");
  EXPECT_EQ(LoudnessText(0), "Loudness: 0 %");
  EXPECT_FLOAT_EQ(MapValue(7, 5, 9, 0, 1), 0.5f);  // no clamping
  EXPECT_FLOAT_EQ(MapValue(11, 5, 9, 0, 1), 1.5f);
}

TEST(SoundWaveRules, PatternsAreNamedForTheOffsetAndTheFrequency) {
  EXPECT_EQ(PatternName(2, 500), "P2_500");
  EXPECT_EQ(PatternName(-2, 500), "P2_500");  // mirrored below the first speaker
  EXPECT_EQ(PatternName(3, 1000), "P3_1000");
}

TEST(SoundWaveRules, NodesLieWherethePathsDifferByAnOddNumberOfHalfWavelengths) {
  // Worked by hand for speakers 2 m apart at 500 Hz (λ = 0.686 m), 6.1 m in front of them: at y = 2.0756 the paths
  // are √(6.1² + 2.0756²) = 6.4435 m and √(6.1² + 0.0756²) = 6.1005 m, 0.343 m = λ / 2 apart. The far-field
  // approximation y ≈ d / 2 ± λL / 2d = 1 ± 1.046 m puts the two nearest nodes within 0.05 m of these.
  struct Case {
    float separation, hertz;
    std::vector<float> heights;
  };
  for (const Case& c : {Case{2, 500, {-2.696f, -0.0756f, 2.0756f}}, Case{1, 1000, {-3.1691f, -0.5653f, 1.5653f}},
                        Case{3, 200, {-0.3693f}}, Case{1, 200, {}}}) {
    SCOPED_TRACE(testing::Message() << c.separation << " m, " << c.hertz << " Hz");
    float lambda = Wavelength(c.hertz);
    std::vector<float> heights = NodeHeights(c.separation, lambda, 6.1f, -3.3f, 3.3f);
    ASSERT_EQ(heights.size(), c.heights.size());
    for (size_t i = 0; i < heights.size(); ++i) {
      EXPECT_NEAR(heights[i], c.heights[i], 2e-3f);
      float halves = PathDifference(c.separation, 6.1f, heights[i]) / (lambda / 2);
      EXPECT_NEAR(std::fabs(std::fmod(halves, 2.0f)), 1, 1e-3f) << "an odd number of half wavelengths";
    }
  }
  EXPECT_TRUE(NodeHeights(0, 0.686f, 6.1f, -3.3f, 3.3f).empty()) << "one place, no pattern";
}

// Every point of a silent line lies where the paths differ by its path difference, 0.2 m apart, within its reach.
TEST(SoundWaveRules, SilentLinesFollowTheirPathDifferenceToTheirReach) {
  struct Case {
    float separation, pathDifference;
  } cases[] = {{2, 0.343f}, {2, -0.343f}, {3, 2.401f}, {1, -0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pathDifference);
    auto points = SilentLinePoints(c.separation, c.pathDifference, 12.5f, 7);
    ASSERT_GT(points.size(), 3u);
    EXPECT_NEAR(points.front().first, 0.1f, 1e-6f);
    for (size_t i = 0; i < points.size(); ++i) {
      auto [ahead, height] = points[i];
      EXPECT_NEAR(PathDifference(c.separation, ahead, height), c.pathDifference, 1e-4f) << "at " << ahead << " m";
      EXPECT_LE(std::fabs(height), 7);
      EXPECT_LE(ahead, 12.5f);
    }
  }
  EXPECT_TRUE(SilentLinePoints(2, 2.5f, 12.5f, 7).empty()) << "paths never differ by more than the separation";
}

TEST(SoundWaveRules, TheAnalysisReadsAmplitudeAndTheFirstLoudestBin) {
  std::vector<float> sine(1024);
  for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.5f * std::sin(6.2831853f * 8 * i / 1024.0f);
  EXPECT_NEAR(MeasuredAmplitude(sine), 0.7071f, 1e-4f);  // twice the RMS, 2 × 0.5 / √2
  std::vector<float> silence(1024, 0.0f);
  EXPECT_EQ(MeasuredAmplitude(silence), 0);
  EXPECT_EQ(PeakBin(silence), 0);
  std::vector<float> spectrum(1024, 0.0f);
  spectrum[21] = 0.4f;
  spectrum[40] = 0.4f;  // a later bin of equal value does not replace the first
  spectrum[5] = 0.1f;
  EXPECT_EQ(PeakBin(spectrum), 21);
  EXPECT_EQ(BinFrequency(48000, 21), 492);  // 48000 × 21 / 2048 = 492.2, truncated
  EXPECT_EQ(BinFrequency(44100, 47), 1012);
}

TEST(SoundWaveRules, RingsGrowAndFadeByScaledTimeAtOneSpeedForEveryTone) {
  EXPECT_NEAR(RingGrowth(1.0f / 60), 0.686f, 1e-5f);  // 343 / 500 a frame at 60 frames a second
  EXPECT_NEAR(RingGrowth(1), 41.16f, 1e-3f);
  EXPECT_EQ(RingGrowth(0), 0) << "paused: no growth";
  EXPECT_NEAR(RingFade(1.0f / 60), 0.98f, 1e-6f);
  EXPECT_EQ(RingFade(0), 1) << "paused: no fading";
  EXPECT_NEAR(RingFade(1), std::pow(0.98f, 60), 1e-6f);
  EXPECT_EQ(RingProperty("_Distance", 3), "_Distance3");
}

// A 7 m wall standing upright 4 m in front of the speaker: it shades only what lies behind it, between the lines from
// the speaker past its two ends, and its echo, from the speaker's mirror image, comes back only through it.
TEST(SoundWaveRules, AWallShadesWhatLiesBehindItAndEchoesFromTheSpeakersImage) {
  const explore::Vec2 speaker{-3.5f, 0};
  const WallLine wall{{0.5f, 0}, {-1, 0}, {0, 1}, 3.5f};
  struct Case {
    explore::Vec2 point;
    bool shaded;
  };
  // From the speaker to (3, y) the path meets the wall's line at y × 4 / 6.5: within its ends below y = 5.69.
  for (Case c : {Case{{3, 0}, true}, Case{{3, 5}, true}, Case{{3, 6}, false}, Case{{3, -6}, false},
                 Case{{-1, 2}, false}, Case{{0.4f, 3.4f}, false}})
    EXPECT_EQ(ThroughWall(wall, speaker, c.point), c.shaded) << c.point.x << ", " << c.point.y;
  explore::Vec2 image = Mirrored(speaker, wall.middle, wall.normal);
  EXPECT_NEAR(image.x, 4.5f, 1e-5f);  // as far behind the wall as the speaker stands in front of it
  EXPECT_NEAR(image.y, 0, 1e-5f);
  EXPECT_TRUE(ThroughWall(wall, image, {-1, 0})) << "the echo comes back through the wall";
  EXPECT_FALSE(ThroughWall(wall, image, {-3, 7.5f})) << "and not past its ends";

  // A crest of radius 6 from the speaker: shown all round but for the arc behind the wall, which ends exactly on the
  // lines past the wall's ends.
  bool whole = true;
  auto heard = [&](explore::Vec2 p) { return !ThroughWall(wall, speaker, p); };
  auto runs = ShownRuns(speaker, 6, 120, heard, whole);
  EXPECT_FALSE(whole);
  ASSERT_EQ(runs.size(), 1u);
  const float endAngle = std::atan2(3.5f, 4.0f);  // the line from the speaker past the wall's top
  for (explore::Vec3 end : {runs[0].front(), runs[0].back()})
    EXPECT_NEAR(std::fabs(std::atan2(end.y, end.x + 3.5f)), endAngle, 1e-3f);
  ShownRuns(speaker, 3, 120, heard, whole);
  EXPECT_TRUE(whole) << "a crest short of the wall";
}

}  // namespace
// The air-pressure rings: each ring's train of crests ends where the next ring's front starts, and the crests of
// both lie on one tone's grid, a wavelength apart across the join, whatever the tone and however the starts fall.
TEST(RingTrains, CrestsStandAWavelengthApartAcrossTheJoinOfTwoRings) {
  for (float hertz : {200.0f, 300.0f, 500.0f, 700.0f, 1000.0f}) {
    const float lambda = Wavelength(hertz);
    // Rings start every 2.4 m of travel (a frame late, now and then); the sound has now travelled 9 m.
    const float starts[] = {0.0f, 2.41f, 4.8f, 7.2f};
    const float now = 9.0f;
    std::vector<float> crests;
    for (size_t i = 0; i < 4; ++i) {
      float next = i + 1 < 4 ? starts[i + 1] : starts[i] + 2.4f;
      for (float r : TrainCrests(now - starts[i], starts[i], next, lambda)) crests.push_back(r);
    }
    std::sort(crests.begin(), crests.end());
    ASSERT_GT(crests.size(), 3u) << hertz;
    for (size_t i = 1; i < crests.size(); ++i)
      EXPECT_NEAR(crests[i] - crests[i - 1], lambda, 1e-3f) << hertz << " Hz, crest " << i;
    EXPECT_GT(crests.front(), 0);
    EXPECT_LE(crests.back(), now);
  }
  EXPECT_TRUE(TrainCrests(1, 0, 2.4f, 0).empty()) << "silence draws no crests";
}

// A crest that runs past the stage's edge stops on the edge itself, not at its last whole point short of it, so that
// big rings do not end along a slanting line at a corner.
TEST(RingTrains, ACrestPastTheStageEdgeStopsOnTheEdge) {
  StageRect rect{-3, -2, 3, 2};
  auto onEdge = [&](explore::Vec3 p) {
    return std::min({std::fabs(p.x - rect.minX), std::fabs(p.x - rect.maxX), std::fabs(p.y - rect.minY),
                     std::fabs(p.y - rect.maxY)}) < 1e-4f;
  };
  for (float radius : {2.5f, 3.2f, 4.0f, 4.9f}) {
    SCOPED_TRACE(radius);
    std::vector<explore::Vec3> points = CirclePoints({-2, 0}, radius, 0, 6.2831853f, 120);
    points.pop_back();
    auto runs = InsideRuns(points, true, rect);
    ASSERT_FALSE(runs.empty());
    EXPECT_FALSE(AllInside(points, rect));
    for (const auto& run : runs) {
      EXPECT_TRUE(onEdge(run.front()) && onEdge(run.back())) << "each run begins and ends on the edge";
      for (const auto& p : run) EXPECT_TRUE(rect.Contains(p));
    }
  }
  std::vector<explore::Vec3> small = CirclePoints({0, 0}, 1, 0, 6.2831853f, 120);
  small.pop_back();
  EXPECT_TRUE(AllInside(small, rect));
  ASSERT_EQ(InsideRuns(small, true, rect).size(), 1u) << "a crest wholly inside is one loop";
}

// Air carried to and fro by a tone: particles evenly spread at rest crowd on each crest (a compression) and spread
// out half way between (a rarefaction), never overtaking one another, and the crowd moves on with the crest.
TEST(AirParticles, CrowdOnTheCrestsSpreadBetweenThemAndMoveOnWithThem) {
  constexpr float kRest = 0.0005f;  // metres between particles at rest along a line from the speaker
  for (float hertz : {200.0f, 500.0f, 1000.0f}) {
    const float lambda = Wavelength(hertz);
    for (float crest : {2.0f, 2.0f + lambda / 4}) {
      SCOPED_TRACE(std::to_string(hertz) + " Hz, crest at " + std::to_string(crest));
      std::vector<float> at;
      for (int i = 0; i < 20000; ++i) {
        float rest = 0.5f + kRest * static_cast<float>(i);
        at.push_back(rest + AirDisplacement(rest, crest, lambda, 0.6f));
      }
      EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << "no particle overtakes another";
      // Particles within a tenth of a wavelength of a place, per metre, against the 2000 at rest.
      auto density = [&](float place) {
        float half = lambda / 20;
        auto n = std::count_if(at.begin(), at.end(), [&](float r) { return std::fabs(r - place) < half; });
        return static_cast<float>(n) / (2 * half);
      };
      for (float crestAt : {crest + lambda, crest + 2 * lambda}) {
        // Their spacing shrinks by the share 0.6 on a crest (2.5 times as dense) and grows by it between.
        EXPECT_GT(density(crestAt), 2000 * 2.0f) << "crowded on a crest";
        EXPECT_NEAR(density(crestAt + lambda / 2), 2000 / 1.6f, 2000 * 0.05f) << "spread out between crests";
      }
    }
  }
  EXPECT_EQ(AirDisplacement(1, 0, 0, 0.6f), 0) << "still air in silence";
  EXPECT_FLOAT_EQ(PlayedHertz(0.2f), 200) << "the clip's 1000 Hz at a pitch of 0.2";
}

}  // namespace SoundWave
