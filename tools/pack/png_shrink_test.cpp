#include "tools/pack/png_shrink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/pack_test_support.h"
#include "tools/pack/png_pixels.h"
#include "tools/pack/raster.h"

namespace explore::pack {
namespace {

namespace fs = std::filesystem;

// 8 bytes of signature, 8 of chunk length and type, 8 of width and height and 1 of bit depth come
// before it, 25 in all.
constexpr size_t kColourTypeOffset = 25;  // in the PNG header chunk
constexpr char kPaletteColourType = 3;

// Flat colours with soft edges, as most lesson art is drawn.
constexpr const char* kArtSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">
  <rect x="4" y="4" width="112" height="72" rx="10" fill="#dbeafe" stroke="#1e3a8a" stroke-width="3"/>
  <circle cx="40" cy="40" r="22" fill="#f97316"/><path d="M70 60 L100 20" stroke="#16a34a" stroke-width="5"/>
</svg>)svg";
// A soft glow fading to clear, the picture most likely to band.
constexpr const char* kGlowSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
  <defs><radialGradient id="g"><stop offset="0" stop-color="#fff7c2"/>
  <stop offset="0.4" stop-color="#f5b91f" stop-opacity="0.8"/><stop offset="1" stop-color="#f5b91f" stop-opacity="0"/>
  </radialGradient></defs><circle cx="60" cy="60" r="60" fill="url(#g)"/>
</svg>)svg";
// The same glow in four flat steps: what a banded palette version of it looks like.
constexpr const char* kBandedGlowSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
  <circle cx="60" cy="60" r="60" fill="#f5b91f" fill-opacity="0.2"/>
  <circle cx="60" cy="60" r="42" fill="#f5b91f" fill-opacity="0.5"/>
  <circle cx="60" cy="60" r="24" fill="#f8d060" fill-opacity="0.85"/><circle cx="60" cy="60" r="10" fill="#fff7c2"/>
</svg>)svg";
// Fine noise in every channel: no 256 colours come near it.
constexpr const char* kNoiseSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <filter id="n" x="0" y="0" width="1" height="1">
  <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="3" seed="7"/></filter>
  <rect width="64" height="64" filter="url(#n)"/>
</svg>)svg";

PngTools Tools() { return {EXPLORE_PNGQUANT, EXPLORE_ADVPNG}; }

std::string Rasterise(const char* svg, const fs::path& workDir) {
  return RasteriseSvg(svg, "test.svg", EXPLORE_RSVG_CONVERT, workDir);
}

// Reads the encoded bytes, so the `palette` flag that ShrinkPng reports can be checked against the
// picture it really returns.
bool IsPalette(const std::string& png) { return png.at(kColourTypeOffset) == kPaletteColourType; }

TEST(ShrinkPng, QuantisesArtAndGlowsToSmallerPalettePicturesOfTheSameSizeThatLookTheSame) {
  auto dir = FreshDir("work");
  for (const char* svg : {kArtSvg, kGlowSvg}) {
    std::string original = Rasterise(svg, dir);
    ShrunkPng shrunk = ShrinkPng(original, "test.svg", Tools(), dir);
    EXPECT_TRUE(shrunk.palette);
    EXPECT_TRUE(IsPalette(shrunk.png));
    EXPECT_LT(shrunk.png.size(), original.size() / 2);
    RgbaPixels before = DecodePngPixels(original, "original"), after = DecodePngPixels(shrunk.png, "shrunk");
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    // Measured on the final bytes, after the recompressor, while ShrinkPng itself compares the
    // quantiser's output.
    EXPECT_LE(WorstBlockDrift(before, after), kMaxPaletteDrift);
  }
  // Rasterise and ShrinkPng both worked in this folder, so a file left behind by either one fails
  // the test.
  EXPECT_TRUE(fs::is_empty(dir)) << "the work files are removed";
}

TEST(ShrinkPng, KeepsEveryPixelOfAPictureThatWouldFallBelowTheQualityFloor) {
  auto dir = FreshDir("work");
  std::string original = Rasterise(kNoiseSvg, dir);
  ShrunkPng shrunk = ShrinkPng(original, "noise.svg", Tools(), dir);
  EXPECT_FALSE(shrunk.palette);
  // Equal size is allowed: the recompressor leaves the file as it was when it gains nothing.
  EXPECT_LE(shrunk.png.size(), original.size());
  EXPECT_EQ(DecodePngPixels(shrunk.png, "shrunk").rgba, DecodePngPixels(original, "original").rgba);
}

// A quantiser that passes its own score but bands the glow: the picture must stay full colour all the same.
TEST(ShrinkPng, KeepsFullColourWhenThePaletteWouldBandAGradient) {
  auto dir = FreshDir("work");
  fs::path banded = dir / "banded" / "glow.png";
  // ShrinkPng drops a palette picture that is not smaller than the original before it looks at
  // drift, so the banded picture must stay the smaller file for this test to reach the drift
  // check.
  WriteFileBytes(banded, Rasterise(kBandedGlowSvg, dir / "banded"));
  fs::path quantiser = dir / "banding-quantiser";
  // The script skips its arguments up to --output, then copies the banded picture to the path that
  // follows. It ignores the quality range and ends with the status of cp, so ShrinkPng sees a
  // quantiser that succeeded.
  WriteFileBytes(quantiser,
                 "#!/bin/sh\nwhile [ \"$1\" != --output ]; do shift; done\ncp '" + banded.string() + "' \"$2\"\n");
  // The script needs its execute permission before ShrinkPng can start it as a program.
  fs::permissions(quantiser, fs::perms::owner_all);

  std::string original = Rasterise(kGlowSvg, dir);
  ShrunkPng shrunk = ShrinkPng(original, "glow.svg", {quantiser.string(), EXPLORE_ADVPNG}, dir / "shrink");
  EXPECT_FALSE(shrunk.palette);
  EXPECT_EQ(DecodePngPixels(shrunk.png, "shrunk").rgba, DecodePngPixels(original, "original").rgba);
}

// Bundles are named by their digest, so a picture must come out byte for byte the same on every build.
TEST(ShrinkPng, GivesTheSameBytesEveryTimeWhateverTheNumberOfThreads) {
  auto dir = FreshDir("work");
  std::string original = Rasterise(kGlowSvg, dir);
  // The first run takes the thread count the environment happens to give; the later two fix it at
  // one and three and must match it.
  std::string first = ShrinkPng(original, "glow.svg", Tools(), dir).png;
  setenv("OMP_NUM_THREADS", "1", 1);
  std::string single = ShrinkPng(original, "glow.svg", Tools(), dir).png;
  setenv("OMP_NUM_THREADS", "3", 1);
  std::string three = ShrinkPng(original, "glow.svg", Tools(), dir).png;
  // The variable belongs to the whole process, so leaving it set would carry over into later
  // tests.
  unsetenv("OMP_NUM_THREADS");
  EXPECT_EQ(single, first);
  EXPECT_EQ(three, first);
}

TEST(ShrinkPng, NamesThePictureWhenAToolFails) {
  auto dir = FreshDir("work");
  std::string original = Rasterise(kArtSvg, dir);
  // A path inside the fresh folder, so no program can be there.
  PngTools missing = {(dir / "no-such-quantiser").string(), EXPLORE_ADVPNG};
  try {
    ShrinkPng(original, "art/coil.svg", missing, dir);
    // Without this the test would pass when nothing is thrown, as the checks stand in the catch
    // block.
    ADD_FAILURE() << "shrank without its quantiser";
  } catch (const PackError& error) {
    // The prefix is the name passed in, not the work file the tool was given.
    EXPECT_THAT(error.what(), ::testing::HasSubstr("art/coil.svg: "));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("no-such-quantiser"));
  }
}

RgbaPixels Filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  RgbaPixels pixels{width, height, {}};
  for (int i = 0; i < width * height; ++i) pixels.rgba.insert(pixels.rgba.end(), {r, g, b, a});
  return pixels;
}

TEST(WorstBlockDrift, MeasuresBandsAndBlotchesButNotDitherOrHiddenColour) {
  // Neither side is a multiple of the 8-pixel block: the columns are 8, 8 and 4 wide and the rows
  // 8 and 4 high, so the grid has cut-off blocks on two edges.
  const RgbaPixels grey = Filled(20, 12, 128, 128, 128, 255);
  struct Case {
    const char* what;
    RgbaPixels after;
    double atLeast, atMost;
  };
  RgbaPixels dithered = grey, blotch = grey, clear = Filled(20, 12, 10, 200, 30, 0), edge = grey;
  // A checkerboard of 120 and 136 in red. Each block has even sides, so half its pixels take each
  // value and the mean stays at 128.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) dithered.rgba[(y * 20 + x) * 4] = (x + y) % 2 ? 136 : 120;
  // Green goes from 128 to 134 over exactly one whole block, the middle one of the top row, so its
  // mean moves by the full 6.
  for (int y = 0; y < 8; ++y)
    for (int x = 8; x < 16; ++x) blotch.rgba[(y * 20 + x) * 4 + 1] = 134;
  // Blue drops from 128 to 108 in the 4 by 4 corner block. Its 16 pixels give a drift of 320 / 16
  // = 20; dividing by a full block's 64 would give 5.
  for (int y = 8; y < 12; ++y)
    for (int x = 16; x < 20; ++x) edge.rgba[(y * 20 + x) * 4 + 2] = 108;  // the ragged corner block counts too
  RgbaPixels clearAfter = Filled(20, 12, 240, 0, 90, 0);
  // Both limits are the same number in each case, so the drift must match exactly. It can, because
  // at alpha 255 the means come from sums of whole numbers.
  for (const Case& c : std::vector<Case>{{"the same picture", grey, 0, 0},
                                         {"even dither", dithered, 0, 0},
                                         {"one block moved by 6 levels", blotch, 6, 6},
                                         {"a corner block moved by 20 levels", edge, 20, 20}}) {
    SCOPED_TRACE(c.what);
    double drift = WorstBlockDrift(grey, c.after);
    EXPECT_GE(drift, c.atLeast);
    EXPECT_LE(drift, c.atMost);
  }
  // At alpha 0 the weighted colours are all zero on both sides, and the alpha means are equal too.
  EXPECT_EQ(WorstBlockDrift(clear, clearAfter), 0) << "colour under clear pixels is never seen";
  // One extra row is enough: sizes are compared before any block is read.
  EXPECT_EQ(WorstBlockDrift(grey, Filled(20, 13, 128, 128, 128, 255)), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace explore::pack
