// Shared fixture of the control-skin tests: a recorder put in front of a control's class procedure
// (so a test can count what reaches the previous procedure), reading back and covering what a
// control shows, comparing pictures, running the message queue, writing an enlarged sheet of
// controls to look at, and one visible popup registered afresh by every test to hold the controls
// it makes.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "runtime/scoped_gdi.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/scoped_dc.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pixel_checks.h"
#include "tests/support/pump.h"

namespace control_test {

using paint_test::Picture;
using paint_test::Pixels;
using paint_test::Rgb;

constexpr COLORREF kAccent = RGB(0, 0, 255);  // the accent colour the tests set: pure blue
constexpr Rgb kAccentRgb = 0x0000FF;           // the same as 0x00RRGGBB
constexpr Rgb kSentinel = 0x123456;            // a control's pixels before the skin paints it

inline int Red(Rgb pixel) { return (pixel >> 16) & 0xFF; }
inline int Green(Rgb pixel) { return (pixel >> 8) & 0xFF; }
inline int Blue(Rgb pixel) { return pixel & 0xFF; }

// ---- the previous procedure: the class's own with a recorder in front ----

// A message the recorder answers itself, to show that its result comes back.
constexpr UINT kProbe = WM_APP + 7;
constexpr LRESULT kProbeAnswer = 0x5A5A;

// Every (window, message) that reached a recorder, in order.
inline std::vector<std::pair<HWND, UINT>>& Reached() {
  static std::vector<std::pair<HWND, UINT>> log;
  return log;
}
// The class procedure each recorded window had before the recorder went in front of it.
inline std::map<HWND, WNDPROC>& ClassProcs() {
  static std::map<HWND, WNDPROC> procs;
  return procs;
}

// What a recorder answers in place of the class procedure; nothing passes the message on.
using OwnAnswer = std::optional<LRESULT> (*)(HWND, UINT, WPARAM, LPARAM);
inline std::optional<LRESULT> NoOwnAnswer(HWND, UINT, WPARAM, LPARAM) { return std::nullopt; }

// Logs the message, answers kProbe and whatever `answer` takes, and passes the rest to the class.
template <OwnAnswer answer>
LRESULT CALLBACK RecorderAnswering(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Reached().emplace_back(window, message);
  if (message == kProbe) return kProbeAnswer;
  if (const std::optional<LRESULT> own = answer(window, message, wParam, lParam)) return *own;
  return CallWindowProcA(ClassProcs()[window], window, message, wParam, lParam);
}
inline constexpr WNDPROC Recorder = RecorderAnswering<NoOwnAnswer>;

inline void PutRecorderInFront(HWND window, WNDPROC recorder = Recorder) {
  ClassProcs()[window] = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recorder)));
}

// How often `message` reached `window`'s previous procedure.
inline int TimesReached(HWND window, UINT message) {
  int times = 0;
  for (const auto& [w, m] : Reached()) times += w == window && m == message;
  return times;
}

inline WNDPROC WindowProc(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// A mouse message's lParam for the point (x, y).
inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

using test_support::LiveGdiObjects;
using test_support::Pump;

// ---- reading what is shown ----

// What of a window is read and covered: its client area through its own DC, or the whole window,
// frame included, through its window DC.
enum class Area { kClient, kWholeWindow };

// The area's rectangle, from (0, 0).
inline RECT AreaRect(HWND window, Area area) {
  RECT rect{};
  if (area == Area::kClient) {
    GetClientRect(window, &rect);
  } else {
    GetWindowRect(window, &rect);
    OffsetRect(&rect, -rect.left, -rect.top);
  }
  return rect;
}

// Runs `use` on a DC of the area, released again afterwards.
template <typename Use>
void WithAreaDc(HWND window, Area area, Use use) {
  if (area == Area::kClient) {
    use(skin::ScopedWindowDc(window).Get());
  } else {
    use(skin::ScopedWholeWindowDc(window).Get());
  }
}

// The area as it is shown.
inline Pixels Shown(HWND window, Area area) {
  const RECT rect = AreaRect(window, area);
  const Picture copy(rect.right, rect.bottom, [](int, int) { return 0; });
  WithAreaDc(window, area, [&](HDC dc) {
    BitBlt(copy.Dc(), 0, 0, rect.right, rect.bottom, dc, 0, 0, SRCCOPY);
  });
  return Pixels::Of(copy.Dc());
}

// Fills the area with kSentinel, without invalidating anything.
inline void Cover(HWND window, Area area) {
  const RECT rect = AreaRect(window, area);
  const runtime::OwnedBrush brush(
      CreateSolidBrush(RGB(Red(kSentinel), Green(kSentinel), Blue(kSentinel))));
  WithAreaDc(window, area, [&](HDC dc) { FillRect(dc, &rect, brush.Get()); });
}

using test_support::Same;

// Nothing was painted over kSentinel in columns [from, to) of the picture (by default all of them).
inline ::testing::AssertionResult Untouched(const Pixels& shown, int from = 0, int to = INT_MAX) {
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = from; x < to && x < shown.Width(); ++x) {
      if (shown.At(x, y) != kSentinel) {
        return ::testing::AssertionFailure() << "painted at " << x << "," << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Writes the top-left width x height of `window`'s client area, `scale` times enlarged, to the PNG
// file `file`: a sheet of controls to look at.
inline void SaveEnlarged(HWND window, int width, int height, int scale, const char* file) {
  const Picture sheet(width * scale, height * scale, [](int, int) { return 0xFFFFFF; });
  {
    const skin::ScopedWindowDc dc(window);
    StretchBlt(sheet.Dc(), 0, 0, width * scale, height * scale, dc.Get(), 0, 0, width, height,
               SRCCOPY);
  }
  gdip::Bitmap picture;
  ASSERT_TRUE(picture.GdipCreateBitmapFromHBITMAP(
      static_cast<HBITMAP>(GetCurrentObject(sheet.Dc(), OBJ_BITMAP)), nullptr));
  EXPECT_TRUE(picture.SaveToFile(file, gdip::kPngFormat));
}

// ---- the window holding the controls ----

// A picture of one colour.
inline paint_test::Pattern OneColour(Rgb colour) {
  return [colour](int, int) { return colour; };
}

// The popup a fixture puts its controls in and the back buffer it is registered over.
struct Popup {
  int width = 0, height = 0;
  paint_test::Pattern back;  // the back buffer's picture
  const char* className = "STATIC";
  DWORD style = 0;           // besides WS_POPUP | WS_VISIBLE
  DWORD commonControls = 0;  // the ICC_ classes of the controls the tests make
};

// One visible popup of each class, style and size for the whole program: showing a window costs
// wine seconds.
inline HWND SharedPopup(const Popup& popup) {
  static std::map<std::tuple<std::string, DWORD, int, int>, HWND> made;
  HWND& window = made[{popup.className, popup.style, popup.width, popup.height}];
  if (!window) {
    window = CreateWindowExA(0, popup.className, "", WS_POPUP | WS_VISIBLE | popup.style, 0, 0,
                             popup.width, popup.height, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  }
  return window;
}

// The shared popup registered afresh by every test as record 1 over a back buffer drawn from the
// popup's pattern, with the controls skinned in kAccent and the recorder log empty; the children
// made by each test go with it. Shown and Cover read and cover `kArea` of a control.
template <Area kArea>
class PopupTest : public paint_test::WindowTest {
 protected:
  explicit PopupTest(Popup popup)
      : popup_(std::move(popup)), back_(popup_.width, popup_.height, popup_.back) {}

  void SetUp() override {
    WindowTest::SetUp();
    if (popup_.commonControls) {
      INITCOMMONCONTROLSEX classes{sizeof classes, popup_.commonControls};
      ASSERT_TRUE(InitCommonControlsEx(&classes));
    }
    skin::SkinControls = 1;
    skin::AccentColour = kAccent;
    top_ = SharedPopup(popup_);
    ASSERT_NE(top_, nullptr);
    record_ = Register(top_, back_.Dc());
    Reached().clear();
  }
  void TearDown() override {
    RemovePropA(top_, skin::property::Hw_lbID);
    WindowTest::TearDown();
  }

  skin::SkinWindowRecord& Record() { return skin::WindowRegistry[record_]; }
  // A registered control's position in its record's list.
  static int Position(HWND control) { return skin::PropertyInt(control, skin::property::Hw_lbID); }

  static Pixels Shown(HWND control) { return control_test::Shown(control, kArea); }
  static void Cover(HWND control) { control_test::Cover(control, kArea); }

  const Popup popup_;
  const Picture back_;
  HWND top_ = nullptr;
  int record_ = 0;
};

}  // namespace control_test
