// A skinned window of the test's own process brought to rest and painted afresh, for tests that
// compare it pixel for pixel with an undisturbed one. For test programs that link the skin.
#pragma once

#include <windows.h>

#include "skin/core/registry.h"
#include "tests/support/pump.h"

namespace test_support {

// Whether `window` is at rest: no control of it lit, no title button lit or fading. A window the
// skin does not hold always is.
inline bool SkinAtRest(HWND window) {
  const int index = skin::FindRecordIndex(window);
  if (index == 0) return true;
  const skin::SkinWindowRecord& record = skin::WindowRegistry[index];
  return record.hotEntry == 0 && record.hoveredTitleButton == 0 && record.fadeIn.button == 0 &&
         record.fadeOut.button == 0;
}

// Runs the queue until `window` is at rest; whether that came.
inline bool WaitUntilSkinAtRest(HWND window) {
  return WaitFor([&] { return SkinAtRest(window); });
}

// The whole window painted afresh: the frame composed anew, every child painted.
inline void PaintAfresh(HWND window) {
  if (const int index = skin::FindRecordIndex(window)) {
    skin::WindowRegistry[index].needsFullRepaint = 1;
  }
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
}

}  // namespace test_support
