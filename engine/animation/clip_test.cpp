/*
 * Checks clip sampling, event passing and time wrapping on small clips built in memory, with no
 * scene or animator. Each table row is one independent call, as the functions under test keep no
 * state, and the row's input is streamed into the failure message.
 */
#include "engine/animation/clip.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

ClipKey Key(float time, std::vector<float> value, Ease ease = Ease::Linear, bool hold = false) {
  ClipKey k;
  k.time = time;
  k.value = std::move(value);
  k.ease = ease;
  k.hold = hold;
  return k;
}

TEST(ClipTracks, EachKeyShapesTheWayToTheNextAndTheEndsAreHeld) {
  ClipTrack track;
  track.property = ClipProperty::Position;
  track.keys = {Key(1, {0, 0}), Key(2, {4, 8}, Ease::InQuad), Key(3, {0, 0}, Ease::Linear, true), Key(4, {9, 9})};
  struct Case {
    float time, x, y;
  } cases[] = {
      {0, 0, 0},     // before the first key
      {1.5f, 2, 4},  // linear from the first key
      {2.5f, 3, 6},  // in-quad from the second: 4 - 4 × 0.25
      {3.5f, 0, 0},  // held until the last key
      {4, 9, 9},     // on the last key
      {10, 9, 9},    // after it
  };
  for (auto& c : cases) {
    ClipValue v = SampleTrack(track, c.time);
    // Stops the test on a wrong count, since the two components read next would then mean nothing.
    ASSERT_EQ(v.count, 2) << c.time;
    EXPECT_FLOAT_EQ(v.v[0], c.x) << c.time;
    EXPECT_FLOAT_EQ(v.v[1], c.y) << c.time;
  }
  EXPECT_EQ(SampleTrack(ClipTrack{}, 1).count, 0);

  ClipTrack frames;
  frames.property = ClipProperty::Frame;
  // At 0.49 a blend would give 0.98; the expected 0 shows that Frame tracks skip Lerp even without
  // `hold`.
  frames.keys = {Key(0, {0}), Key(0.5f, {1}), Key(1, {2})};
  EXPECT_EQ(SampleTrack(frames, 0.49f).v[0], 0) << "frames change on their keys, never in between";
  EXPECT_EQ(SampleTrack(frames, 0.5f).v[0], 1);

  ClipTrack colour;
  colour.property = ClipProperty::Color;
  // These keys leave `value` empty, so the four components can come only from `color`. A quarter
  // of the way, red falls from 1 to 0.75, blue rises to 0.25 and alpha falls to 0.75.
  colour.keys = {ClipKey{0, {}, Color(1, 0, 0, 1)}, ClipKey{1, {}, Color(0, 0, 1, 0)}};
  ClipValue c = SampleTrack(colour, 0.25f);
  ASSERT_EQ(c.count, 4);
  EXPECT_FLOAT_EQ(c.v[0], 0.75f);
  EXPECT_FLOAT_EQ(c.v[2], 0.25f);
  EXPECT_FLOAT_EQ(c.v[3], 0.75f);
}

TEST(ClipEvents, ComeOnceEachTimeThePlayheadPassesThem) {
  AnimationClip clip;
  // Listed out of time order on purpose: the expected strings hold only if the events are sorted.
  // The clip lasts 1 second, so in a loop End and the next lap's Start fall on the same moment,
  // End first.
  clip.events = {ClipEvent{1, "End", {}}, ClipEvent{0, "Start", {}}, ClipEvent{0.5f, "Half", {}}};
  EXPECT_EQ(ClipLength(clip), 1) << "a clip without a length lasts until its last event";
  // Joins handler names in call order, so a row checks order and repeats as well as presence. It
  // reads `clip` by reference and so sees the `loop` flag each row sets.
  auto passed = [&](double from, double to, bool includeFrom) {
    std::string out;
    PassedEvents(clip, from, to, includeFrom, [&](const ClipEvent& e) { out += e.handler + " "; });
    return out;
  };
  struct Case {
    bool loop;
    double from, to;
    bool includeFrom;
    std::string expected;
  } cases[] = {
      {false, 0, 0.1, true, "Start "},
      {false, 0, 0.1, false, ""},
      {false, 0.4, 0.5, false, "Half "},  // an event on the end of the span is passed
      {false, 0.5, 0.6, false, ""},       // and not again at the start of the next
      {false, 0.9, 1.0, false, "End "},
      {false, 1.0, 3.0, false, ""},  // a clip that plays once passes its events once
      {true, 0.9, 1.1, false, "End Start "},
      {true, 0.2, 2.6, false, "Half End Start Half End Start Half "},
  };
  for (auto& c : cases) {
    clip.loop = c.loop;
    EXPECT_EQ(passed(c.from, c.to, c.includeFrom), c.expected) << c.loop << " " << c.from << ".." << c.to;
  }
}

TEST(ClipTime, WrapsForALoopAndHoldsTheEndOtherwise) {
  AnimationClip clip;
  clip.length = 1.5f;
  // Two seconds into a clip of 1.5 stops at 1.5; looped, the same two seconds are 0.5 into the
  // second lap.
  EXPECT_FLOAT_EQ(ClipTimeAt(clip, 2), 1.5f);
  clip.loop = true;
  EXPECT_FLOAT_EQ(ClipTimeAt(clip, 2), 0.5f);
  // Length 0 returns before the remainder is taken, which would otherwise divide by zero.
  EXPECT_FLOAT_EQ(ClipTimeAt(AnimationClip{}, 3), 0) << "an empty clip stays at its start";
}

}  // namespace
}  // namespace explore
