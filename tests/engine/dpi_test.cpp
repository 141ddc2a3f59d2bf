// Skinned windows at 96, 120, 144 and 192 DPI: the frame's and a check box's sizes and a title
// glyph drawn sharp, reached by WM_DPICHANGED and in a process started at the DPI; the push-button
// rings and focus cue, and the lines and insets of the framed controls, read back at each DPI.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/dpi.h"
#include "skin/controls/button_skin.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/outlines.h"
#include "tests/controls/control_fixture.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/support/child_run.h"
#include "tests/support/log_pixels.h"
#include "tests/support/pixels.h"
#include "tests/support/pump.h"

namespace {

using skin_window_test::SkinTest;
using test_support::ClientShot;
using test_support::Pixels;
using test_support::Rgb;

// What a skinned window with a title bar of 30 and a status bar of 22 (96-DPI figures) measures at
// one DPI, in pixels.
struct DpiCase {
  UINT dpi;
  int titleHeight;  // the title area
  int stripHeight;  // the title-button strip
  int pitch;        // from one title button to the next
  int buttonWidth;  // hit rectangles: minimize and maximize, close, and their height
  int closeWidth;
  int buttonHeight;
  int statusHeight;  // the status bar, and from its bottom to the window's
  int statusBottom;
  int checkBoxSide;  // the check box's picture
  int stroke;        // the maximize glyph's 1-pixel line; 0 where the scale is not whole
};

constexpr DpiCase kCases[] = {
    {96, 30, 22, 27, 26, 40, 18, 22, 4, 13, 1},
    {120, 38, 28, 34, 33, 50, 23, 28, 5, 16, 0},
    {144, 45, 33, 41, 39, 60, 27, 33, 7, 20, 0},
    {192, 60, 44, 54, 52, 80, 36, 44, 8, 26, 2},
};

// Set in the environment of the process a test starts at a DPI.
constexpr char kChildVariable[] = "QUIZMOOR_DPI_CHILD";

int BitmapHeight(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  return info.bmHeight;
}

// The smallest rectangle holding every pixel of `shot` darker than 0x30 in each channel.
RECT DarkBounds(const Pixels& shot) {
  RECT bounds{shot.Width(), shot.Height(), 0, 0};
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const Rgb pixel = shot.At(x, y);
      if ((pixel >> 16 & 0xFF) >= 0x30 || (pixel >> 8 & 0xFF) >= 0x30 || (pixel & 0xFF) >= 0x30) {
        continue;
      }
      bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
    }
  }
  return bounds;
}

// The length of the run of equal pixels at the brightest pixel of row `y` from `left` to `right`
// (green channel): the width of a sharp stroke, where a stretched one fades off in steps.
int BrightestRun(const Pixels& shot, int y, int left, int right) {
  int brightest = left;
  for (int x = left; x < right; ++x) {
    if ((shot.At(x, y) >> 8 & 0xFF) > (shot.At(brightest, y) >> 8 & 0xFF)) brightest = x;
  }
  int run = 1;
  while (brightest + run < right && shot.At(brightest + run, y) == shot.At(brightest, y)) ++run;
  return run;
}

class DpiTest : public SkinTest, public ::testing::WithParamInterface<DpiCase> {
 protected:
  // A visible window at the screen's top-left with minimize, maximize and close buttons, a check
  // box without a caption, a status bar, skinned and painted.
  HWND SkinnedWindow() {
    const HWND window = TopLevel(WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE, 400, 300);
    checkBox_ = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 20, 60,
                                100, 40, window, nullptr, GetModuleHandleA(nullptr), nullptr);
    engine_.SkinWindow(window,
                       {.titleBarHeight = 30, .statusBarHeight = 22, .keepClientLayout = false});
    // Shown already: the skinned frame is composed at the first paint.
    UpdateWindow(window);
    return window;
  }
  // Every size of the table's row for the window and its check box, and at a whole scale a title
  // glyph's line as many pixels wide, evenly bright.
  void ExpectSizes(HWND window, const DpiCase& c) {
    const int recordIndex = skin::PropertyInt(window, skin::property::Hw_lbID);
    ASSERT_NE(recordIndex, 0);
    const skin::SkinWindowRecord& record = Record(recordIndex);
    EXPECT_EQ(record.dpi, c.dpi);
    ASSERT_NE(record.backBufferDc, nullptr) << "the frame was never composed";
    EXPECT_EQ(BitmapHeight(record.titleSnapshotBitmap), c.titleHeight);
    const RECT strip = skin::GetButtonStripRect(window);
    EXPECT_EQ(strip.bottom - strip.top, c.stripHeight);

    ASSERT_EQ(record.titleButtons.Count(), 3);
    for (int k = 1; k <= 3; ++k) {
      const gdip::RectF& r = record.titleButtons[k].rect;
      EXPECT_EQ(static_cast<int>(r.Width), k == 3 ? c.closeWidth : c.buttonWidth) << "button " << k;
      EXPECT_EQ(static_cast<int>(r.Height), c.buttonHeight) << "button " << k;
      if (k > 1) {
        EXPECT_EQ(static_cast<int>(r.X - record.titleButtons[k - 1].rect.X), c.pitch)
            << "button " << k;
      }
      // The tooltip answers over the same rectangle.
      const RECT tool = ToolRect(record.toolTip.GetHandle(), window, k);
      EXPECT_EQ(tool.left, static_cast<LONG>(r.X)) << "tool " << k;
      EXPECT_EQ(tool.right - tool.left, static_cast<LONG>(r.Width)) << "tool " << k;
      EXPECT_EQ(tool.bottom - tool.top, static_cast<LONG>(r.Height)) << "tool " << k;
    }

    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(record.statusBarRect.height, c.statusHeight);
    EXPECT_EQ(client.bottom - (record.statusBarRect.y + record.statusBarRect.height),
              c.statusBottom);

    // The check box repaints as its window's messages run; the screen shows it once the window's
    // surface has reached it.
    const auto shownBox = [this] { return DarkBounds(ClientShot(checkBox_)); };
    test_support::WaitFor([&] { return shownBox().right - shownBox().left == c.checkBoxSide; });
    const RECT box = shownBox();
    EXPECT_EQ(box.right - box.left, c.checkBoxSide);
    EXPECT_EQ(box.bottom - box.top, c.checkBoxSide);

    if (c.stroke == 0) return;
    // The maximize glyph's window outline in the composed frame: its left side, one pixel wide at
    // 96 DPI, is crossed halfway down, within the glyph's left half.
    const Pixels buffer = Pixels::Of(record.backBufferDc);
    const gdip::RectF& maximize = record.titleButtons[2].rect;
    const int step = c.dpi / runtime::kDesignDpi;
    const int left = static_cast<int>(maximize.X) - step;
    const int row = record.buttonStripY + step + 9 * step;
    EXPECT_EQ(BrightestRun(buffer, row, left, left + 13 * step), c.stroke);
  }

  static RECT ToolRect(HWND tooltip, HWND owner, UINT_PTR id) {
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = owner;
    tool.uId = id;
    SendMessageA(tooltip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool));
    return tool.rect;
  }

  HWND checkBox_ = nullptr;
};

// Skinned at 96 DPI, then told the DPI changed: the window takes the suggested rectangle, the frame
// and the check box are laid out and drawn at the new DPI, and the window's own procedure gets the
// message after. Back at 96 DPI every pixel of the frame is what it was.
TEST_P(DpiTest, FollowsADpiChange) {
  const DpiCase& c = GetParam();
  ASSERT_EQ(runtime::WindowDpi(nullptr), runtime::kDesignDpi);
  const HWND window = SkinnedWindow();
  const int recordIndex = skin::PropertyInt(window, skin::property::Hw_lbID);
  skin::PaintFrame(engine_.Shared(), recordIndex, false);
  const Pixels before = Pixels::Of(Record(recordIndex).backBufferDc);

  RECT suggested{20, 10, 20 + runtime::Scaled(400, c.dpi), 10 + runtime::Scaled(300, c.dpi)};
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
               reinterpret_cast<LPARAM>(&suggested));
  RECT now{};
  GetWindowRect(window, &now);
  EXPECT_TRUE(EqualRect(&now, &suggested));
  EXPECT_EQ(reinterpret_cast<WPARAM>(GetPropA(window, skin_window_test::kSeenDpi)),
            MAKEWPARAM(c.dpi, c.dpi));
  ExpectSizes(window, c);

  RECT back{0, 0, 400, 300};
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
  skin::PaintFrame(engine_.Shared(), recordIndex, false);
  EXPECT_EQ(Pixels::Of(Record(recordIndex).backBufferDc).Differences(before), 0);
}

// In a process started at the DPI, a window is skinned at it: the sizes are the table's.
TEST_P(DpiTest, SkinsAtTheDpiTheProcessStartsWith) {
  const DpiCase& c = GetParam();
  if (test_support::IsChildRun(kChildVariable)) {
    ASSERT_EQ(runtime::WindowDpi(nullptr), c.dpi);
    ExpectSizes(SkinnedWindow(), c);
    return;
  }
  const test_support::ScopedLogPixels logPixels(c.dpi);
  EXPECT_EQ(test_support::RunTestInChild(kChildVariable, 120000), 0)
      << "the process started at " << c.dpi << " DPI";
}

// Tests of controls in a window skinned at 96 DPI and moved to the DPI of a table's case.
template <typename Case>
class ControlsAtDpi : public SkinTest, public ::testing::WithParamInterface<Case> {
 protected:
  // A visible window holding what `makeChildren` makes, skinned at 96 DPI and moved to `dpi`.
  template <typename MakeChildren>
  HWND WindowAt(UINT dpi, MakeChildren makeChildren) {
    const HWND window = this->TopLevel(WS_POPUP | WS_VISIBLE, 400, 300);
    makeChildren(window);
    this->engine_.SkinWindow(window, {.titleBarHeight = 30, .keepClientLayout = false});
    RECT suggested{0, 0, runtime::Scaled(400, dpi), runtime::Scaled(300, dpi)};
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_UPDATENOW);
    return window;
  }

  static HWND Child(HWND window, const char* className, DWORD exStyle, DWORD style, RECT place) {
    return CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, window,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
  }
};

// What a push button's face measures at one DPI, in pixels.
struct FaceCase {
  UINT dpi;
  int cueLeft;  // the focus cue's left line: its first column, and how many columns wide
  int cueWidth;
  int ringWidth;  // the hover ring's right side, in columns
};

constexpr FaceCase kFaceCases[] = {
    {96, 3, 1, 1},
    {120, 4, 1, 1},
    {144, 4, 2, 1},
    {192, 5, 2, 2},
};

// The columns with a pure black pixel in the middle third of `shot`'s rows: the first of them and
// the run that follows it.
std::pair<int, int> FirstBlackColumns(const Pixels& shot) {
  const auto blackIn = [&shot](int x) {
    for (int y = shot.Height() / 3; y < 2 * shot.Height() / 3; ++y) {
      if (shot.At(x, y) == 0) return true;
    }
    return false;
  };
  int first = 0;
  while (first < shot.Width() && !blackIn(first)) ++first;
  int run = 0;
  while (first + run < shot.Width() && blackIn(first + run)) ++run;
  return {first, run};
}

class FaceDpiTest : public ControlsAtDpi<FaceCase> {};

// A push button without a caption, skinned at 96 DPI and moved to the table's DPI: the dotted focus
// cue keeps its inset and its line whole pixels wide, and the hover ring thickens, at the DPI.
TEST_P(FaceDpiTest, APushButtonsCueAndRingFollowTheDpi) {
  const FaceCase& c = GetParam();
  HWND push = nullptr;
  WindowAt(c.dpi, [&push](HWND parent) {
    push = Child(parent, "BUTTON", 0, BS_PUSHBUTTON, {20, 60, 140, 100});
  });

  // Wine keeps no UI state: a face drawn focused shows its cue.
  skin::RepaintButtonState(push, ODS_FOCUS, false);
  const std::pair<int, int> cue{c.cueLeft, c.cueWidth};
  EXPECT_TRUE(test_support::WaitFor([&] { return FirstBlackColumns(ClientShot(push)) == cue; }));
  EXPECT_EQ(FirstBlackColumns(ClientShot(push)), cue);

  skin::RepaintButtonState(push, 0, true);
  const Rgb accent = skin::ToArgb(skin::AccentColour, 0, false) & 0xFFFFFF;
  // The accent pixels of the middle row's right half: the ring's right side.
  const auto ring = [&] {
    const ClientShot shot(push);
    int run = 0;
    for (int x = shot.Width() / 2; x < shot.Width(); ++x)
      run += shot.At(x, shot.Height() / 2) == accent;
    return run;
  };
  EXPECT_TRUE(test_support::WaitFor([&] { return ring() == c.ringWidth; }));
  EXPECT_EQ(ring(), c.ringWidth);
}

INSTANTIATE_TEST_SUITE_P(Dpis, FaceDpiTest, ::testing::ValuesIn(kFaceCases),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                           return "dpi" + std::to_string(info.param.dpi);
                         });

// The lines of the framed controls at one DPI, in pixels.
struct LineCase {
  UINT dpi;
  int outline;   // a list's, an edit's and a combo box's resting outline, wide
  int barInset;  // from a full progress bar's right end to the control's right edge
  int divider;   // a header item's divider, wide
  int captionLeft;  // a left-aligned group-box caption's first column
};

constexpr LineCase kLineCases[] = {
    {96, 1, 1, 1, 10},
    {120, 1, 1, 1, 13},
    {144, 2, 2, 2, 15},
    {192, 2, 3, 2, 20},
};

class LineDpiTest : public ControlsAtDpi<LineCase> {};

// A list box and an edit with sunken 2-pixel borders and a drop-down list, skinned at 96 DPI and
// moved to the table's DPI: each one's resting outline, read on the screen from its left edge
// halfway down, is the table's width.
TEST_P(LineDpiTest, ListEditAndComboOutlinesFollowTheDpi) {
  const LineCase& c = GetParam();
  HWND controls[3] = {};
  const HWND window = WindowAt(c.dpi, [&controls](HWND parent) {
    controls[0] = Child(parent, "LISTBOX", WS_EX_CLIENTEDGE, 0, {40, 40, 190, 100});
    controls[1] = Child(parent, "EDIT", WS_EX_CLIENTEDGE, ES_MULTILINE, {40, 120, 190, 180});
    controls[2] = Child(parent, "COMBOBOX", 0, CBS_DROPDOWNLIST, {40, 200, 190, 260});
  });

  for (const HWND control : controls) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    // The pixels equal to the edge's one, from the edge inwards.
    const auto outline = [&] {
      const ClientShot shot(window);
      const int y = (place.top + place.bottom) / 2;
      int run = 1;
      while (shot.At(place.left + run, y) == shot.At(place.left, y)) ++run;
      return run;
    };
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    EXPECT_TRUE(test_support::WaitFor([&] { return outline() == c.outline; })) << className;
    EXPECT_EQ(outline(), c.outline) << className;
  }
}

// A progress bar filled whole, against the same bar empty: the bar ends the table's inset short of
// the control's right edge.
TEST_P(LineDpiTest, AFullProgressBarKeepsItsInsetAtTheDpi) {
  const LineCase& c = GetParam();
  HWND progress = nullptr;
  WindowAt(c.dpi, [&progress](HWND parent) {
    progress = Child(parent, PROGRESS_CLASSA, 0, 0, {40, 40, 240, 60});
  });
  const auto shown = [progress](int position) {
    SendMessageA(progress, PBM_SETPOS, position, 0);
    RedrawWindow(progress, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    return control_test::Shown(progress, control_test::Area::kWholeWindow);
  };
  const Pixels empty = shown(0);
  const Pixels full = shown(100);
  const int y = full.Height() / 2;
  int end = full.Width() - 1;
  while (end >= 0 && full.At(end, y) == empty.At(end, y)) --end;
  EXPECT_EQ(full.Width() - 1 - end, c.barInset);
}

// A header's items end in a divider as wide as the table's, in the item's last columns: they differ
// from the item's middle on the same row, the column before them does not.
TEST_P(LineDpiTest, AHeaderDividerFollowsTheDpi) {
  const LineCase& c = GetParam();
  HWND header = nullptr;
  WindowAt(c.dpi, [&header](HWND parent) {
    header = Child(parent, WC_HEADERA, 0, HDS_HORZ, {40, 40, 340, 64});
    for (int k = 0; k < 2; ++k) {
      HDITEMA item{};
      item.mask = HDI_WIDTH | HDI_FORMAT;
      item.cxy = 100;
      item.fmt = HDF_LEFT;
      SendMessageA(header, HDM_INSERTITEMA, k, reinterpret_cast<LPARAM>(&item));
    }
  });
  RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const Pixels shown = control_test::Shown(header, control_test::Area::kClient);
  const int y = 2;
  int divider = 0;
  while (divider < 50 && shown.At(99 - divider, y) != shown.At(50, y)) ++divider;
  EXPECT_EQ(divider, c.divider);
}

// A left-aligned group-box caption, against the same box without one: the caption's background
// breaks the frame line from the table's column on.
TEST_P(LineDpiTest, AGroupBoxCaptionKeepsItsInsetAtTheDpi) {
  const LineCase& c = GetParam();
  HWND box = nullptr;
  WindowAt(c.dpi, [&box](HWND parent) {
    box = Child(parent, "BUTTON", 0, BS_GROUPBOX | BS_LEFT, {40, 40, 240, 140});
  });
  engine_.SkinPanel(box);
  const auto shown = [box](const char* caption) {
    SetWindowTextA(box, caption);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return control_test::Shown(box, control_test::Area::kClient);
  };
  const Pixels plain = shown("");
  const Pixels captioned = shown("Wide caption");
  int first = 0;
  const auto differs = [&](int x) {
    for (int y = 0; y < captioned.Height() / 2; ++y) {
      if (captioned.At(x, y) != plain.At(x, y)) return true;
    }
    return false;
  };
  while (first < captioned.Width() && !differs(first)) ++first;
  EXPECT_EQ(first, c.captionLeft);
}

INSTANTIATE_TEST_SUITE_P(Dpis, LineDpiTest, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                           return "dpi" + std::to_string(info.param.dpi);
                         });

INSTANTIATE_TEST_SUITE_P(Dpis, DpiTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DpiCase>& info) {
                           return "dpi" + std::to_string(info.param.dpi);
                         });

}  // namespace
