// The gallery program from outside: started as its own process, its window read back from the
// screen, closed in both ways a user closes it.
#include <gtest/gtest.h>

#include <windows.h>

#include "runtime/text.h"
#include "tests/gallery/gallery_under_test.h"
#include "tests/gdiplus/gdiplus_fixture.h"

namespace {

using namespace program_under_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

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
  ClickAtClient((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  ExpectEndsWithExitCodeZero();
}

}  // namespace
