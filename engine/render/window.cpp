#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/web_address.h"

namespace explore {

namespace {

constexpr int64_t kFingerIds = 1000000;  // finger numbers are folded into this range

// Room left for the desktop's panels and the window frame when fitting the display.
constexpr float kDisplayMargin = 0.9f;

}  // namespace

struct Window::State {
  SDL_Window* window = nullptr;
  // The landscape size the window stands for before fitting the display, and the size it was last given: a turn
  // starts from the former, so turning back and forth on a small display does not shrink the window each time.
  int longSide = 0, shortSide = 0;
  int givenWidth = 0, givenHeight = 0;
  // SDL's video system stays up for the life of the process once started: stopping it unloads the display
  // libraries, and reopening a window (a screen turn, a test) would start them all again.
  ~State() {
    if (window) SDL_DestroyWindow(window);
  }
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](std::string text) -> std::unique_ptr<Window> {
    Log::Error(text);
    if (error) *error = std::move(text);
    return nullptr;
  };
  // Without any display to talk to, say so before SDL tries (and half-starts) each of its drivers.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    return fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
  auto state = std::make_unique<State>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the GPU draws into its own multisampled target
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
  if (!state->window) return fail(std::string("cannot open a window: ") + SDL_GetError());
  state->longSide = std::max(options.width, options.height);
  state->shortSide = std::min(options.width, options.height);
  SDL_GetWindowSize(state->window, &state->givenWidth, &state->givenHeight);
  SDL_StartTextInput();
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

void* Window::Handle() const { return state_->window; }

int Window::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(state_->window, &w, &h);
  return w;
}

int Window::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(state_->window, &w, &h);
  return h;
}

bool Window::Poll(InputEvent& event) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (Translate(&e, event)) return true;
  return false;
}

bool Window::Wait(InputEvent& event, int timeoutMs) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeoutMs) && Translate(&e, event)) return true;
  return Poll(event);
}

bool Window::Translate(const void* raw, InputEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  out = InputEvent{};
  out.alt = (SDL_GetModState() & KMOD_ALT) != 0;
  int pointsW = 1, pointsH = 1;
  SDL_GetWindowSize(state_->window, &pointsW, &pointsH);
  float sx = static_cast<float>(PixelWidth()) / std::max(pointsW, 1);
  float sy = static_cast<float>(PixelHeight()) / std::max(pointsH, 1);
  switch (e.type) {
    case SDL_QUIT:
      out.type = InputEvent::Type::Quit;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's copies of them as mouse events are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
      out.position = {e.button.x * sx, e.button.y * sy};
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.type = InputEvent::Type::PointerMove;
      out.position = {e.motion.x * sx, e.motion.y * sy};
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      out.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                 : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                          : InputEvent::Type::PointerMove;
      // A finger's own number, never 0 (the mouse's), whatever sign the platform gives it.
      out.touchId = static_cast<int>((e.tfinger.fingerId % kFingerIds + kFingerIds) % kFingerIds) + 1;
      out.position = {e.tfinger.x * PixelWidth(), e.tfinger.y * PixelHeight()};
      return true;
    case SDL_MOUSEWHEEL:
      out.type = InputEvent::Type::Wheel;
      out.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.wheel = -out.wheel;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      out.key = SDL_GetKeyName(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      return !out.key.empty();
    case SDL_TEXTINPUT:
      out.type = InputEvent::Type::Text;
      out.text = e.text.text;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.type = InputEvent::Type::Resize;
          out.width = PixelWidth();
          out.height = PixelHeight();
          return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          out.type = InputEvent::Type::Background;
          return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          out.type = InputEvent::Type::Foreground;
          return true;
        default:
          return false;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      out.type = InputEvent::Type::Background;
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      out.type = InputEvent::Type::Foreground;
      return true;
    default:
      return false;
  }
}

void Window::SetPortrait(bool portrait) {
  if (Portrait() == portrait) return;
  State& st = *state_;
  int w = 0, h = 0;
  SDL_GetWindowSize(st.window, &w, &h);
  if (w != st.givenWidth || h != st.givenHeight) {
    // Resized by hand since: that size is the one to keep.
    st.longSide = std::max(w, h);
    st.shortSide = std::min(w, h);
  }
  w = portrait ? st.shortSide : st.longSide;
  h = portrait ? st.longSide : st.shortSide;
  SDL_Rect bounds;
  int display = SDL_GetWindowDisplayIndex(st.window);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &bounds) == 0) {
    float fit = std::min({1.0f, kDisplayMargin * bounds.w / w, kDisplayMargin * bounds.h / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
  }
  SDL_SetWindowSize(st.window, w, h);
  SDL_SetWindowPosition(st.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_GetWindowSize(st.window, &st.givenWidth, &st.givenHeight);
}

void Window::KeepAwake(bool awake) {
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Window::OpenInBrowser(const std::string& address) {
  // Only what a browser shows: a stored address must not start a program or open a file.
  if (!IsWebAddress(address)) {
    Log::Warning("Not a web address, not opened");
    return false;
  }
  return SDL_OpenURL(address.c_str()) == 0;
}

bool Window::Portrait() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(state_->window, &w, &h);
  return h > w;
}

}  // namespace explore
