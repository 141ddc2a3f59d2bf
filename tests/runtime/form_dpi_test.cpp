// A form at another DPI: WM_DPICHANGED, as the system sends it when the window moves to a screen of
// another DPI, re-places the controls and renews their font; the properties keep 96-DPI figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/dpi.h"
#include "runtime/program.h"
#include "tests/runtime/form_test_window.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/places.h"

namespace runtime {
namespace {

using test_support::Place;
using test_support::PlaceOf;
using test_support::ScaledPlace;
using testing_window::kButton;
using testing_window::kLabel;
using testing_window::TestWindow;

// The pixel height of the font `control` draws its text in.
int FontHeight(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

// Sends the form's window what the system sends on a move to a screen of `dpi`: the DPI and a
// rectangle, here at (60, 50), of the window's size scaled from what it is now.
RECT ChangeDpi(Form& form, UINT dpi) {
  RECT now{};
  GetWindowRect(form.Handle(), &now);
  const RECT suggested{60, 50, 60 + MulDiv(now.right - now.left, dpi, form.Dpi()),
                       50 + MulDiv(now.bottom - now.top, dpi, form.Dpi())};
  SendMessageA(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
  return suggested;
}

class FormDpi : public ::testing::TestWithParam<UINT> {
 protected:
  ~FormDpi() override {
    DestroyWindow(form_.Handle());
    program_.RunMessageLoop();
  }
  std::vector<std::string> log_;
  Program program_;
  Form& form_ = program_.Load(TestWindow(log_));
};

// The figures of tests/runtime/form_test_window.h.
constexpr Place kButtonPlace{20, 100, 80, 30};
constexpr Place kLabelPlace{20, 20, 200, 24};

TEST_P(FormDpi, ControlsFollowTheWindowToAScreenOfAnotherDpiAndBack) {
  const UINT dpi = GetParam();
  ASSERT_EQ(form_.Dpi(), WindowDpi(form_.Handle()));
  ASSERT_EQ(form_.Dpi(), kDesignDpi) << "this test runs at 96 DPI";
  const HWND button = form_.ControlHandle(kButton);
  const HWND label = form_.ControlHandle(kLabel);
  form_.SetTop(kButton, 133);  // moved before the change: the move stays
  const int fontsBefore = test_support::LiveGdiObjects(OBJ_FONT);

  const RECT suggested = ChangeDpi(form_, dpi);
  EXPECT_EQ(form_.Dpi(), dpi);
  RECT window{};
  GetWindowRect(form_.Handle(), &window);
  EXPECT_TRUE(EqualRect(&window, &suggested)) << "the window is not where the system suggests";
  EXPECT_EQ(PlaceOf(button),
            ScaledPlace({kButtonPlace.left, 133, kButtonPlace.width, kButtonPlace.height}, dpi));
  EXPECT_EQ(PlaceOf(label), ScaledPlace(kLabelPlace, dpi));
  EXPECT_EQ(form_.Top(kButton), 133);
  EXPECT_EQ(FontHeight(button), -Scaled(12, dpi));
  EXPECT_EQ(SendMessageA(label, WM_GETFONT, 0, 0), SendMessageA(button, WM_GETFONT, 0, 0));
  EXPECT_EQ(test_support::LiveGdiObjects(OBJ_FONT), fontsBefore) << "the old font was kept";

  form_.SetTop(kButton, 168);
  EXPECT_EQ(PlaceOf(button).top, Scaled(168, dpi));
  EXPECT_EQ(form_.Top(kButton), 168);

  ChangeDpi(form_, kDesignDpi);
  EXPECT_EQ(PlaceOf(button),
            (Place{kButtonPlace.left, 168, kButtonPlace.width, kButtonPlace.height}));
  EXPECT_EQ(PlaceOf(label), kLabelPlace);
  EXPECT_EQ(FontHeight(label), -12);
  EXPECT_EQ(test_support::LiveGdiObjects(OBJ_FONT), fontsBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryDpi, FormDpi, ::testing::Values(120u, 144u, 192u),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace runtime
