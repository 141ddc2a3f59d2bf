// The gallery program under test: started as its own process, its window and controls found.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "gallery/gallery_window.h"
#include "tests/app/program_under_test.h"

namespace program_under_test {

// The visible gallery window of process `pid`, or null.
inline HWND GalleryWindowOf(DWORD pid) {
  for (HWND window = FindWindowExA(nullptr, nullptr, gallery::kGalleryClass, nullptr); window;
       window = FindWindowExA(nullptr, window, gallery::kGalleryClass, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == pid && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// One running gallery.
class Gallery : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start("gallery.exe"));
    ASSERT_TRUE(WaitFor([&] { return (window_ = GalleryWindowOf(pid_)) != nullptr; }, 30000));
  }

  HWND Control(gallery::ControlId id) { return gallery::FindControl(window_, id); }

  // Expects every control of the gallery to be there and visible.
  void ExpectEveryControlShown() {
    for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
      const HWND control = Control(static_cast<gallery::ControlId>(id));
      EXPECT_TRUE(control && IsWindowVisible(control)) << "control " << id;
    }
  }

  // The drawn close button, last of the title strip (the gallery's own buttons, main menu,
  // minimize, close): 38 by 18 pixels, one pixel below the top and one in from the client area's
  // right edge.
  RECT CloseButton() {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right - 39, 1, client.right - 1, 19};
  }

  // The gallery's skin button, third left of the close button: 26 pixels wide, 27 apart.
  RECT SkinButton() {
    const RECT close = CloseButton();
    return {close.left - 3 * 27, close.top, close.left - 3 * 27 + 26, close.bottom};
  }
};

}  // namespace program_under_test
