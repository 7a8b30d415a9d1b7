#pragma once
// The colour slider's two rules: a value snapped to the slider's step, and the reading written under it.
#include <string>

namespace ColourAndWavelength {

// The nearest whole number of steps, half a step going to the even one, so 0.0125 on steps of 0.005 is 0.01 and
// 0.0175 is 0.02. A step of 0 or less leaves the value as it is.
float SnapToStep(float value, float step);

// The places a value on that step needs: none for whole steps, three for steps of 0.005.
int DecimalsOfStep(float step);

// The wavelength as the label shows it, the value followed by " nm": "550 nm".
std::string ReadingText(float nanometres, float step);

}  // namespace ColourAndWavelength
