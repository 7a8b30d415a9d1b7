#pragma once
// A desktop window for the GPU to draw into, and its input as plain events.
// SDL's video system is started by the first Open and stays up until the process ends.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace explore {

struct WindowOptions {
  std::string title = "Explore";
  int width = 1280, height = 720;  // in screen points
  bool resizable = true;
  bool highDensity = true;  // drawable pixels may exceed points on dense screens
};

struct InputEvent {
  // Background: the window was minimised or hidden (or the device sent the program away); Foreground: it is back.
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Resize,
    Background,
    Foreground,
    Quit
  };
  Type type = Type::Quit;
  int touchId = 0;            // the mouse is touch 0; fingers count from 1
  Vec2 position;              // pointer events: drawable pixels from the top left
  Vec2 wheel;                 // wheel steps, +y away from the user
  std::string key;            // key events: a name such as "Escape", "Return", "A", "Left"
  std::string text;           // text input, UTF-8
  bool repeat = false;        // a held key's repeated down
  bool alt = false;           // an Alt key was held when the event came
  int width = 0, height = 0;  // resize: the new drawable size in pixels
};

class Window {
 public:
  // Absent, with the reason in *error, when there is no display.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The SDL_Window*, for Gpu::OpenWindow.
  void* Handle() const;
  int PixelWidth() const;
  int PixelHeight() const;

  // Takes the next waiting event; false when there is none.
  bool Poll(InputEvent& event);
  // Waits up to timeoutMs for an event, for a loop with nothing to redraw.
  bool Wait(InputEvent& event, int timeoutMs);

  // Turns between portrait and landscape, keeping the long side but fitting within the display.
  void SetPortrait(bool portrait);
  bool Portrait() const;
  // Keeps the screen from sleeping (or lets it sleep again) while the program runs.
  void KeepAwake(bool awake);
  // Opens a web address in the system's browser; false, with nothing opened, for any other kind of address.
  bool OpenInBrowser(const std::string& address);

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  bool Translate(const void* sdlEvent, InputEvent& event);
  std::unique_ptr<State> state_;
};

}  // namespace explore
