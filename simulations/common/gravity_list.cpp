/*
 * Maps list entries to gravities and back, so a lab can set its gravity from the list or name one
 * slid by hand.
 */
#include "simulations/common/gravity_list.h"

#include <cmath>
#include <initializer_list>

namespace explore::gravity_list {

namespace {
constexpr float kSamePlace = 0.05f;  // m/s²: a slid gravity this near a place's is that place's
}  // namespace

float Preset(int index, float customStart) {
  switch (static_cast<Entry>(index)) {
    case Entry::Earth:
      return kEarth;
    case Entry::Moon:
      return kMoon;
    case Entry::Custom:
      return customStart;
    case Entry::Jupiter:
      return kJupiter;
  }
  return 0;
}

int EntryOf(float gravity) {
  // Custom is left out because its pull varies; -9.83 is Earth, while -9.7 matches no place and
  // becomes Custom.
  for (Entry place : {Entry::Earth, Entry::Moon, Entry::Jupiter})
    if (std::fabs(gravity - Preset(static_cast<int>(place), 0)) < kSamePlace) return static_cast<int>(place);
  return static_cast<int>(Entry::Custom);
}

}  // namespace explore::gravity_list
