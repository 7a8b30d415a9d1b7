/*
 * Folds window events into an InputState and passes the window's own notices to the World.
 * BeginInputFrame clears what lasts one frame, then ApplyWindowEvent adds each event to what is
 * left; ApplyWindowNotice reads the same event type but touches no input. Both return false only
 * for a quit, and key names go through one translation for down and up, so that a release finds
 * its press.
 */
#include "engine/runtime/window_input.h"

namespace explore {

namespace {
// Key names pupils' keyboards give, in the names controls read.
std::string ControlKeyName(const std::string& key) {
  if (key == "Return") return "Enter";
  return key;
}
}  // namespace

// Position, held touches and held keys are left alone, since a press may last over many frames.
void BeginInputFrame(InputState& input) {
  input.down = false;
  input.up = false;
  input.wheel = {};
  input.keys.clear();
  input.text.clear();
}

bool ApplyWindowNotice(const InputEvent& event, World& world) {
  switch (event.type) {
    case InputEvent::Type::Background:
      world.SetPaused(true);
      return true;
    case InputEvent::Type::Foreground:
      world.SetPaused(false);
      return true;
    case InputEvent::Type::Quit:
      world.Quit();
      return false;
    default:
      return true;
  }
}

bool ApplyWindowEvent(const InputEvent& event, InputState& input, float screenHeight) {
  using Type = InputEvent::Type;
  auto at = [&] { return Vec2{event.position.x, screenHeight - event.position.y}; };
  // The comparison rests on the order of the enum: a type declared after Text leaves alt as it
  // was.
  if (event.type <= InputEvent::Type::Text) input.alt = event.alt;  // pointer, key and text events carry it
  switch (event.type) {
    case Type::Quit:
      return false;
    case Type::PointerDown:
      input.FingerDown(event.touchId, at(), event.touchId > 0);
      break;
    case Type::PointerMove:
      input.FingerMove(event.touchId, at());
      break;
    case Type::PointerUp:
      input.FingerUp(event.touchId, at());
      break;
    case Type::Wheel:
      // Adds up, so that several wheel events in one frame all count.
      input.wheel = input.wheel + event.wheel;
      break;
    case Type::KeyDown:
      input.keys.push_back(ControlKeyName(event.key));
      input.KeyDown(ControlKeyName(event.key));
      break;
    case Type::KeyUp:
      input.KeyUp(ControlKeyName(event.key));
      break;
    case Type::Text:
      input.text += event.text;
      break;
    case Type::Resize:
    case Type::Background:
    case Type::Foreground:
      break;
  }
  return true;
}

}  // namespace explore
