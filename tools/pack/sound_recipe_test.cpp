/*
 * Covers the recipe code at three levels: what the parser accepts and refuses, which words reach
 * the SoX commands, and what the rendered bytes contain. The command tests start no program, while
 * the rendering tests run the SoX named by EXPLORE_SOX. The last test goes through the recipes in
 * the kit folder itself, so a change to a sound there can fail it without any change in code.
 */
#include "tools/pack/sound_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/pack_test_support.h"

namespace explore::pack {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(SoundRecipe, RendersAnOggVorbisFileTheSameWayEachTime) {
  auto dir = FreshDir("work");
  SoundRecipe recipe = ParseSoundRecipe(ReadFileBytes(TestData() / "kit/sounds/tune.json"), "tune.json");
  EXPECT_TRUE(recipe.music);
  EXPECT_EQ(recipe.notes.size(), 2u);
  std::string first = RenderSoundRecipe(recipe, "tune.json", EXPLORE_SOX, dir);
  std::string second = RenderSoundRecipe(recipe, "tune.json", EXPLORE_SOX, dir);
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(first.substr(0, 4), "OggS");
  EXPECT_THAT(first, HasSubstr("vorbis"));
  // Both renders use the same recipe and folder, so a difference would come from the encoder's
  // output, such as a random stream serial number, which "-R" is there to prevent.
  EXPECT_EQ(first, second);
}

TEST(SoundRecipe, BuildsRepeatableSoxCommandsWithEveryNoteInOrder) {
  SoundRecipe recipe = ParseSoundRecipe(ReadFileBytes(TestData() / "kit/sounds/tune.json"), "tune.json");
  auto commands = SoxCommands(recipe, "sox", "raw.wav", "out.ogg");
  ASSERT_EQ(commands.size(), 2u);
  for (const auto& command : commands) EXPECT_THAT(command, Contains("-R"));
  // Two notes, repeated twice: four synth chains.
  EXPECT_EQ(std::count(commands[0].begin(), commands[0].end(), "synth"), 4);
  // Separators stand between chains only, hence one fewer than the chains.
  EXPECT_EQ(std::count(commands[0].begin(), commands[0].end(), ":"), 3);
  EXPECT_THAT(commands[1], Contains("lowpass"));
  // The overall gain is the last effect, so its value, written with four decimals, is the last
  // word of the command.
  EXPECT_EQ(commands[1].back(), "-24.0000");
}

TEST(SoundRecipe, ASeamlessLoopHasNoRampAtItsEndsAndRefusesFades) {
  SoundRecipe loop =
      ParseSoundRecipe(R"({"kind": "music", "length": 1, "synth": ["sine", "1000"], "seamless": true})", "loop.json");
  EXPECT_TRUE(loop.seamless);
  auto commands = SoxCommands(loop, "sox", "raw.wav", "out.ogg");
  // Both commands are checked because "fade" has two sources: the ramp on each note in the first
  // and the recipe's own fades in the second.
  for (const auto& command : commands) EXPECT_THAT(command, Not(Contains("fade")));
  SoundRecipe plain = ParseSoundRecipe(R"({"kind": "music", "length": 1, "synth": ["sine", "1000"]})", "plain.json");
  // The same recipe without the flag does get the ramp, which shows that the absence above is due
  // to `seamless`.
  EXPECT_THAT(SoxCommands(plain, "sox", "raw.wav", "out.ogg")[0], Contains("fade"));
  EXPECT_THROW(
      ParseSoundRecipe(R"({"length": 1, "synth": ["sine", "1000"], "seamless": true, "fadeOut": 0.1})", "faded.json"),
      PackError);
  EXPECT_THROW(ParseSoundRecipe(R"({"length": 1, "synth": ["sine", "1000"], "seamless": "yes"})", "odd.json"),
               PackError);
}

// The rate in an Ogg Vorbis file's identification header: after "\x01vorbis", a version and a channel count.
int OggSampleRate(const std::string& ogg) {
  size_t header = ogg.find("\x01vorbis");
  // The rate occupies bytes 12 to 15 counted from the marker: 7 for the marker, 4 for the version,
  // 1 for the channels. A result of 0 matches no expected rate, so a missing header fails the
  // test.
  if (header == std::string::npos || header + 16 > ogg.size()) return 0;
  int rate = 0;
  // The rate is stored lowest byte first, so the loop runs from the last byte down: 22 56 00 00 in
  // hex gives 0x5622, which is 22050.
  for (int i = 3; i >= 0; --i) rate = (rate << 8) | static_cast<unsigned char>(ogg[header + 12 + i]);
  return rate;
}

// One case lies below the 5000 Hz limit and one above it. The third has no low-pass at all, whose
// stored value of 0 must not be taken for a very low cutoff.
TEST(SoundRecipe, ASoundLowPassedWellBelowHalfTheRateIsStoredAtHalfTheRate) {
  auto dir = FreshDir("work");
  struct Case {
    const char* json;
    int rate;
  };
  for (const Case& c :
       {Case{R"({ "kind": "effect", "length": 0.1, "synth": ["triangle", "440"], "lowpass": 2000 })", 22050},
        Case{R"({ "kind": "effect", "length": 0.1, "synth": ["triangle", "440"], "lowpass": 9000 })", 44100},
        Case{R"({ "kind": "effect", "length": 0.1, "synth": ["square", "440"] })", 44100}}) {
    SCOPED_TRACE(c.json);
    SoundRecipe recipe = ParseSoundRecipe(c.json, "sound.json");
    std::string ogg = RenderSoundRecipe(recipe, "sound.json", EXPLORE_SOX, dir);
    EXPECT_EQ(OggSampleRate(ogg), c.rate);
  }
}

TEST(SoundRecipe, RefusesWordsThatAreNotASoundAndValuesOutOfRange) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each case breaks one rule. The 9 s length exceeds the 3 s allowed for an effect, and the two
  // 0.08 s fades are each in range but together outlast the 0.1 s sound.
  for (const Case& bad : {
           Case{R"({"length": 0.1, "synth": ["sine", "440", "-o"]})", "\"-o\" is not allowed"},
           Case{R"({"length": 0.1, "synth": ["sine; rm -rf x", "440"]})", "is not allowed"},
           Case{R"({"length": 0.1, "synth": ["sine", "440 trim"]})", "is not allowed"},
           Case{R"({"length": 0.1, "synth": ["sine", "440"], "gain": 6})", "gain"},
           Case{R"({"length": 9, "synth": ["sine", "440"]})", "length"},
           Case{R"({"length": 0.1, "synth": ["sine", "440"], "fadeIn": 0.08, "fadeOut": 0.08})", "fades"},
           Case{R"({"kind": "song", "length": 0.1, "synth": ["sine", "440"]})", "kind"},
           Case{R"({"synth": ["sine", "440"]})", "length: required"},
           Case{R"({"notes": []})", "notes"},
       }) {
    SCOPED_TRACE(bad.json);
    try {
      ParseSoundRecipe(bad.json, "kit/sounds/bad.json");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const PackError& error) {
      EXPECT_THAT(error.what(), HasSubstr("kit/sounds/bad.json: "));
      EXPECT_THAT(error.what(), HasSubstr(bad.message));
    }
  }
}

}  // namespace
}  // namespace explore::pack

namespace explore::pack {
namespace {

TEST(KitSounds, EveryRecipeRendersToAShortSoftOgg) {
  auto dir = FreshDir("work");
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(EXPLORE_SOURCE_DIR) / "kit/sounds")) {
    if (entry.path().extension() != ".json") continue;
    std::string name = entry.path().stem().string();
    names.push_back(name);
    SCOPED_TRACE(name);
    SoundRecipe recipe = ParseSoundRecipe(ReadFileBytes(entry.path()), name);
    EXPECT_LE(recipe.gain, -12) << "kit sounds stay soft";
    // The name and the recipe's kind must agree in both directions: a "music-" file has to be
    // music, and no other file may be.
    EXPECT_EQ(recipe.music, name.starts_with("music-"));
    EXPECT_EQ(RenderSoundRecipe(recipe, name, EXPLORE_SOX, dir).substr(0, 4), "OggS");
  }
  // The scan above accepts whatever it finds, even an empty folder, so the sounds that must exist
  // are asked for by name.
  for (const char* needed :
       {"click", "correct", "wrong", "win", "lose", "drag", "drop", "pop", "whoosh", "music-calm"}) {
    EXPECT_THAT(names, Contains(needed));
  }
}

}  // namespace
}  // namespace explore::pack
