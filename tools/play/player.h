#pragma once
// The real program without a window: the real store and content road, on a fixed clock and a seeded random source.
// Tests drive it as a pupil would; explore-play runs the same class from a script.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "shell/addressable_manager.h"

namespace explore {

class World;

// A command that could not be carried out: an unknown item, a logged exception, a load that failed.
class PlayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  int width = 1280;
  int height = 720;
  uint64_t seed = 1;
  std::filesystem::path dataDir;   // a fresh temporary folder when empty
  std::filesystem::path storeDir;  // the built store; found beside the program when empty
  std::filesystem::path packDir;   // the built-in scenes; found beside the program when empty
  // The build settings. With no endpoint the player serves `storeDir` to itself, demanding a random access query.
  ShellSettings shell;
  bool network = true;  // what the device reports about its network
  // Draws every frame on a headless GPU, as the window does, instead of only for pictures.
  bool drawEveryFrame = false;
  // Lints every screen the run reaches once it has stood still for its dialogs to ease in (a shown dialog, help card
  // or panel, a new scene), and fails the next command on a problem. The monkey never lints.
  bool lintScreens = true;
};

// What one frame cost, measured when drawing every frame.
struct FrameSample {
  double logicMs = 0;  // the main thread's processor time, less its time inside the GPU's calls
  double frameMs = 0;  // the whole frame, drawing finished
  int drawCalls = 0;   // of the last picture drawn
};

class Player {
 public:
  explicit Player(PlayerOptions options = {});
  // Opens an item as the host would, and waits for the outcome.
  explicit Player(const std::string& key, PlayerOptions options = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Every item key in the store's catalogue.
  std::vector<std::string> Keys() const;
  // Runs frames until the latest start-up run has ended; false when it did not succeed.
  bool WaitForStartup();
  // Launches the item as the host would (LoadData) and waits for "simulationLoaded" or "veskoFailure"; throws
  // PlayerError when it failed.
  void Open(const std::string& key);
  // Calls a host entry and runs a frame, so the call is delivered.
  void Host(const std::string& method, const std::string& text = {});
  // Addresses the device was asked to open (the update button), in order.
  const std::vector<std::string>& OpenedAddresses() const;
  // Messages the host received, in order.
  const std::vector<std::string>& Messages() const;
  // Runs frames until `done` holds or the game clock has run `seconds` (downloads go on in real time meanwhile).
  bool RunUntil(const std::function<bool()>& done, float seconds = 60);
  AddressableManager& Shell();
  // The address the shell fetches its configuration from, as given (with its query).
  const std::string& StoreBase() const;
  // Runs frames of 1/60 s for this much game-clock time.
  void Wait(float seconds);
  void Frames(int count);

  // Pointer input as a finger would give it. A target is "x,y" in pixels from the top left, or an object's name,
  // path or visible text; a covered or off-screen target fails.
  void Tap(const std::string& target);
  void Press(const std::string& target);
  void Move(const std::string& target);
  void Release();
  void Drag(const std::string& from, const std::string& to);
  // Drags a slider's knob to the place of that value.
  void Slide(const std::string& target, float value);
  // Two fingers about a target (the screen's centre when empty), spreading (factor above 1) or closing over a fifth of
  // a second, then lifted. The wheel turns too, as a touch pad's pinch does, for what zooms by the wheel.
  void Pinch(float factor, const std::string& around = {});
  // One to five screen fingers side by side (60 px apart, the first at `from`), put down, moved together to `to` over
  // a fifth of a second and lifted: a two-finger swipe is Touch(2, ...). The first is touch 0, the primary pointer.
  void Touch(int fingers, const std::string& from, const std::string& to);
  // Gives the device a gyroscope held at this attitude (Euler degrees, applied z, x, y).
  void Tilt(Vec3 eulerDegrees);
  // Holds a key for this long: it is pressed in the first frame and held in every one, then let go.
  void HoldKey(const std::string& name, float seconds);
  // The program goes to the background (a minimised window, a call on the phone) or comes back; a frame runs after.
  void Pause();
  void Resume();
  // Closes the program as the window's close does: the quit and disabling calls run at once, every object goes, and
  // later frames run nothing.
  void Quit();
  void Key(const std::string& name);
  void Type(const std::string& text);

  // Every object path in scene order, shown ones only, with its screen box when it has one.
  std::vector<std::string> Objects() const;
  // Whether the object of that name, or at that "A/B/C" path, exists and is shown.
  bool Shows(const std::string& nameOrPath) const;
  // The texts of every shown label and world text, in scene order.
  std::vector<std::string> Texts() const;
  // Whether one of those texts reads exactly `text`.
  bool ShowsText(const std::string& text) const;
  // The pointer target ("x,y") of a point in the world as the main camera shows it, for Tap, Drag and the rest;
  // `offset` moves it that many pixels on the screen (x to the right, y down), for a drag measured in pixels.
  std::string TargetAt(Vec3 world, Vec2 offset = {}) const;
  // Sounds played since the last call.
  std::vector<std::string> Sounds();
  // Fails on text that overflows its box or lacks a glyph, and on a control off screen or too small; on text under
  // 20 px, texts that collide or leave their card, and apparatus cut by the stage, unless the item is still listed
  // as falling short of those (see screens_falling_short.h).
  void Lint();
  // A digest of the whole scene: every object's path, shown state and local pose, and every component's schema
  // fields. Two runs with one seed and one input give the same digest.
  size_t StateDigest() const;
  // Everything lint finds on the screen as it is, every floor included.
  std::vector<std::string> ScreenProblems() const;
  // Saves a picture of the screen (the headless GPU opens on first use).
  void Shot(const std::filesystem::path& file);
  // Lints, and saves a picture named after the checkpoint when EXPLORE_SHOTS names a folder.
  void Checkpoint(const std::string& name);
  // Random taps, drags, keys and waits aimed at what is touchable.
  void Monkey(int steps);
  // Seeds the shared generator and the monkey again: what follows repeats whatever ran before it, as in a new player.
  void Seed(uint64_t seed);
  void SetScreenSize(int width, int height);
  int Width() const;
  int Height() const;
  std::vector<std::string> LogLines() const;
  // Lets go of the log kept so far, after checking it for exceptions; long runs call it so that the kept log does
  // not count as the program's memory.
  void ForgetLog();
  // Stored preference keys, "key = value".
  std::vector<std::string> Prefs() const;
  World& GetWorld();
  // Called after every frame with what it cost; only frames drawn on the GPU are measured.
  void ObserveFrames(std::function<void(const FrameSample&)> observer);
  // Leaves the open item as the top bar's leave does.
  void Leave();
  // Lets go of the pictures that scenes left uploaded for a return, so that the next open uploads its own.
  void ForgetLeftPictures();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The store folder that a build made: build/<preset>/store beside build/<preset>/bin.
std::filesystem::path DefaultStoreFolder();

}  // namespace explore
