// Scoped device contexts of the painting primitives: a memory DC of our own, a window's client DC
// and its whole-window DC.
#pragma once

#include <windows.h>

#include "runtime/gdi_creations.h"
#include "runtime/scoped_window_dc.h"

namespace skin {

// A DC made with CreateCompatibleDC; deleted when it goes.
class OwnedMemoryDc {
 public:
  explicit OwnedMemoryDc(HDC compatibleWith)
      : dc_(runtime::gdi::CreateCompatibleDC(compatibleWith)) {}
  OwnedMemoryDc(const OwnedMemoryDc&) = delete;
  OwnedMemoryDc& operator=(const OwnedMemoryDc&) = delete;
  ~OwnedMemoryDc() {
    if (dc_) DeleteDC(dc_);
  }

  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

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
