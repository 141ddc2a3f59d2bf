// Where a child window stands in its parent's client area, and a place written for 96 DPI brought
// to another DPI: what the DPI tests compare.
#pragma once

#include <windows.h>

#include <ostream>

#include "runtime/dpi.h"

namespace test_support {

struct Place {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Place&) const = default;
};

inline void PrintTo(const Place& place, std::ostream* out) {
  *out << place.width << "x" << place.height << " at " << place.left << "," << place.top;
}

// The place of `child` in its parent's client area, in pixels.
inline Place PlaceOf(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// `place`, in 96-DPI figures, at `dpi`.
inline Place ScaledPlace(const Place& place, UINT dpi) {
  return {runtime::Scaled(place.left, dpi), runtime::Scaled(place.top, dpi),
          runtime::Scaled(place.width, dpi), runtime::Scaled(place.height, dpi)};
}

}  // namespace test_support
