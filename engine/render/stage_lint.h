#pragma once
// The stage's half of the screen checks: in a lab, whose camera draws into a card of the screen, the apparatus it
// shows stays inside that card. A picture or line cut by the card's edge is a flaw a pupil sees; one wholly outside
// it is parked off the stage and not shown. Words standing in the scene (`WorldText`) are held to a canvas text's
// checks: they fit their box, have a font for every character and, where the camera shows them, are not set under
// the smallest size a pupil reads.
#include <vector>

#include "engine/ui/lint.h"

namespace explore {

std::vector<LintProblem> LintStage(const World& world);

}  // namespace explore
