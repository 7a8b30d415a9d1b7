#pragma once
// Checks of the screen as a pupil would meet it: text that overflows its box, has a character no font draws, is set
// under 20 px, leaves the card it is written on or runs into another text; and controls that lie off the screen or
// are smaller than a finger. Sizes are measured at the design size (see DesignScale), so a screen that shrinks the
// interface shows up at 4:3.
#include <string>
#include <vector>

namespace explore {

class Object;
class World;

// The smallest text a pupil is asked to read, in design pixels.
constexpr float kMinTextSize = 20;

struct LintProblem {
  std::string path;     // "Canvas/Controls/Speed"
  std::string message;  // what is wrong, in plain words
  // One of the floors of the design (text size, a finger's size on the screen, texts that collide or leave their
  // card, apparatus cut by the stage), rather than a text that cannot be drawn or a control that cannot be reached.
  bool floor = false;
};

std::vector<LintProblem> LintScreen(const World& world);
// "A/B/C" from the scene root.
std::string ObjectPath(const Object& o);

}  // namespace explore
