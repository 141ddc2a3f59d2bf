// The gallery as gallery.exe runs it, for every test of a program: the form runtime, the quiz's skin
// start-up and the gallery window, shown once (showing a window costs wine seconds). At the end the
// window is destroyed and the message loop it ends runs the skin's exit routine, as in the program.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/program.h"

namespace gallery_test {

class GalleryEnvironment : public ::testing::Environment {
 public:
  static HWND Window() { return window_; }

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
