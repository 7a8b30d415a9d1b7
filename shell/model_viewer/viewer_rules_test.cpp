/*
 * Checks the viewer's address and text rules by calling the functions directly with literal inputs
 * and comparing whole results. Nothing is shared between the tests, so they hold in any order.
 * Refusals are seen in two ways: an absent result with a reason from FetchableAddress, and an
 * exception from CleanUrl.
 */
#include "shell/model_viewer/viewer_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace explore::ModelViewer {
namespace {

TEST(ViewerRules, OnlyWebAddressesAreFetched) {
  // The base ends in "/", so an address with a leading slash and one without must both join with a
  // single slash.
  const std::string base = "http://127.0.0.1:9/";
  struct Case {
    const char* address;
    const char* fetched;  // null: refused
  } cases[] = {
      {"https://models.example/heart.glb?sig=x", "https://models.example/heart.glb?sig=x"},
      {"HTTP://models.example/a.fbx", "HTTP://models.example/a.fbx"},
      {"explore-by-zuf/public/models/dna.glb", "http://127.0.0.1:9/explore-by-zuf/public/models/dna.glb"},
      {"/explore-by-zuf/public/sky.png", "http://127.0.0.1:9/explore-by-zuf/public/sky.png"},
      {"file:///etc/passwd", nullptr},
      {"ftp://models.example/a.glb", nullptr},
      {"data:model/gltf-binary;base64,Z2xURg==", nullptr},
      {"//models.example/a.glb", nullptr},
      {"C:/models/a.glb", nullptr},
      {"   ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    std::string why;
    auto address = FetchableAddress(c.address, base, &why);
    if (c.fetched) {
      ASSERT_TRUE(address);
      EXPECT_EQ(*address, c.fetched);
    } else {
      EXPECT_FALSE(address);
      EXPECT_FALSE(why.empty());
    }
  }
}

TEST(ViewerRules, CleanUrlTrimsAndEscapesBlanks) {
  EXPECT_EQ(CleanUrl("  https://a.example/my model.glb \n"), "https://a.example/my%20model.glb");
  EXPECT_THROW(CleanUrl(" \t"), std::invalid_argument);
  EXPECT_THROW(CleanUrl(""), std::invalid_argument);
}

TEST(ViewerRules, ExtensionComesFromTheLastSegment) {
  // The folder "x.y" and the query's "a.fbx" are decoys; the extension comes from "Heart.GLB"
  // alone.
  EXPECT_EQ(ModelExtension("https://a.example/x.y/Heart.GLB?sig=a.fbx"), "glb");
  EXPECT_EQ(ModelExtension("https://a.example/model"), "");
}

TEST(ViewerRules, Texts) {
  EXPECT_EQ(SpeedText(0.5f), "Speed: 0.5");
  EXPECT_EQ(SpeedText(0.123f), "Speed: 0.1");
  EXPECT_EQ(SpeedText(0.25f), "Speed: 0.2");
  EXPECT_EQ(SpeedText(1), "Speed: 1");
  EXPECT_EQ(ClipButtonLabel("Run Fast"), "Run\nFast");
  EXPECT_EQ(ClipButtonLabel("run_fast_loop"), "run\nfast\nloop");
  // One blank is enough to leave the underscores as they are.
  EXPECT_EQ(ClipButtonLabel("Take 1_a"), "Take\n1_a");
  EXPECT_EQ(ClipButtonLabel("Idle"), "Idle");
  // Exactly 18 letters, so nothing is cut.
  EXPECT_EQ(ShownClipName("Asymmetric stretch"), "Asymmetric stretch");
  // The "…" counts towards the limit: 23 letters become 17 and the mark.
  EXPECT_EQ(ShownClipName("Armature|ArmatureAction"), "Armature|Armature\u2026");
  // 19 Arabic letters take 38 bytes in UTF-8, so this fails if the cut counts bytes or splits a
  // letter.
  EXPECT_EQ(
      ShownClipName("\u0627\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637"
                    "\u0637\u0638\u0639"),
      "\u0627\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637\u0637\u2026");
  // 75.9 s is 1 min 15.9 s; the fraction is dropped, not rounded up to 16.
  EXPECT_EQ(LoadedInText(75.9), "Loaded in: 01:15");
  EXPECT_EQ(DownloadedText(0.45f), "45.00% Downloaded");
}

TEST(ViewerRules, PlaybackTimeNeverDividesByAZeroLength) {
  EXPECT_EQ(PlaybackTimeText(0.5f, 0), "00:00");
  EXPECT_EQ(PlaybackTimeText(0.5f, NAN), "00:00");
  EXPECT_EQ(PlaybackTimeText(0.5f, -3), "00:00");
  // Half of 6.9 s: 3.45 s shows its seconds and hundredths.
  EXPECT_EQ(PlaybackTimeText(0.5f, 6.9f), "03:45");
  // 1 × 4 s is the clip's very end, which wraps round to its start.
  EXPECT_EQ(PlaybackTimeText(1, 4), "00:00");
}

}  // namespace
}  // namespace explore::ModelViewer
