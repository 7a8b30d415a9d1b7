/*
 * Drives both sound banks from JSON scenes through a World, an AudioSystem and a Mixer that opens
 * no device. What happened is read from the mixer's list of played sounds, its output samples, the
 * sources' fields and two records, one of log lines and one of unknown names. Tests of the utility
 * bank run a frame after loading, since its sources do not exist before OnStart; the other bank is
 * used straight after Load.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "shell/audio_manager.h"
#include "shell/utility_audio_manager.h"

namespace explore {
namespace {

using Strings = std::vector<std::string>;

// A world with a silent mixer, a few named clips and a record of the log and of unknown sound names.
class SoundBankTest : public ::testing::Test {
 protected:
  SoundBankTest() {
    world.AddSystem(&audio);
    for (const char* name : {"click", "click2", "theme", "drip"}) {
      auto clip = std::make_shared<SoundClip>();
      clip->name = name;
      // Each sample is 0.5, so the mixer's output shows directly which sources are audible and at
      // what volume.
      clip->decoded = std::const_pointer_cast<Clip>(Clip::FromSamples(name, 1000, 1, std::vector<float>(4000, 0.5f)));
      assets->AddSound(clip);
    }
    sink = Log::AddSink([this](const LogLine& l) { log.push_back(l.text); });
    unknown = AudioSystem::UnknownSoundNamed().Subscribe([this](const std::string& n) { unknownNames.push_back(n); });
  }
  ~SoundBankTest() override {
    // The sink's lambda writes to this fixture's log, so it must go before the members do.
    Log::RemoveSink(sink);
    world.RemoveSystem(&audio);
  }
  void Load(const std::string& objects) {
    std::string error;
    ASSERT_TRUE(world.LoadNow({"bank", *Json::Parse(R"({"objects":)" + objects + "}"), assets}, &error)) << error;
  }
  // Gives the source of the first sound with exactly that name, so Click means the one at volume
  // 0.8.
  AudioSource& SourceOf(const std::string& name) {
    for (auto& s : AudioManager::Instance()->sounds)
      if (s.name == name) return *s.source;
    throw std::runtime_error("no sound " + name);
  }
  Mixer mixer{{.openDevice = false}};
  AudioSystem audio{mixer};
  World world;
  std::shared_ptr<AssetStore> assets = std::make_shared<AssetStore>();
  Strings log, unknownNames;
  int sink = 0;
  // Declared after the lists, so it is destroyed before the unknownNames that its handler appends
  // to.
  Subscription unknown;
};

// Two sounds share the name Click with different clips, so the clip that plays shows which one was
// found. BG is the only music; Drag gives just a name and a clip, which makes it an effect at
// default settings.
constexpr const char* kBank = R"([{"name":"Sounds","components":[{"type":"AudioManager","sounds":[
  {"name":"Click","clip":"click","volume":0.8},
  {"name":"Click","clip":"click2"},
  {"name":"BG","clip":"theme","loop":true,"isMusic":true,"pitch":1.5},
  {"name":"Drag","clip":"drip"}]}]}])";

TEST_F(SoundBankTest, PlaysTheFirstSoundOfAnExactNameFromItsBeginning) {
  Load(kBank);
  auto& bank = *AudioManager::Instance();
  EXPECT_EQ(SourceOf("BG").pitch, 1.5f);
  EXPECT_TRUE(SourceOf("BG").loop);
  EXPECT_EQ(SourceOf("Click").volume, 0.8f);
  EXPECT_FALSE(bank.IsAlreadyPlaying("Click")) << "nothing plays at creation";
  bank.Play("Click");
  bank.Play("Click");
  EXPECT_EQ(mixer.PlayedSounds(), (Strings{"click", "click"})) << "the second Click never plays";
  EXPECT_TRUE(bank.IsAlreadyPlaying("Click"));
  bank.Stop("Click");
  EXPECT_FALSE(bank.IsAlreadyPlaying("Click"));
  EXPECT_TRUE(unknownNames.empty());
}

TEST_F(SoundBankTest, AMissingNameLogsItAndChangesNothing) {
  Load(kBank);
  auto& bank = *AudioManager::Instance();
  bank.Play("Drag");
  ASSERT_TRUE(bank.LastFound());
  // Click exists, but the case differs, so this is a miss, and it also clears the result that Drag
  // left.
  bank.Play("click");
  EXPECT_FALSE(bank.LastFound());
  bank.Stop("Clik");
  EXPECT_FALSE(bank.IsAlreadyPlaying("Nope"));
  EXPECT_EQ(mixer.PlayedSounds(), Strings{"drip"});
  EXPECT_EQ(unknownNames, (Strings{"click", "Clik", "Nope"}));
  Strings expected{"clickSound Not Found :(", "ClikSound Not Found :(", "NopeSound Not Found :("};
  // Only the last three lines are compared, so whatever was logged earlier does not matter.
  EXPECT_EQ(Strings(log.end() - 3, log.end()), expected);
}

TEST_F(SoundBankTest, VolumeAndMuteReachOnlyTheirKind) {
  Load(kBank);
  auto& bank = *AudioManager::Instance();
  bank.MuteMusicVolume(true);
  bank.Play("BG");
  bank.Play("Drag");
  EXPECT_TRUE(SourceOf("BG").mute) << "a music sound played after muting starts muted";
  EXPECT_FALSE(SourceOf("Drag").mute);
  bank.MuteSoundVolume(true);
  bank.SetSoundVolume(0.5f);
  EXPECT_TRUE(SourceOf("Drag").mute);
  EXPECT_EQ(SourceOf("Drag").volume, 0.5f);
  EXPECT_EQ(SourceOf("BG").volume, 1);
  world.Frame(0.01f);  // the sources follow their fields by the end of the frame
  world.Frame(0.01f);
  std::vector<float> out(8);
  mixer.OutputSamples(out, 0);
  // BG and Drag have both been started, so silence here comes from the two mutes.
  EXPECT_EQ(out.back(), 0);
  bank.MuteMusicVolume(false);
  world.Frame(0.01f);
  world.Frame(0.01f);
  mixer.OutputSamples(out, 0);
  // BG gives 0.5 x 1 = 0.5; an audible Drag would add its own share on top.
  EXPECT_EQ(out.back(), 0.5f) << "the music is audible again, the effects stay muted";
}

TEST_F(SoundBankTest, ASecondBankGoesAndTheNextSceneBankRegisters) {
  Load(R"([{"name":"First","components":[{"type":"AudioManager","sounds":[{"name":"Click","clip":"click"}]}]},
           {"name":"Second","components":[{"type":"AudioManager","sounds":[{"name":"Click","clip":"click2"}]}]}])");
  EXPECT_EQ(&AudioManager::Instance()->Owner(), world.Find("First"));
  // The second bank's object is removed at the end of a frame, not during the load.
  world.Frame(0.01f);
  EXPECT_FALSE(world.Find("Second"));
  Load(R"([{"name":"Next","components":[{"type":"AudioManager","sounds":[{"name":"Click","clip":"click2"}]}]}])");
  ASSERT_TRUE(AudioManager::Instance());
  EXPECT_EQ(&AudioManager::Instance()->Owner(), world.Find("Next"));
  AudioManager::Instance()->Play("Click");
  EXPECT_EQ(mixer.PlayedSounds(), Strings{"click2"});
}

// Click and CLICK test the case rule, and Other carries a source that belongs to no bank, for the
// scene-wide mute.
constexpr const char* kUtilityBank = R"([{"name":"Sounds","components":[{"type":"Utility.AudioManager","sounds":[
  {"name":"Click","clip":"click"},
  {"name":"CLICK","clip":"click2"},
  {"name":"Theme","clip":"theme","loop":true,"isMusic":true}]}]},
  {"name":"Other","components":[{"type":"AudioSource","clip":"drip"}]}])";

TEST_F(SoundBankTest, SecondBankPlaysIgnoringCaseButStopsOnlyExactly) {
  Load(kUtilityBank);
  world.Frame(0.01f);  // its sources are made when it starts
  auto& bank = *Utility::AudioManager::Instance();
  bank.Play("click");
  EXPECT_EQ(mixer.PlayedSounds(), Strings{"click"}) << "the first of two names that differ only in case";
  // Play accepted this spelling but Stop does not, so the miss is reported and the sound goes on.
  bank.Stop("click");
  EXPECT_EQ(unknownNames, Strings{"click"});
  EXPECT_EQ(log.back(), "clickSound Not Found :(");
  EXPECT_TRUE(bank.sounds[0].source->IsPlaying());
  bank.Stop("Click");
  EXPECT_FALSE(bank.sounds[0].source->IsPlaying());
}

TEST_F(SoundBankTest, SecondBankMutingEffectsSilencesEverySourceOfTheScene) {
  Load(kUtilityBank);
  world.Frame(0.01f);
  auto& bank = *Utility::AudioManager::Instance();
  auto& other = *world.Find("Other")->Get<AudioSource>();
  auto& theme = *bank.sounds[2].source;
  bank.MuteMusicVolume(true);
  EXPECT_TRUE(theme.mute);
  EXPECT_FALSE(bank.sounds[0].source->mute) << "muting music leaves effects audible";
  bank.MuteMusicVolume(false);
  bank.MuteSoundVolume(true);
  EXPECT_TRUE(bank.isSoundMute);
  EXPECT_TRUE(theme.mute);
  EXPECT_TRUE(other.mute);
  EXPECT_TRUE(bank.sounds[1].source->mute);
  // This touches music sources only: theme is unmuted, while the effects stay muted.
  bank.MuteMusicVolume(false);
  EXPECT_TRUE(bank.sounds[0].source->mute);
  bank.MuteSoundVolume(false);
  EXPECT_FALSE(theme.mute);
  EXPECT_FALSE(other.mute);
}

}  // namespace
}  // namespace explore
