// The gallery program from outside: started as its own process, its window read back from the
// screen, closed in both ways a user closes it; and, on request, photographed at rest, under the
// pointer and with the focus in its controls.
#include <gtest/gtest.h>

#include <windows.h>

#include "gallery/gallery_window.h"
#include "runtime/environment.h"
#include "runtime/text.h"
#include "tests/app/program_under_test.h"
#include "tests/gdiplus/gdiplus_fixture.h"

namespace {

using namespace program_under_test;
using runtime::Text;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// The visible gallery window of process `pid`, or null.
HWND GalleryWindowOf(DWORD pid) {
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

  // The pointer onto a point of `control`, in its window coordinates.
  static void PointAt(HWND control, int x, int y) {
    RECT rect{};
    GetWindowRect(control, &rect);
    SetCursorPos(rect.left + x, rect.top + y);
  }

  // The drawn close button, last of the title strip (the gallery's own button, main menu, minimize,
  // close): 38 by 18 pixels, one pixel below the top and one in from the client area's right edge.
  RECT CloseButton() {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right - 39, 1, client.right - 1, 19};
  }
};

TEST_F(Gallery, ShowsTheSkinnedWindowWithEveryControl) {
  EXPECT_EQ(runtime::WindowText(window_), gallery::kGalleryCaption);
  RECT client{};
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, gallery::kClientWidth);
  EXPECT_EQ(client.bottom, gallery::kClientHeight);
  for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
    const HWND control = Control(static_cast<gallery::ControlId>(id));
    EXPECT_TRUE(control && IsWindowVisible(control)) << "control " << id;
  }

  // The quiz's picture stretched over the client area, seen between the control groups and in the
  // title area away from the caption and the title buttons.
  const POINT samples[] = {{420, 60}, {800, 90}, {242, 400}, {476, 250}, {710, 560}, {952, 300}};
  EXPECT_TRUE(ShowsStretchedPicture(window_, samples));

  // The silver caption on its black halo, left of the title buttons.
  EXPECT_TRUE(ShowsSilverCaptionOnBlackHalo(ClientShot(window_), 250));
}

TEST_F(Gallery, ClosingByMessageEndsTheProgramWithExitCodeZero) {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  ExpectEndsWithExitCodeZero();
}

TEST_F(Gallery, TheDrawnCloseButtonEndsTheProgramWithExitCodeZero) {
  const RECT close = CloseButton();
  PointAtClient((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  Sleep(100);
  SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  ExpectEndsWithExitCodeZero();
}

// Pictures of the gallery for the README, frame and all: at rest, with the pointer over several
// controls (a picture button among them), with the focus in an edit and in a list. Written as
// gallery-*.png to the folder named by QUIZMOOR_SHOTS (skipped without it).
TEST_F(Gallery, Screenshots) {
  const Text folder = runtime::EnvironmentVariable("QUIZMOOR_SHOTS");
  if (folder.empty()) GTEST_SKIP() << "QUIZMOOR_SHOTS names no folder";
  const auto shoot = [&](const char* name) {
    Sleep(800);
    EXPECT_TRUE(SaveWindowPicture(window_, folder + "\\gallery-" + name + ".png")) << name;
  };
  const auto click = [&](gallery::ControlId id, int x, int y) {
    PointAt(Control(id), x, y);
    Sleep(100);
    SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  };

  PointAtClient(420, 60);
  shoot("rest");
  struct Hover {
    const char* name;
    gallery::ControlId control;
    int x, y;
  };
  for (const Hover& hover : {Hover{"hover-list", gallery::kListBox, 60, 40},
                             Hover{"hover-trackbar", gallery::kHorizontalTrackbar, 120, 20},
                             Hover{"hover-header", gallery::kHeader, 110, 12},
                             Hover{"hover-combo", gallery::kDropDownListCombo, 100, 10},
                             Hover{"hover-image", gallery::kImageButton, 25, 25}}) {
    PointAt(Control(hover.control), hover.x, hover.y);
    shoot(hover.name);
  }
  click(gallery::kSingleLineEdit, 150, 10);
  PointAtClient(420, 60);
  shoot("focus-edit");
  click(gallery::kListBox, 60, 40);
  PointAtClient(420, 60);
  shoot("focus-list");
}

}  // namespace
