// Scoped device contexts of the painting primitives: a memory DC of our own, a window's client DC
// and its whole-window DC.
#pragma once

#include <windows.h>

#include "runtime/gdi_creations.h"
#include "runtime/scoped_gdi.h"
#include "runtime/scoped_window_dc.h"

namespace skin {

// A DC made with CreateCompatibleDC; deleted when it goes (the runtime's, which the GDI+ layer
// needs too).
using runtime::OwnedMemoryDc;

// GetDC on construction, ReleaseDC on destruction (the runtime's, which needs it too).
using runtime::ScopedWindowDc;

// GetWindowDC on construction (the whole window, frame included), ReleaseDC on destruction.
class ScopedWholeWindowDc {
 public:
  explicit ScopedWholeWindowDc(HWND window)
      : window_(window), dc_(runtime::gdi::GetWindowDC(window)) {}
  ScopedWholeWindowDc(const ScopedWholeWindowDc&) = delete;
  ScopedWholeWindowDc& operator=(const ScopedWholeWindowDc&) = delete;
  ~ScopedWholeWindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }

  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace skin
