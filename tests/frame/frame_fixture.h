// Shared fixture of the frame and title-button tests: the engine object, a real top-level popup
// window registered with a record filled as skinning fills it (title buttons from the built-in
// pictures, laid out, with their tooltips).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "resources/pictures.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/scoped_dc.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pictures.h"

namespace frame_test {

using paint_test::Blend;
using paint_test::Near;
using paint_test::Pixels;
using paint_test::Rgb;
using test_support::LiveGdiObjects;
using test_support::PatternPng;
using test_support::SolidPng;

// A picture whose pixels name their position: red is x, green is y, blue 0x80.
inline Rgb PositionPattern(int x, int y) { return (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x80; }

inline runtime::ByteSet BuiltIn(const unsigned char* picture) {
  return runtime::ByteSet::FromLayout(picture);
}

// WM_SYSCOMMAND values received by the test windows, in order. The window procedure keeps them
// from the system, so no test window is really closed, minimized or maximized.
inline std::vector<WPARAM>& SystemCommands() {
  static std::vector<WPARAM> commands;
  return commands;
}

inline LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND) {
    SystemCommands().push_back(wParam & 0xFFF0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

inline const char* TestWindowClass() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "QuizmoorFrameTestWindow";
    return RegisterClassA(&windowClass);
  }();
  return atom ? "QuizmoorFrameTestWindow" : nullptr;
}

inline skin::TitleButton MakeButton(skin::TitleButtonKind kind, runtime::ByteSet image,
                                    runtime::ByteSet altImage = {}) {
  skin::TitleButton button;
  button.width = kind == skin::TitleButtonKind::Close ? 38 : 26;
  button.height = 18;
  button.image = std::move(image);
  button.altImage = std::move(altImage);
  button.kind = kind;
  button.tip = kind == skin::TitleButtonKind::Close ? "close" : "button";
  return button;
}

// Minimize, maximize/restore and close with the built-in pictures, as skinning makes them.
inline runtime::CountedArray<skin::TitleButton> StandardButtons() {
  return {
      MakeButton(skin::TitleButtonKind::Minimize, BuiltIn(resources::MinimizeButtonImage)),
      MakeButton(skin::TitleButtonKind::MaximizeRestore, BuiltIn(resources::MaximizeButtonImage),
                 BuiltIn(resources::RestoreButtonImage)),
      MakeButton(skin::TitleButtonKind::Close, BuiltIn(resources::CloseButtonImage))};
}

// The engine, GDI+ and a clean set of program-wide values, and one skinned window, registered as
// record 1. Its frame is released at the end of each test as the window's destruction would.
class FrameTest : public paint_test::WindowTest {
 public:
  static constexpr int kTitleHeight = 30;
  static constexpr Rgb kBackground = 0x406080;  // as 0x00RRGGBB; BackgroundColour is its COLORREF

 protected:
  void SetUp() override {
    WindowTest::SetUp();
    skin::EngineObject = &engine_;
    engine_.gripWidth = 3;
    skin::BackgroundColour = RGB(0x40, 0x60, 0x80);
    skin::BackgroundPicture = {};
    skin::BackgroundPictureMode = skin::PictureMode::FadedRight;
    skin::AccentColour = 0xDDCA22;
    skin::FirstSizePending = 0;
    SystemCommands().clear();
  }

  void TearDown() override {
    ForgetWindow();
    skin::EngineObject = nullptr;
    WindowTest::TearDown();
  }

  // The skinned window: a visible popup with a width x height client area at the screen's
  // top-left, skinned by hand with record fields as skinning sets them and `buttons` on the title
  // bar, laid out. A second call skins it afresh. The window itself lives as long as the program:
  // hiding or destroying a visible window costs wine two seconds.
  int MakeWindow(int width, int height,
                 runtime::CountedArray<skin::TitleButton> buttons = StandardButtons(),
                 bool titleButtonsShown = true) {
    ForgetWindow();
    static const HWND shared =
        CreateWindowExA(0, TestWindowClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    window_ = shared;
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowRgn(window_, nullptr, TRUE);
    SetWindowTextA(window_, "");

    skin::SkinWindowRecord record;
    record.window = window_;
    record.titleBarHeight = kTitleHeight;
    record.closeButton = 1;
    record.captionText = 1;
    record.titleButtonsShown = titleButtonsShown;
    record.captionColour = 0xFFFFFF;
    record.captionShadowColour = 0x808080;
    record.captionFontName = "宋体";
    record.captionFontSize = 12;
    record.captionBold = 1;
    record.titleButtons = std::move(buttons);
    int stripWidth = 0;
    for (const skin::TitleButton& button : record.titleButtons) stripWidth += button.width;
    record.buttonStripWidth = stripWidth + (record.titleButtons.Count() - 1) + 3;
    record.buttonStripHeight = 22;
    record.buttonStripX = width - engine_.gripWidth - record.buttonStripWidth - 2;
    record.toolTip.Create(window_);
    for (int k = 1; k <= record.titleButtons.Count(); ++k) {
      record.toolTip.AddTool(RECT{}, record.titleButtons[k].tip, k);
    }
    record.needsFullRepaint = 1;
    index_ = skin::AppendRecord(record);
    SetPropA(window_, skin::property::Hw_lbID, skin::PropertyValue(index_));
    skin::LayoutTitleButtons(index_);
    return index_;
  }

  skin::SkinWindowRecord& Record() { return skin::WindowRegistry[index_]; }

  // Composes the frame without presenting it and reads the back buffer.
  Pixels Compose() {
    skin::PaintFrame(engine_.Shared(), index_, false);
    return Buffer();
  }
  Pixels Buffer() { return Pixels::Of(Record().backBufferDc); }

  // What the window shows: its client area read through its own DC.
  Pixels Screen() {
    RECT client{};
    GetClientRect(window_, &client);
    paint_test::Picture copy(client.right, client.bottom, [](int, int) { return 0; });
    {
      const skin::ScopedWindowDc dc(window_);
      BitBlt(copy.Dc(), 0, 0, client.right, client.bottom, dc.Get(), 0, 0, SRCCOPY);
    }
    return Pixels::Of(copy.Dc());
  }

  // Where button k is painted: x, y, width, height.
  RECT ButtonBox(int k) {
    const skin::TitleButton& button = Record().titleButtons[k];
    const int x = static_cast<int>(button.rect.X) - 1;
    const int y = Record().buttonStripY + 1;
    return {x, y, x + button.width, y + button.height};
  }

  // Releases what the window's destruction would and empties the registry.
  void ForgetWindow() {
    for (skin::SkinWindowRecord& record : skin::WindowRegistry) {
      ReleaseFrame(record);
      DestroyWindow(record.toolTip.GetHandle());
      RemovePropA(record.window, skin::property::Hw_lbID);
    }
    skin::WindowRegistry.Clear();
  }

  // The back buffer with the object kept in Ck_Ycjdx selected back, and both snapshots.
  static void ReleaseFrame(skin::SkinWindowRecord& record) {
    if (record.backBufferDc) {
      if (const HANDLE first = GetPropA(record.window, skin::property::Ck_Ycjdx)) {
        DeleteObject(SelectObject(record.backBufferDc, first));
      }
      DeleteDC(record.backBufferDc);
      record.backBufferDc = nullptr;
      RemovePropA(record.window, skin::property::Ck_Ycjdx);
      RemovePropA(record.window, skin::property::Ck_wtjbdx);
    }
    ReleaseSnapshot(record.titleSnapshotDc, record.titleSnapshotOldObject,
                    record.titleSnapshotBitmap);
    ReleaseSnapshot(record.statusSnapshotDc, record.statusSnapshotOldObject,
                    record.statusSnapshotBitmap);
  }

  skin::SkinEngine engine_;
  HWND window_ = nullptr;
  int index_ = 0;

 private:
  static void ReleaseSnapshot(HDC& dc, HGDIOBJ& old, HBITMAP& bitmap) {
    if (dc) {
      if (old) SelectObject(dc, old);
      DeleteDC(dc);
    }
    if (bitmap) DeleteObject(bitmap);
    dc = nullptr;
    old = nullptr;
    bitmap = nullptr;
  }
};

}  // namespace frame_test
