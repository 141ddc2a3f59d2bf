// The gallery as gallery.exe runs it, for every test of a program: the form runtime, the quiz's skin
// start-up and the gallery window, shown once (showing a window costs wine seconds). At the end the
// window is destroyed and the message loop it ends runs the skin's exit routine, as in the program.
// Tests that move the real pointer park it where it lights nothing.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/program.h"
#include "skin/core/registry.h"
#include "tests/support/pump.h"
#include "tests/support/skinned_windows.h"

namespace gallery_test {

// Puts the pointer onto the picture of the title area of the gallery `window`, over no control and
// no title button, and runs the queue until no control is lit and no title button is lit or
// fading; whether that came.
inline bool ParkPointerOn(HWND window) {
  POINT point{420, 60};
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
  return test_support::WaitUntilSkinAtRest(window);
}

class GalleryEnvironment : public ::testing::Environment {
 public:
  static HWND Window() { return window_; }

  // The pointer parked on the title area of the environment's gallery (ParkPointerOn).
  static bool ParkPointer() { return ParkPointerOn(window_); }

  void SetUp() override {
    program_ = new runtime::Program;
    quiz::StartSkin(*program_);
    window_ = gallery::CreateGalleryWindow();
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window_);
    program_->RunMessageLoop();
    delete program_;
  }

 private:
  static inline HWND window_ = nullptr;
  runtime::Program* program_ = nullptr;
};

}  // namespace gallery_test
