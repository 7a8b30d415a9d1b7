/*
 * Checks the storyboard code in stages: parsing, caption wrapping, the SVG of one shot, and a full
 * render. The first three stages work on strings alone; the last runs the real rsvg-convert and
 * FFmpeg programs.
 */
#include "tools/pack/storyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/pack/pack_error.h"
#include "tools/pack/pack_test_support.h"

namespace explore::pack {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The first caption holds characters that XML reserves, which the escaping test needs. The band
// takes 30 of the 90 rows and leaves 60 for the art.
constexpr const char* kBoard = R"({
  "size": [160, 90], "framesPerSecond": 4, "band": 30, "captionSize": 12,
  "shots": [
    { "seconds": 1, "caption": "if (a < b && c) — shown as written", "art": "<circle cx='80' cy='30' r='20' fill='#0369A1'/>" },
    { "seconds": 0.5, "caption": "Second", "art": "<rect x='10' y='10' width='40' height='40' fill='#DC2626'/>" }
  ]
})";

TEST(Storyboard, ReadsItsShotsAndRefusesWhatCannotBeAClip) {
  Storyboard board = ParseStoryboard(kBoard, "b.jsonnet");
  EXPECT_EQ(board.width, 160);
  EXPECT_EQ(board.framesPerSecond, 4);
  ASSERT_EQ(board.shots.size(), 2u);
  EXPECT_DOUBLE_EQ(board.Seconds(), 1.5);

  // Each entry breaks one rule: no shots, an odd width, a shot of no length, a zero frame rate, a
  // missing length, and a top level that is no object.
  for (const char* bad :
       {R"({"shots": []})", R"({"size": [161, 90], "shots": [{"seconds": 1}]})", R"({"shots": [{"seconds": 0}]})",
        R"({"framesPerSecond": 0, "shots": [{"seconds": 1}]})", R"({"shots": [{"caption": "no length"}]})", "[1, 2]"}) {
    EXPECT_THROW(ParseStoryboard(bad, "bad.jsonnet"), PackError) << bad;
  }
}

TEST(Storyboard, CaptionsWrapBetweenWordsAndATooLongOneIsRefused) {
  // 200 pixels at 10 pixels a letter: 30 characters a line after the margins.
  EXPECT_THAT(WrapCaption("A worm copies itself from computer to computer", 10, 200, 2, "c"),
              ElementsAre("A worm copies itself from", "computer to computer"));
  EXPECT_THAT(WrapCaption("Short", 10, 200, 2, "c"), ElementsAre("Short"));
  // Long words are not split: each 40-letter word takes a line and "z" needs a third, one more
  // than allowed.
  EXPECT_THROW(WrapCaption(std::string(40, 'x') + " " + std::string(40, 'y') + " z", 10, 200, 2, "c"), PackError);
}

TEST(Storyboard, AShotIsOneDocumentWithItsCaptionEscaped) {
  Storyboard board = ParseStoryboard(kBoard, "b.jsonnet");
  std::string svg = ShotSvg(board, board.shots[0], "b.jsonnet");
  EXPECT_THAT(svg, HasSubstr("if (a &lt; b &amp;&amp; c)"));
  EXPECT_THAT(svg, Not(HasSubstr("a < b")));
  // The art must come through as markup, unlike the caption.
  EXPECT_THAT(svg, HasSubstr("<circle cx='80'"));
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
}

TEST(Storyboard, RendersAReproducibleOggTheoraClip) {
  Storyboard board = ParseStoryboard(kBoard, "b.jsonnet");
  std::filesystem::path dir = FreshDir("clip");
  std::string first = RenderStoryboard(board, "b.jsonnet", EXPLORE_RSVG_CONVERT, EXPLORE_FFMPEG, dir);
  // Both calls use the same working folder, so this also shows that the first leaves nothing
  // behind that alters the second.
  std::string second = RenderStoryboard(board, "b.jsonnet", EXPLORE_RSVG_CONVERT, EXPLORE_FFMPEG, dir);
  ASSERT_GT(first.size(), 100u);
  // Every Ogg page begins with these four bytes; rfind from position 0 tests for a prefix.
  EXPECT_EQ(first.rfind("OggS", 0), 0u);
  EXPECT_THAT(first, HasSubstr("theora"));
  EXPECT_EQ(first, second) << "the same storyboard packs to the same bytes";
}

}  // namespace
}  // namespace explore::pack
