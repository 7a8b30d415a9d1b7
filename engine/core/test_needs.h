#pragma once
// For tests only. A test that needs what a machine may lack (a headless GPU, the standard fonts) skips without it on
// a developer's machine, but fails under the test preset, which sets EXPLORE_NEED_EVERYTHING: there a missing
// package must not pass as a skipped check.
#include <gtest/gtest.h>

#include <cstdlib>

#define EXPLORE_NEEDS(condition, why)                           \
  if (!(condition)) {                                           \
    if (std::getenv("EXPLORE_NEED_EVERYTHING")) {               \
      GTEST_FAIL() << "missing under the test preset: " << why; \
    } else {                                                    \
      GTEST_SKIP() << why;                                      \
    }                                                           \
  }
