#pragma once
// The gravity list the pendulum and spring labs share: "Earth", "Moon", "Custom" and "Jupiter" in that order, the
// pull each place gives, and which entry a gravity slid on the slider is.

namespace explore::gravity_list {

enum class Entry { Earth = 0, Moon = 1, Custom = 2, Jupiter = 3 };

// Gravity's y component at each place, m/s²: Jupiter's at its cloud tops.
inline constexpr float kEarth = -9.8f, kMoon = -1.625f, kJupiter = -24.8f;

// The y component that the entry at `index` gives; "Custom" starts at `customStart`, which each lab sets; 0 outside
// the list.
float Preset(int index, float customStart);
// The entry a gravity (the y component) is: a place when it is within 0.05 m/s² of that place's, else "Custom", for
// a slid gravity is no planet's.
int EntryOf(float gravity);

}  // namespace explore::gravity_list
