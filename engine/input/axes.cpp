/*
 * Turns held keys, pointer movement and wheel steps into named axis values. Update sets them for a
 * frame: key axes keep their value between frames and ease towards a target, while pointer and
 * wheel values are replaced each time. Read then looks a value up by name.
 */
#include "engine/input/axes.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"

namespace explore {

namespace {
constexpr float kKeyRate = 3;             // how fast a keyboard axis moves, a second
constexpr float kPointerPerPixel = 0.1f;  // the mouse axes' scale
constexpr float kWheelPerStep = 0.1f;

bool AnyHeld(const std::vector<std::string>& held, std::initializer_list<std::string_view> keys) {
  for (const std::string& h : held)
    for (std::string_view k : keys)
      if (h == k) return true;
  return false;
}

float KeyTarget(const std::vector<std::string>& held, std::initializer_list<std::string_view> minus,
                std::initializer_list<std::string_view> plus) {
  return (AnyHeld(held, plus) ? 1.0f : 0.0f) - (AnyHeld(held, minus) ? 1.0f : 0.0f);
}
}  // namespace

float EaseAxis(float value, float target, float rate, float dt) {
  // From 1 with target -1, rate 3 and dt 0.1, the value drops to 0 and ends at -0.3.
  if (target != 0 && value * target < 0) value = 0;  // turned the other way: start from rest
  float step = rate * std::max(dt, 0.0f);
  // The clamp lands exactly on the target instead of swinging past it on a long frame.
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

void InputAxes::Update(const std::vector<std::string>& held, Vec2 pointerDelta, Vec2 wheel, float realDt) {
  horizontal_ = EaseAxis(horizontal_, KeyTarget(held, {"Left", "A"}, {"Right", "D"}), kKeyRate, realDt);
  vertical_ = EaseAxis(vertical_, KeyTarget(held, {"Down", "S"}, {"Up", "W"}), kKeyRate, realDt);
  pointer_ = pointerDelta * kPointerPerPixel;
  wheel_ = wheel * kWheelPerStep;
}

float InputAxes::Read(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  if (name == "Mouse X") return pointer_.x;
  if (name == "Mouse Y") return pointer_.y;
  if (name == "Mouse ScrollWheel") return wheel_.y;
  // Shared by every InputAxes, so a name is warned of once in the run.
  static std::set<std::string, std::less<>> warned;
  if (warned.insert(std::string(name)).second) Log::Warning("No input axis is called " + std::string(name));
  return 0;
}

}  // namespace explore
