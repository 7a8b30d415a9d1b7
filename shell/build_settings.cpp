/*
 * Splits the build modes into store and other builds; a mode with no case here counts as not a
 * store build.
 */
#include "shell/build_settings.h"

namespace explore {

bool IsStoreBuild(AppMode mode) {
  switch (mode) {
    case AppMode::Staging:
    case AppMode::Production:
    case AppMode::TeacherAppProduction:
    case AppMode::OVY:
      return true;
    default:
      return false;
  }
}

}  // namespace explore
