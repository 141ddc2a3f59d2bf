// The DCs the skin draws windows through (runtime::gdi::GetDC and GetWindowDC) draw where their
// window is, also once the system has handed out a DC for that window while the process's GDI quota
// was full. Wine's cache of window DCs then gives a DC whose visible region could not be made,
// which keeps the origin and the visible region of the window it last served, and gives it so for
// that window until the window moves.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/gdi_ballast.h"
#include "runtime/gdi_creations.h"
#include "tests/support/pixels.h"
#include "tests/support/pump.h"

namespace {

using test_support::ClientShot;
using test_support::Rgb;

constexpr COLORREF kMark = RGB(200, 30, 160);

struct DcKind {
  const char* name;
  HDC (*system)(HWND);  // the system's own call
  HDC (*skin)(HWND);    // the skin's, through which it draws
};

void PrintTo(const DcKind& kind, std::ostream* out) { *out << kind.name; }

HDC SystemDc(HWND window) { return GetDC(window); }
HDC SystemWindowDc(HWND window) { return GetWindowDC(window); }

const DcKind kKinds[] = {{"GetDC", SystemDc, runtime::gdi::GetDC},
                         {"GetWindowDC", SystemWindowDc, runtime::gdi::GetWindowDC}};

// A class of plain windows, without the parent's DC that the system's static controls draw through.
const char* ChildClass() {
  static const ATOM registered = [] {
    const WNDCLASSA windowClass{.lpfnWndProc = DefWindowProcA,
                                .hInstance = GetModuleHandleA(nullptr),
                                .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                .lpszClassName = "QuizmoorDcTestChild"};
    return RegisterClassA(&windowClass);
  }();
  return registered ? "QuizmoorDcTestChild" : "STATIC";
}

// A shown 400 x 200 window with three plain children side by side. The last is never painted: no DC
// of the system's has served it when the test asks for one.
class Children {
 public:
  explicit Children(int left) {
    parent_ = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP, left, 100, 400, 200, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int i = 0; i < 3; ++i) {
      children_[i] =
          CreateWindowExA(0, ChildClass(), "", WS_CHILD | WS_VISIBLE, 10 + 130 * i, 10, 120, 120,
                          parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ShowWindow(parent_, SW_SHOWNA);
    ValidateRect(children_[2], nullptr);
    UpdateWindow(parent_);
    test_support::Pump();
  }
  Children(const Children&) = delete;
  Children& operator=(const Children&) = delete;
  ~Children() { DestroyWindow(parent_); }

  [[nodiscard]] HWND Child(int i) const { return children_[i]; }

 private:
  HWND parent_ = nullptr;
  HWND children_[3] = {};
};

// Fills the whole of `dc` with the mark, with no object of its own, and lets `window` have it back.
void Mark(HWND window, HDC dc) {
  SetDCBrushColor(dc, kMark);
  const RECT everything{-1000, -1000, 1000, 1000};
  FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  GdiFlush();
  ReleaseDC(window, dc);
}

// The colour in the middle of `window` on the screen.
Rgb MiddleOf(HWND window) {
  const ClientShot shot(window);
  return shot.At(shot.Width() / 2, shot.Height() / 2);
}

class SkinDcs : public ::testing::TestWithParam<DcKind> {};

TEST_P(SkinDcs, DrawOnTheirWindowAfterTheSystemGaveOneOutWhileTheQuotaWasFull) {
  const DcKind& kind = GetParam();
  {
    // Windows elsewhere, each served by a DC of the system's cache: free again once they go.
    const Children earlier(500);
    for (int i = 0; i < 3; ++i) ReleaseDC(earlier.Child(i), kind.system(earlier.Child(i)));
  }
  const Children windows(100);
  const HWND served = windows.Child(2);
  {
    const runtime::GdiBallast ballast;
    if (const HDC dc = kind.system(served)) ReleaseDC(served, dc);
  }
  const Rgb before = MiddleOf(windows.Child(1));

  const HDC dc = kind.skin(served);
  ASSERT_NE(dc, nullptr);
  Mark(served, dc);
  test_support::Pump();
  EXPECT_EQ(MiddleOf(served), test_support::RgbOf(kMark)) << "the drawing did not reach the window";
  EXPECT_EQ(MiddleOf(windows.Child(1)), before) << "the drawing reached another window";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkinDcs, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DcKind>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
