// Dots per inch: the DPI a window is shown at, and figures written for 96 DPI brought to it.
#pragma once

#include <windows.h>

namespace runtime {

// The DPI every figure in the code is written for (100% scaling).
inline constexpr UINT kDesignDpi = 96;

// The DPI `window` is shown at: the system's per-window DPI where it has one, else the screen's.
// A null window gives the screen's.
UINT WindowDpi(HWND window);

// `value`, written for 96 DPI, at `dpi`; rounded to the nearest pixel, halves away from zero.
constexpr int Scaled(int value, UINT dpi) {
  const long long product = static_cast<long long>(value) * dpi;
  const long long half = kDesignDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                       : (product - half) / kDesignDpi);
}

// `value` in pixels at `dpi`, back in 96-DPI figures; rounded as Scaled.
constexpr int Unscaled(int value, UINT dpi) {
  const long long product = static_cast<long long>(value) * kDesignDpi;
  const long long half = dpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / dpi : (product - half) / dpi);
}

// The outer size of a window of `style` and `exStyle` without a menu whose client area is `client`,
// with the frame the system draws round it at `dpi`.
SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace runtime
