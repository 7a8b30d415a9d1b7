// Reproduction in man played as a pupil plays it: a system chosen from the menu, every label's dot dragged onto an
// organ by pointer, a game won and one lost to the clock, and the ways back to the menu and out of the lesson.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "simulations/common/marker_labelling_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::marker_labelling_testing;
using explore::Vec3;
using ::testing::Contains;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// The organs a school biology book labels on each system, spelled as it spells them.
const std::vector<std::string> kMale = {"Testis",          "Scrotum",        "Epididymis",          "Vas deferens",
                                        "Seminal vesicle", "Prostate gland", "Bulbourethral gland", "Urethra",
                                        "Penis",           "Urinary bladder"};
const std::vector<std::string> kFemale = {"Ovary",       "Fimbriae",   "Oviduct", "Uterus",
                                          "Endometrium", "Myometrium", "Cervix",  "Vagina"};

// How the organs lie in the body, upright: each first organ is above the second.
const std::pair<const char*, const char*> kMaleAbove[] = {
    {"Urinary bladder", "Prostate gland"},      // the prostate is under the bladder's neck
    {"Prostate gland", "Bulbourethral gland"},  // the bulbourethral glands are below the prostate
    {"Seminal vesicle", "Prostate gland"},      // the seminal vesicles lie behind the bladder, above the prostate
    {"Vas deferens", "Epididymis"},             // the vas deferens climbs from the epididymis
    {"Urethra", "Penis"},                       // the urethra runs from the bladder down through the penis
};
const std::pair<const char*, const char*> kFemaleAbove[] = {
    {"Uterus", "Cervix"},  // the cervix is the neck at the foot of the uterus
    {"Cervix", "Vagina"},  // and opens into the vagina
    {"Oviduct", "Ovary"},  // each oviduct arches over its ovary
    {"Endometrium", "Cervix"},
};

// The colours each system's organs are drawn in (art/male_system.svg, art/female_system.svg), so that a drop place
// can be read back from the picture.
const Drawn kMaleDrawnIn[] = {
    {"Testis", 0xF6, 0xDD, 0xE3},          {"Testis", 0xE0, 0xA3, 0xAE},  // and the tubules drawn in it
    {"Scrotum", 0xF2, 0xC4, 0xA9},         {"Epididymis", 0xD7, 0x8B, 0xA4},
    {"Vas deferens", 0x7C, 0x8F, 0xD0},    {"Seminal vesicle", 0xE7, 0xB3, 0xCF},
    {"Prostate gland", 0xD6, 0x9C, 0xC4},  {"Bulbourethral gland", 0xC6, 0x88, 0xB5},
    {"Urethra", 0xFB, 0xEA, 0xB2},         {"Penis", 0xED, 0xB4, 0x9F},
    {"Penis", 0xE3, 0x9A, 0x86},  // its glans
    {"Urinary bladder", 0xF7, 0xDC, 0x8F},
};
const Drawn kFemaleDrawnIn[] = {
    // Each oviduct and the fimbriae at its end are one tube, drawn in one colour.
    {"Oviduct", 0xF2, 0xA7, 0xAA},     {"Oviduct", 0xE2, 0x7F, 0x86},
    {"Oviduct", 0xC9, 0x64, 0x6B},     {"Fimbriae", 0xF2, 0xA7, 0xAA},
    {"Ovary", 0xF6, 0xD2, 0xC2},       {"Ovary", 0xFF, 0xF4, 0xEC},  // and its follicles
    {"Uterus", 0xFD, 0xE7, 0xE8},                                    // the hollow of the uterus, inside its lining
    {"Endometrium", 0xF6, 0xA7, 0xAE}, {"Myometrium", 0xD9, 0x70, 0x7A},
    {"Cervix", 0xE4, 0x89, 0x93},      {"Vagina", 0xF3, 0xB3, 0xB0},
    {"Vagina", 0xFB, 0xE0, 0xDC},
};

std::string Prefixed(const std::string& mode, const std::string& organ) { return mode + " " + organ; }

void Choose(explore::Player& pupil, const char* system) {
  pupil.Tap(system);
  pupil.Wait(0.6f);
}

void ExpectAnswerKey(explore::Player& pupil, const std::string& mode, const std::vector<std::string>& organs,
                     std::span<const Drawn> drawn) {
  Manager* game = Manager::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_THAT(game->bodyPartName, UnorderedElementsAreArray(organs));
  for (const std::string& organ : organs) {
    EXPECT_EQ(LabelOf(pupil, Prefixed(mode, organ)).partName, organ);
    EXPECT_EQ(DropOf(pupil, Prefixed(mode, organ)).partName, organ);
    // The label starts away from its own organ.
    EXPECT_NE(StandingBeside(pupil, Prefixed(mode, organ)), organ);
    // Every name is set at one size, a long one on two lines rather than smaller.
    auto* text = Find(pupil, Prefixed(mode, organ) + " label/Text").Get<explore::WorldText>();
    EXPECT_FLOAT_EQ(text->fontSize, 0.28f) << organ;
    // Its drop place stands on it: the picture under it has the organ's colour.
    EXPECT_EQ(PartUnder(pupil, mode + " mode/" + mode + " Diagram", Prefixed(mode, organ), drawn),
              DrawnLike(organ, drawn))
        << organ;
  }
  ExpectEachSlotHoldsItsOwnLabel(pupil);
  ExpectDropPlacesApart(pupil);
}

std::string Title(explore::Player& pupil) { return Find(pupil, "Top bar/Title").Get<explore::Label>()->Text(); }

// The top bar as it stands over the menu: the lesson's title and no clock, as no game runs behind it.
void ExpectTheMenusTopBar(explore::Player& pupil) {
  EXPECT_EQ(Title(pupil), "Reproduction in man");
  EXPECT_FALSE(pupil.Shows("Top bar/Buttons/Clock")) << "no clock behind the menu";
}

float DropY(explore::Player& pupil, const std::string& mode, const char* organ) {
  return Find(pupil, Prefixed(mode, organ) + " drop").Position().y;
}

TEST(ReproductionLabelling, TheMenuOffersBothSystemsAndItsLeaveButtonLeavesThroughTheShell) {
  explore::Player pupil("ReproductionLabelling");
  explore::ShellStandIn shell;
  EXPECT_TRUE(pupil.Shows("Mode menu"));
  EXPECT_THAT(pupil.Texts(), Contains("Male system"));
  EXPECT_THAT(pupil.Texts(), Contains("Female system"));
  EXPECT_FALSE(pupil.Shows("Submit")) << "the menu has no game to submit";
  ExpectTheMenusTopBar(pupil);
  pupil.Wait(0.4f);
  pupil.Checkpoint("menu");
  pupil.Tap("Leave lesson");
  EXPECT_EQ(shell.leaves, 1);
  pupil.Tap("Top bar/Leave");
  EXPECT_EQ(shell.leaves, 2) << "on the menu the top bar's leave leaves too";
}

TEST(ReproductionLabelling, TheMaleSystemsLabelsAreTheTextbooksAndAllRightScoresTen) {
  explore::Player pupil("ReproductionLabelling");
  Choose(pupil, "Male system");
  EXPECT_FALSE(pupil.Shows("Mode menu"));
  EXPECT_EQ(Title(pupil), "Male system");
  EXPECT_TRUE(pupil.Shows("Top bar/Buttons/Clock"));
  ExpectAnswerKey(pupil, "Male", kMale, kMaleDrawnIn);
  for (auto [upper, lower] : kMaleAbove)
    EXPECT_GT(DropY(pupil, "Male", upper), DropY(pupil, "Male", lower)) << upper << " above " << lower;
  // The testis hangs in the scrotum below the body, with the epididymis on it.
  EXPECT_LT(DropY(pupil, "Male", "Testis"), DropY(pupil, "Male", "Penis"));
  EXPECT_LT(std::fabs(DropY(pupil, "Male", "Testis") - DropY(pupil, "Male", "Scrotum")), 0.6f);
  pupil.Checkpoint("male start");
  explore::Button* submit = Find(pupil, "Submit").Get<explore::Button>();
  EXPECT_FALSE(submit->interactable) << "Submit opens at the first link";
  for (size_t i = 0; i < 5; ++i) Link(pupil, Prefixed("Male", kMale[i]), Prefixed("Male", kMale[i]));
  EXPECT_TRUE(submit->interactable);
  pupil.Checkpoint("male middle");
  for (size_t i = 5; i < kMale.size(); ++i) Link(pupil, Prefixed("Male", kMale[i]), Prefixed("Male", kMale[i]));
  pupil.Wait(6);
  EXPECT_EQ(ScoreShown(pupil), "10/10");
  EXPECT_THAT(pupil.Texts(), Contains("Score"));
  EXPECT_THAT(pupil.Texts(), Contains("Time left"));
  EXPECT_EQ(MarksShown(true), 10);
  pupil.Checkpoint("male won");
}

TEST(ReproductionLabelling, TheFemaleSystemLostToTheClockAndTheResultsMenuGoesBack) {
  explore::Player pupil("ReproductionLabelling");
  Choose(pupil, "Female system");
  EXPECT_EQ(Title(pupil), "Female system");
  ExpectAnswerKey(pupil, "Female", kFemale, kFemaleDrawnIn);
  for (auto [upper, lower] : kFemaleAbove)
    EXPECT_GT(DropY(pupil, "Female", upper), DropY(pupil, "Female", lower)) << upper << " above " << lower;
  pupil.Checkpoint("female start");
  pupil.Sounds();
  Link(pupil, "Female Ovary", "Female Ovary");
  Link(pupil, "Female Endometrium", "Female Myometrium");  // the lining is not the muscle
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  // Taking the last link off closes Submit again.
  std::string dot = PixelsAt(pupil, LabelOf(pupil, "Female Endometrium").dot->Owner().Position());
  pupil.Tap(dot);
  pupil.Wait(0.5f);
  EXPECT_TRUE(Find(pupil, "Submit").Get<explore::Button>()->interactable);
  pupil.Tap(PixelsAt(pupil, LabelOf(pupil, "Female Ovary").dot->Owner().Position()));
  pupil.Wait(0.5f);
  EXPECT_FALSE(Find(pupil, "Submit").Get<explore::Button>()->interactable);
  Link(pupil, "Female Ovary", "Female Ovary");
  Link(pupil, "Female Cervix", "Female Vagina");
  pupil.Checkpoint("female middle");
  WaitForTheEnd(pupil, 121);
  EXPECT_EQ(RevealOrder(pupil, 5), DownTheColumns()) << "marked down the left column, then the right";
  EXPECT_EQ(ScoreShown(pupil), "1/8");
  EXPECT_EQ(MarksShown(false), 7);
  EXPECT_THAT(pupil.Texts(), Contains("00:00"));
  pupil.Checkpoint("female lost");
  pupil.Tap("Result/Card/Leave");
  pupil.Wait(0.5f);
  EXPECT_TRUE(pupil.Shows("Mode menu"));
  EXPECT_FALSE(pupil.Shows("Result"));
  EXPECT_EQ(Manager::Instance(), nullptr);
  ExpectTheMenusTopBar(pupil);
  Choose(pupil, "Male system");
  EXPECT_EQ(Manager::Instance()->bodyPartName.size(), kMale.size());
}

TEST(ReproductionLabelling, PlayingAgainReopensTheSameSystemAndTheTopBarsLeaveGoesToTheMenu) {
  explore::Player pupil("ReproductionLabelling");
  Choose(pupil, "Female system");
  Link(pupil, "Female Vagina", "Female Vagina");
  pupil.Tap("Submit");
  pupil.Wait(5.5f);
  EXPECT_EQ(ScoreShown(pupil), "1/8");
  pupil.Tap("Play again");
  pupil.Wait(1);
  EXPECT_FALSE(pupil.Shows("Mode menu")) << "the same system opens at once";
  ASSERT_NE(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance()->bodyPartName.size(), kFemale.size());
  EXPECT_EQ(Manager::Instance()->attacedCount, 0);
  explore::ShellStandIn shell;
  pupil.Tap("Top bar/Leave");
  pupil.Wait(0.5f);
  EXPECT_EQ(shell.leaves, 0);
  EXPECT_TRUE(pupil.Shows("Mode menu"));
  ExpectTheMenusTopBar(pupil);
  pupil.Tap("Top bar/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
