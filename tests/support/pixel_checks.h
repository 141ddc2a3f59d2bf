// Pixel assertions for GoogleTest: a colour close to the one expected, two pictures alike.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/pixels.h"

namespace test_support {

// Red, green and blue of `pixel` each within `tolerance` of `want`'s; the failure names both.
inline ::testing::AssertionResult Near(Rgb pixel, Rgb want, int tolerance = 3) {
  if (ChannelsWithin(pixel, want, tolerance)) return ::testing::AssertionSuccess();
  char text[64];
  std::snprintf(text, sizeof text, "pixel %06X, expected about %06X", pixel & 0xFFFFFF,
                want & 0xFFFFFF);
  return ::testing::AssertionFailure() << text;
}

// The two pictures are alike pixel for pixel; else how many pixels differ and the first of them.
inline ::testing::AssertionResult Same(const Pixels& a, const Pixels& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    return ::testing::AssertionFailure() << "the sizes differ";
  }
  const int differing = a.Differences(b);
  if (differing == 0) return ::testing::AssertionSuccess();
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << x
                                             << "," << y;
      }
    }
  }
  return ::testing::AssertionFailure() << differing << " pixels differ";
}

}  // namespace test_support
