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

namespace gallery_test {

class GalleryEnvironment : public ::testing::Environment {
 public:
  static HWND Window() { return window_; }

  // Puts the pointer onto the picture of the title area, over no control and no title button, and
  // runs the queue until no control is lit and no title button is lit or fading; whether that came.
  static bool ParkPointer() {
    POINT point{420, 60};
    ClientToScreen(window_, &point);
    SetCursorPos(point.x, point.y);
    return test_support::WaitFor([] {
      const skin::SkinWindowRecord& record = skin::WindowRegistry[skin::FindRecordIndex(window_)];
      return record.hotEntry == 0 && record.hoveredTitleButton == 0 && record.fadeIn.button == 0 &&
             record.fadeOut.button == 0;
    });
  }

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
