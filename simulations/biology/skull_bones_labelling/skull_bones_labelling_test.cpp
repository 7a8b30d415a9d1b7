#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// The bones that a side view of the skull shows, named as a textbook labels them, in the order of their places
// (down the diagram's left, then its right). Where each lies, from the textbook: `ahead` of `behind` along the
// skull from the face back, `above` over `below`.
const char* const kBones[] = {"Frontal bone",  "Sphenoid bone", "Nasal bone",     "Zygomatic bone", "Maxilla",
                              "Parietal bone", "Temporal bone", "Occipital bone", "Mandible"};
struct Relation {
  const char* ahead;
  const char* behind;
};
const Relation kFrontToBack[] = {
    {"Frontal bone", "Parietal bone"},    // the coronal suture between them
    {"Parietal bone", "Occipital bone"},  // the lambdoid suture
    {"Frontal bone", "Sphenoid bone"},    // the greater wing lies behind the eye socket
    {"Sphenoid bone", "Temporal bone"},   // in the temple, in front of the temporal squama
    {"Nasal bone", "Maxilla"},            // the bridge of the nose stands out in front of the upper jaw
    {"Zygomatic bone", "Temporal bone"},  // the cheekbone's arch runs back to the temporal bone
    {"Temporal bone", "Occipital bone"},
};
const Relation kAboveBelow[] = {
    {"Parietal bone", "Temporal bone"},  // the squamous suture
    {"Frontal bone", "Nasal bone"},
    {"Nasal bone", "Maxilla"},
    {"Maxilla", "Mandible"},  // upper jaw over lower jaw
    {"Zygomatic bone", "Mandible"},
    {"Sphenoid bone", "Zygomatic bone"},
};

// What the picture colours each bone (art/skull.svg), so that a label's dot can be read back from the picture.
const std::map<std::string, std::array<int, 3>> kDrawnIn = {
    {"Frontal bone", {0xF2, 0xCF, 0x8D}},   {"Parietal bone", {0xB9, 0xDD, 0xB1}},
    {"Occipital bone", {0xAF, 0xC3, 0xEE}}, {"Temporal bone", {0xF1, 0xAF, 0xAF}},
    {"Sphenoid bone", {0xD9, 0xB8, 0xEC}},  {"Zygomatic bone", {0x8F, 0xD3, 0xCF}},
    {"Maxilla", {0xF6, 0xA9, 0x6B}},        {"Nasal bone", {0xF5, 0xE2, 0x7A}},
    {"Mandible", {0xCD, 0xE3, 0x9A}},
};

void LabelEveryBone(explore::Player& pupil) {
  for (int i = 0; i < 9; ++i) pupil.Drag(kBones[i], "Place " + std::to_string(i + 1));
}

explore::Vec2 At(explore::Player& pupil, const std::string& path) {
  explore::Object* o = pupil.GetWorld().Find(path);
  EXPECT_NE(o, nullptr) << path;
  if (!o) return {};
  auto p = o->Get<explore::RectLayout>()->anchoredPosition;
  return {p.x, p.y};
}

// The most that the picture's shading moves a bone's colour, as a squared distance in RGB.
constexpr int kNearEnough = 40 * 40;

// The bone whose colour lies nearest the picture's colour under a label's dot.
std::string BoneUnder(explore::Player& pupil, const std::string& bone) {
  explore::Object* skull = pupil.GetWorld().Find("Backdrop/Skull");
  if (!skull) return "no skull";
  auto* rect = skull->Get<explore::RectLayout>();
  const explore::Sprite* sprite = skull->Get<explore::Image>()->sprite.get();
  if (!sprite || sprite->png.empty()) return "no picture";
  auto pixels = explore::DecodeImage(sprite->png);
  if (!pixels) return "no pixels";
  explore::Vec2 dot = At(pupil, "Backdrop/" + bone + " point");
  float u = (dot.x - rect->anchoredPosition.x) / rect->sizeDelta.x + 0.5f;
  float v = 0.5f - (dot.y - rect->anchoredPosition.y) / rect->sizeDelta.y;
  const uint8_t* px = pixels->Pixel(static_cast<int>(u * pixels->width), static_cast<int>(v * pixels->height));
  std::string nearest;
  int best = 1 << 30;
  for (const auto& [name, c] : kDrawnIn) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d += (px[k] - c[k]) * (px[k] - c[k]);
    if (d < best) best = d, nearest = name;
  }
  // A colour far from every bone's is the background or a line, not a bone.
  if (best > kNearEnough)
    return "no bone (" + std::to_string(px[0]) + ", " + std::to_string(px[1]) + ", " + std::to_string(px[2]) + ")";
  return nearest;
}

TEST(SkullBonesLabelling, EveryLabelPointsAtTheBoneItNames) {
  explore::Player pupil("SkullBonesLabelling");
  for (const char* bone : kBones) {
    EXPECT_THAT(pupil.Texts(), Contains(bone));
    EXPECT_EQ(BoneUnder(pupil, bone), bone) << "the dot of " << bone;
  }
  // The face looks to the left: a bone further forward lies further left.
  for (const Relation& r : kFrontToBack)
    EXPECT_LT(At(pupil, std::string("Backdrop/") + r.ahead + " point").x,
              At(pupil, std::string("Backdrop/") + r.behind + " point").x)
        << r.ahead << " lies in front of " << r.behind;
  for (const Relation& r : kAboveBelow)
    EXPECT_GT(At(pupil, std::string("Backdrop/") + r.ahead + " point").y,
              At(pupil, std::string("Backdrop/") + r.behind + " point").y)
        << r.ahead << " lies above " << r.behind;
}

TEST(SkullBonesLabelling, AQuickFullLabellingWinsThreeStars) {
  explore::Player pupil("SkullBonesLabelling");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  pupil.Checkpoint("start");
  pupil.Sounds();
  for (int i = 0; i < 8; ++i) pupil.Drag(kBones[i], "Place " + std::to_string(i + 1));
  auto sounds = pupil.Sounds();
  EXPECT_THAT(sounds, Contains("sound:drag"));
  EXPECT_THAT(sounds, Contains("sound:drop"));
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Frontal bone card/Tick/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  pupil.Checkpoint("middle");
  pupil.Drag("Mandible", "Place 9");
  pupil.Wait(1.6f);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  EXPECT_FALSE(pupil.Shows("Backdrop/Tray")) << "every name is on the diagram: the empty tray goes";
  pupil.Tap("Victory/Slide/Card/Close");
  pupil.Checkpoint("the labelled skull");
}

TEST(SkullBonesLabelling, AMissGoesBackWithACrossAndASlowLabellingEarnsOneStar) {
  explore::Player pupil("SkullBonesLabelling");
  ExpectAWrongDropCrossesAndGoesBack(pupil, {"Temporal bone", "Place 8"});  // the occipital bone's place
  ExpectAWinAfter(pupil, 40, LabelEveryBone, 2);                            // finished after half a minute
}

TEST(SkullBonesLabelling, LettingANameGoOnThePictureAwayFromEveryPlaceIsNoAnswer) {
  explore::Player pupil("SkullBonesLabelling");
  pupil.Drag("Maxilla", "640,300");
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Maxilla card/Cross/Mark"));
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Maxilla card/Tick/Mark"));
  pupil.Drag("Maxilla", "Place 5");
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Maxilla card/Tick/Mark"));
}

TEST(SkullBonesLabelling, AMinuteOrMoreEarnsOneStar) {
  explore::Player pupil("SkullBonesLabelling");
  ExpectAWinAfter(pupil, 62, LabelEveryBone, 1);
  pupil.Checkpoint("slow");
}

TEST(SkullBonesLabelling, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("SkullBonesLabelling");
  ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

// Play again restarts the item through the shell, and Leave leaves it: neither opens the first scene directly.
TEST(SkullBonesLabelling, TheVictoryButtonsPlayAgainAndLeaveThroughTheShell) {
  explore::Player pupil("SkullBonesLabelling");
  ExpectTheVictoryPlaysAgainAndLeaves(pupil, LabelEveryBone);
}

TEST(SkullBonesLabelling, TheSoundsButtonSilencesTheDrops) {
  explore::Player pupil("SkullBonesLabelling");
  ExpectTheSoundsButtonSilencesTheDrops(pupil, {"Frontal bone", "Place 1"}, {"Sphenoid bone", "Place 2"});
}

}  // namespace
