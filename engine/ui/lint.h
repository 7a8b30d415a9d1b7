#pragma once
// Checks of the screen as a pupil would meet it: text that overflows its box or has a character no font draws, and
// controls that lie off the screen or are smaller than a finger.
#include <string>
#include <vector>

namespace explore {

class Object;
class World;

struct LintProblem {
  std::string path;     // "Canvas/Controls/Speed"
  std::string message;  // what is wrong, in plain words
};

std::vector<LintProblem> LintScreen(const World& world);
// "A/B/C" from the scene root.
std::string ObjectPath(const Object& o);

}  // namespace explore
