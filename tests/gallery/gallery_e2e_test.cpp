// The gallery program from outside: started as its own process, its window read back from the
// screen, closed in both ways a user closes it, and laid out at every DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "runtime/text.h"
#include "tests/gallery/gallery_under_test.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/places.h"

namespace {

using namespace program_under_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

TEST_F(Gallery, ShowsTheSkinnedWindowWithEveryControl) {
  EXPECT_EQ(runtime::WindowText(window_), gallery::kGalleryCaption);
  RECT client{};
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, gallery::kClientWidth);
  EXPECT_EQ(client.bottom, gallery::kClientHeight);
  ExpectEveryControlShown();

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

// Started at a DPI of the table, the gallery's controls, in the window and in containers, stand at
// their 96-DPI figures scaled, and what they hold is sized alike. (Its client area is not compared:
// above 96 DPI the window is larger than the test's screen, to which the system cuts it.)
class GalleryAtDpi : public AtDpi<Gallery> {};

TEST_P(GalleryAtDpi, LaysOutAtTheScaledFigures) {
  using test_support::Place;
  const struct {
    gallery::ControlId control;
    Place at96;
  } kPlaces[] = {{gallery::kListBox, {250, 136, 218, 182}},   // in the window
                 {gallery::kDayRadio, {14, 60, 90, 20}},      // in a group box
                 {gallery::kNestedButton, {14, 64, 96, 28}},  // in a group box in the panel
                 {gallery::kTabButton, {14, 112, 96, 28}}};   // on the tab control's page
  for (const auto& [control, at96] : kPlaces) {
    EXPECT_EQ(test_support::PlaceOf(Control(control)), test_support::ScaledPlace(at96, GetParam()))
        << "control " << control;
  }
  EXPECT_EQ(SendMessageA(Control(gallery::kListView), LVM_GETCOLUMNWIDTH, 0, 0), Scaled(90));
  EXPECT_EQ(SendMessageA(Control(gallery::kOwnerDrawListBox), LB_GETITEMHEIGHT, 0, 0), Scaled(20));
}

INSTANTIATE_TEST_SUITE_P(EveryDpi, GalleryAtDpi, ::testing::Values(96u, 120u, 144u, 192u),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
