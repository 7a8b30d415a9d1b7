#pragma once
// Arrows drawn to a scale that is halved, and said so, when a value outgrows the stage: a pupil comparing arrows
// needs every change of scale to be a step that the stage names ("a arrows × ¼"), never a silent shrink.
#include <string>

namespace explore {

// The largest of 1, ½, ¼, ⅛ ... (down to 1/`smallest`) that keeps `length` × factor within `room`.
float HalvingFactor(float length, float room, int smallest = 128);
// The factor as a pupil reads it: "½", "¼", "⅛" (the fractions the font has a glyph of), else "1/16"; "" at 1.
std::string FactorFraction(float factor);

}  // namespace explore
