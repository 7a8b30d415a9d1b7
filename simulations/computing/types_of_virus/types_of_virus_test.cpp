/*
 * Drives the malware video activity through its buttons and checks the state left behind: the clip
 * and time of the video player, the alpha of each button, whether the screen is active, and the
 * sounds heard. The helpers look objects up afresh in the player's world at each call. Tests that
 * care about particular sounds first call Sounds() and drop the result, so that earlier ones do
 * not count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"
#include "shell/navigation/navigation.h"
#include "tools/play/player.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

const char* const kViruses[] = {"Boot-sector virus", "File infector", "Macro virus", "Worm",
                                "Trojan horse",      "Logic bomb"};

// The result of the search is dereferenced unchecked, so the scene must hold a video player when
// this is called.
explore::VideoPlayer& Video(explore::Player& pupil) { return *pupil.GetWorld().FindFirst<explore::VideoPlayer>(); }

// Gives -1 for a missing object, which matches neither 1 nor 0.6, so a mistyped path fails the
// expectation. An object that is found must carry a CanvasGroup.
float Alpha(explore::Player& pupil, const std::string& path) {
  explore::Object* o = pupil.GetWorld().Find(path, true);
  return o ? o->Get<explore::CanvasGroup>()->alpha : -1;
}

bool ScreenShown(explore::Player& pupil) {
  explore::Object* screen = pupil.GetWorld().Find("Lesson/Viruses/Video card/Screen", true);
  return screen && screen->Active();
}

// Counts the shell's leaves while a test runs; made after the player, whose shell registers its own.
struct Shell {
  int leaves = 0;
  Shell() {
    explore::navigation::SetOperations([this] { ++leaves; }, [] {});
  }
  // The leave callback holds `this`, so it has to be withdrawn before the counter dies. Declared
  // after the player, a Shell is also destroyed before it.
  ~Shell() { explore::navigation::ClearOperations(); }
};

TEST(TypesOfVirus, AButtonPlaysItsClipWhileTheOthersDim) {
  explore::Player pupil("TypesOfVirus");
  EXPECT_FALSE(ScreenShown(pupil));
  EXPECT_THAT(pupil.Texts(), Contains("Choose a kind of malware to watch how it spreads"));
  pupil.Checkpoint("start");

  pupil.Tap("Worm");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:click"));
  explore::VideoPlayer& video = Video(pupil);
  EXPECT_TRUE(video.IsPlaying());
  EXPECT_EQ(video.clip->name, "clips/worm.jsonnet");
  EXPECT_TRUE(ScreenShown(pupil));
  // Exactly one button may be at full alpha, so the whole list is checked and not just the one
  // tapped.
  for (const char* virus : kViruses)
    EXPECT_FLOAT_EQ(Alpha(pupil, std::string("Lesson/Viruses/") + virus), std::string(virus) == "Worm" ? 1 : 0.6f)
        << virus;
  // Six seconds at eight frames a second is about frame 48, which leaves some slack over the 40
  // expected below.
  pupil.Wait(6);
  EXPECT_GT(video.Frame(), 40) << "the clip runs at eight frames a second";
  pupil.Checkpoint("playing");

  // Another kind switches at once; the same one again starts from its beginning.
  pupil.Tap("Trojan horse");
  EXPECT_EQ(video.clip->name, "clips/trojan_horse.jsonnet");
  EXPECT_FLOAT_EQ(Alpha(pupil, "Lesson/Viruses/Worm"), 0.6f);
  EXPECT_FLOAT_EQ(Alpha(pupil, "Lesson/Viruses/Trojan horse"), 1);
  // Lets the clip run well past 0.1 seconds, so that the time read after the second tap can only
  // be that small if the clip was rewound.
  pupil.Wait(3);
  pupil.Tap("Trojan horse");
  EXPECT_LT(video.Time(), 0.1);
  EXPECT_TRUE(video.IsPlaying());
}

TEST(TypesOfVirus, EveryClipLastsTwentyToThirtySecondsAndPlaysToItsEnd) {
  explore::Player pupil("TypesOfVirus");
  for (const char* virus : kViruses) {
    pupil.Tap(virus);
    pupil.Frames(1);  // the clip is read beside the frame loop, and is ready by the next frame
    explore::VideoPlayer& video = Video(pupil);
    EXPECT_FALSE(video.Failed()) << virus << ": " << video.FailureReason();
    EXPECT_GE(video.Length(), 20) << virus;
    EXPECT_LE(video.Length(), 30) << virus;
  }
  // One second more than the 30 allowed above, so the last clip chosen has ended whatever its
  // exact length.
  pupil.Wait(31);
  EXPECT_FALSE(Video(pupil).IsPlaying()) << "the logic bomb's clip is over";
  // Frames count from 0: a clip of 20 seconds has 160 frames at eight a second, and its last is
  // 159.
  EXPECT_EQ(Video(pupil).Frame(), static_cast<int>(Video(pupil).Length() * 8) - 1) << "its last frame stays";
  pupil.Checkpoint("end");
}

TEST(TypesOfVirus, ResetStopsTheVideoAndLightsEveryButton) {
  explore::Player pupil("TypesOfVirus");
  pupil.Tap("Macro virus");
  pupil.Wait(2);
  pupil.Sounds();
  pupil.Tap("Reset");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:click"));
  EXPECT_FALSE(Video(pupil).IsPlaying());
  EXPECT_EQ(Video(pupil).Time(), 0);
  EXPECT_FALSE(ScreenShown(pupil));
  for (const char* virus : kViruses) EXPECT_FLOAT_EQ(Alpha(pupil, std::string("Lesson/Viruses/") + virus), 1);
  pupil.Tap("Reset");  // with nothing playing it only restores the buttons
  EXPECT_FALSE(ScreenShown(pupil));
}

TEST(TypesOfVirus, TheSoundButtonSilencesEverythingAndBringsItBack) {
  explore::Player pupil("TypesOfVirus");
  pupil.Sounds();
  pupil.Tap("Sound button");
  // The same listener that the sound button switches, found through the main camera; the pointer
  // is kept to read its state after both taps.
  auto* listener = explore::Camera::Main()->Owner().Get<explore::AudioListener>();
  EXPECT_FALSE(listener->Enabled());
  EXPECT_FLOAT_EQ(Alpha(pupil, "Lesson/Top bar/Buttons/Sound button"), 0.6f);
  EXPECT_THAT(pupil.Sounds(), IsEmpty()) << "its own click is not heard";
  pupil.Tap("File infector");
  EXPECT_THAT(pupil.Sounds(), IsEmpty());
  EXPECT_TRUE(Video(pupil).IsPlaying()) << "the video plays on without sound";

  pupil.Tap("Sound button");
  EXPECT_TRUE(listener->Enabled());
  EXPECT_FLOAT_EQ(Alpha(pupil, "Lesson/Top bar/Buttons/Sound button"), 1);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:click"));
}

TEST(TypesOfVirus, SilenceEndsWithTheScene) {
  explore::Player pupil("TypesOfVirus");
  pupil.Tap("Sound button");
  // This reference turns empty once the old scene's object is destroyed, which tells the old
  // "Lesson" from the new one of the same name.
  explore::Ref<explore::Object> first(pupil.GetWorld().Find("Lesson"));
  pupil.Tap("Lesson/Top bar/Buttons/Restart");
  // Both halves are needed: the old object gone and a new one in place. Looking for "Lesson" alone
  // could succeed at once on the scene being replaced.
  ASSERT_TRUE(pupil.RunUntil([&] { return !first && pupil.GetWorld().Find("Lesson"); }));
  pupil.Sounds();
  pupil.Tap("Worm");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:click")) << "the restarted activity is heard";
}

TEST(TypesOfVirus, TheTopBarLeavesThroughTheShellAfterAClick) {
  explore::Player pupil("TypesOfVirus");
  Shell shell;
  pupil.Sounds();
  pupil.Tap("Top bar/Leave");
  // The count shows that one tap asks the shell to leave exactly once.
  EXPECT_EQ(shell.leaves, 1);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:click"));
}

}  // namespace
