/*
 * Drives a VideoPlayer in a World that is stepped by hand, with clips encoded in memory. The
 * colour ramp lets a test read the frame number back from a pixel, and two counters record the
 * prepared and failed notices. VideoPlayerTest has no shared pool, so a clip is read inside
 * Prepare or Play. PreparingOnAWorker shares one, and there a clip reaches the player only once
 * Settle has polled the pool.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/net/worker_pool.h"
#include "engine/scene/world.h"
#include "engine/video/test_clips.h"

namespace explore {
namespace {

using video::testing::ClipSpec;
using video::testing::MakeClip;
using video::testing::Rgb;

// Ten frames a second, each a shade brighter than the last, so the red channel tells which frame is on show.
std::vector<Rgb> Ramp(int count) {
  std::vector<Rgb> frames;
  // Red rises by 20 a frame, so frame 3 has 100 - 20 = 80. Twelve frames end at 240; a thirteenth
  // would need 260, more than a byte holds.
  for (int i = 0; i < count; ++i) frames.push_back({20 + 20 * i, 60, 60});
  return frames;
}

VideoRef ClipOf(const char* name, std::vector<uint8_t> bytes) {
  auto clip = std::make_shared<VideoClip>();
  clip->name = name;
  clip->ogg = std::move(bytes);
  return clip;
}

class VideoPlayerTest : public ::testing::Test {
 protected:
  VideoPlayerTest() {
    world.AddSystem(&audio);
    Object& o = world.CreateObject("Screen");
    screen = &o.Add<Image>();
    sound = &o.Add<AudioSource>();
    player = &o.Add<VideoPlayer>();
    player->target = Ref<Image>(screen);
    listening.push_back(player->onPrepared.Subscribe([this] { ++prepared; }));
    listening.push_back(player->onFailed.Subscribe([this] { ++failed; }));
  }
  // The world knows the audio system by its address, so it is taken out before the members are
  // destroyed.
  ~VideoPlayerTest() override { world.RemoveSystem(&audio); }

  // The red channel of the picture's centre, as a frame number of the ramp.
  int Shown() const {
    const Sprite& s = *screen->sprite;
    // Four bytes a pixel, row by row: in a 64 by 48 picture the centre is row 24, column 32, at
    // byte (24 * 64 + 32) * 4 = 6272.
    const uint8_t* p = s.frame.data() + (static_cast<size_t>(s.pixelHeight / 2) * s.pixelWidth + s.pixelWidth / 2) * 4;
    // Rounding absorbs the colour error of the lossy codec as long as it stays under 10: a red of
    // 83 gives 3.15, still frame 3.
    return static_cast<int>(std::lround((p[0] - 20) / 20.0));
  }
  void Run(float seconds) {
    // Steps of 0.05 s, two to a clip frame. Rounding the count keeps a float product just under a
    // whole number from losing a step: 0.35 s is 7 steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 20)); ++i) world.Frame(0.05f);
  }

  // The order of these members matters: the audio system is built on the mixer, and destruction
  // runs the other way, so the world goes before both.
  Mixer mixer{{.openDevice = false}};
  AudioSystem audio{mixer};
  World world;
  Image* screen = nullptr;
  AudioSource* sound = nullptr;
  VideoPlayer* player = nullptr;
  int prepared = 0, failed = 0;
  std::vector<Subscription> listening;
};

TEST_F(VideoPlayerTest, PreparingShowsTheFirstFrameAndPlayingFollowsTheClock) {
  player->clip = ClipOf("ramp", MakeClip({.frames = Ramp(10)}));
  player->Prepare();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->IsPrepared());
  EXPECT_DOUBLE_EQ(player->Length(), 1.0);
  ASSERT_EQ(screen->sprite, player->Picture());
  EXPECT_EQ(Shown(), 0);
  player->Prepare();
  EXPECT_EQ(prepared, 1) << "preparing again does nothing";

  player->Play();
  // 0.35 s at ten frames a second is 3.5, which is cut to frame 3. Stopping halfway through a
  // frame keeps small float errors from changing the answer.
  Run(0.35f);
  EXPECT_EQ(player->Frame(), 3);
  EXPECT_EQ(Shown(), 3);
  // Takes the clock past the clip's 1.0 s. Without loop the player decodes up to the last frame,
  // shows it and stops.
  Run(1);
  EXPECT_FALSE(player->IsPlaying()) << "the end of the clip";
  EXPECT_EQ(Shown(), 9) << "the last frame stays";
  EXPECT_EQ(failed, 0);
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStartAndALoopingClipWrapsRound) {
  player->clip = ClipOf("ramp", MakeClip({.frames = Ramp(10)}));
  player->Play();  // prepares on the way
  EXPECT_EQ(prepared, 1);
  Run(0.5f);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Time(), 0);
  player->Play();
  Run(0.15f);
  EXPECT_EQ(Shown(), 1) << "played again from the start";

  player->loop = true;
  // 0.15 s and 1.0 s make 1.15 s, which wraps to 0.15 s in a clip of 1.0 s: frame 1 again.
  Run(1.0f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(Shown(), 1) << "round once and on to the same place";
}

TEST_F(VideoPlayerTest, ADamagedClipRaisesTheFailureNoticeOnceAndNeverPlays) {
  std::vector<uint8_t> bytes = MakeClip({.frames = Ramp(10)});
  // The first half still begins like an Ogg file, so it passes the check in Prepare and fails only
  // when it is read.
  bytes.resize(bytes.size() / 2);
  player->clip = ClipOf("damaged", bytes);
  player->Prepare();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(prepared, 0);
  EXPECT_TRUE(player->Failed());
  EXPECT_FALSE(player->FailureReason().empty());
  // Play calls Prepare, which returns early because this same clip has already failed, so no
  // second notice is raised.
  player->Play();
  Run(0.3f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(failed, 1) << "the notice comes once for a clip";

  // A different clip makes Prepare start over, and that clears the old failure.
  player->SetClip(ClipOf("whole", MakeClip({.frames = Ramp(10)})));
  player->Play();
  EXPECT_EQ(prepared, 1) << "another clip reads afresh";
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, TheSoundTrackPlaysThroughTheAudioSourceAndStopsWithThePicture) {
  player->audioOutput = Ref<AudioSource>(sound);
  player->clip = ClipOf("talk", MakeClip({.frames = Ramp(10), .sound = true}));
  player->Play();
  EXPECT_TRUE(sound->IsPlaying());
  // The player names the sound after its clip and adds " (sound)".
  EXPECT_EQ(mixer.PlayedSounds(), std::vector<std::string>{"talk (sound)"});
  player->Stop();
  EXPECT_FALSE(sound->IsPlaying());

  player->SetClip(ClipOf("silent", MakeClip({.frames = Ramp(10)})));
  // Preparing the new clip clears the old sound, so there is nothing to hand to the audio source,
  // though it still holds the earlier track.
  player->Play();
  EXPECT_FALSE(sound->IsPlaying()) << "a clip without a sound track plays silently";
}

// With a shared pool, as in the running program: the clip is read on a worker and arrives through the main thread's
// poll, while the target keeps its own picture.
class PreparingOnAWorker : public VideoPlayerTest {
 protected:
  PreparingOnAWorker() {
    pool.Share();
    placeholder->name = "placeholder";
    screen->SetSprite(placeholder);
  }
  // Runs the pool's calls until everything handed to it has finished.
  void Settle() {
    // Only the pool is polled here and no world frame runs, so the player's clock does not move
    // while a test settles.
    while (!pool.Idle()) {
      pool.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Members of this class are destroyed before those of the base, so the pool goes while the world
  // and its players still exist.
  WorkerPool pool{2};
  std::shared_ptr<Sprite> placeholder = std::make_shared<Sprite>();
};

TEST_F(PreparingOnAWorker, TheTargetKeepsItsPictureUntilTheFirstFrameArrives) {
  player->clip = ClipOf("ramp", MakeClip({.frames = Ramp(10)}));
  player->Prepare();
  EXPECT_TRUE(player->IsPreparing());
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_EQ(prepared, 0);
  EXPECT_EQ(screen->sprite, placeholder);
  EXPECT_DOUBLE_EQ(player->Length(), 0);
  player->Prepare();  // already under way: not read twice
  Settle();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->IsPrepared());
  EXPECT_DOUBLE_EQ(player->Length(), 1.0);
  ASSERT_EQ(screen->sprite, player->Picture());
  EXPECT_EQ(Shown(), 0);
}

TEST_F(PreparingOnAWorker, APlayBeforeTheClipIsReadStartsItWhenItArrives) {
  player->audioOutput = Ref<AudioSource>(sound);
  player->clip = ClipOf("talk", MakeClip({.frames = Ramp(10), .sound = true}));
  player->Play();
  // True from the wish to play alone; the clock and the sound start only when the clip arrives.
  EXPECT_TRUE(player->IsPlaying()) << "asked to play";
  EXPECT_FALSE(sound->IsPlaying()) << "the sound waits for the picture";
  Settle();
  EXPECT_TRUE(sound->IsPlaying());
  Run(0.35f);
  EXPECT_EQ(Shown(), 3) << "the clock starts with the first frame";

  player->SetClip(ClipOf("ramp", MakeClip({.frames = Ramp(10)})));
  player->Play();
  player->Stop();  // stopped before it was read: it is prepared, not played
  Settle();
  // One notice for each of the two clips. Stop withdraws the wish to play but leaves the reading
  // under way.
  EXPECT_EQ(prepared, 2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Time(), 0);
}

TEST_F(PreparingOnAWorker, AClipLeftBeforeItIsReadIsLetGo) {
  // Each way of leaving a clip while the worker reads it: the player destroyed with its object, at once or at the end
  // of a frame, or given another clip. Nothing of the left clip may reach the player afterwards.
  enum class Leave { DestroyNow, DestroyAtEndOfFrame, OtherClip };
  for (Leave leave : {Leave::DestroyNow, Leave::DestroyAtEndOfFrame, Leave::OtherClip}) {
    // Names the way of leaving, by its number, in the message of a check that fails.
    SCOPED_TRACE(static_cast<int>(leave));
    Object& o = world.CreateObject("Another screen");
    Image& image = o.Add<Image>();
    image.SetSprite(placeholder);
    VideoPlayer& other = o.Add<VideoPlayer>();
    other.target = Ref<Image>(&image);
    int otherPrepared = 0;
    Subscription listening1 = other.onPrepared.Subscribe([&] { ++otherPrepared; });
    // Long enough that the worker is still reading when the clip is left.
    other.clip = ClipOf("long", MakeClip({.width = 320, .height = 240, .frames = Ramp(12)}));
    other.Play();
    // Turns false once the player is destroyed, which the plain reference `other` cannot tell.
    Ref<VideoPlayer> alive(&other);
    switch (leave) {
      case Leave::DestroyNow:
        world.DestroyNow(o);
        break;
      case Leave::DestroyAtEndOfFrame:
        world.Destroy(o);
        // Destroy waits for the end of the frame, so one frame must run before the player is gone.
        world.Frame(0.05f);
        break;
      case Leave::OtherClip:
        other.SetClip(ClipOf("ramp", MakeClip({.frames = Ramp(10)})));
        break;
    }
    // The abandoned reading still has to finish in the pool; its result is dropped, as the player
    // is gone or no longer waits for it.
    Settle();
    EXPECT_EQ(otherPrepared, 0) << "the left clip never arrives";
    if (leave == Leave::OtherClip) {
      ASSERT_TRUE(alive);
      // SetClip only puts the new clip in place. Nothing is read until the Play below.
      EXPECT_FALSE(other.IsPrepared());
      EXPECT_FALSE(other.IsPlaying());
      EXPECT_EQ(image.sprite, placeholder);
      other.Play();
      Settle();
      EXPECT_EQ(otherPrepared, 1) << "the new clip is read when asked for";
      EXPECT_EQ(other.clip->name, "ramp");
      world.DestroyNow(o);
    } else {
      EXPECT_FALSE(alive);
    }
  }
}

TEST_F(PreparingOnAWorker, AClipThatIsNotOggFailsAtOnceAndADamagedOneWhenRead) {
  player->clip = ClipOf("text", {'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'i', 'p'});
  player->Prepare();
  // The first bytes are checked inside Prepare, so the failure is there without Settle.
  EXPECT_TRUE(player->Failed()) << "nothing to hand a worker";
  EXPECT_EQ(failed, 1);

  std::vector<uint8_t> bytes = MakeClip({.frames = Ramp(10)});
  bytes.resize(bytes.size() / 2);
  player->SetClip(ClipOf("damaged", bytes));
  player->Play();
  Settle();
  EXPECT_EQ(failed, 2);
  EXPECT_TRUE(player->Failed());
  EXPECT_FALSE(player->IsPlaying());
  // A clip that fails never gets as far as showing a frame, so the target's picture is left alone.
  EXPECT_EQ(screen->sprite, placeholder);
}

}  // namespace
}  // namespace explore
