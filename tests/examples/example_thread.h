// An example program's WinMain (renamed by the build) run on a thread of its own, which becomes the
// example's user-interface thread, while the test drives it with real input from its own thread.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "quizmoor/skin.h"
#include "runtime/unique_handle.h"
#include "skin/core/property_names.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/window_lists.h"

namespace examples_test {

using WinMainRoutine = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);

class ExampleThread {
 public:
  explicit ExampleThread(WinMainRoutine main)
      : main_(main), thread_(CreateThread(nullptr, 0, &Run, this, 0, &id_)) {}
  ExampleThread(const ExampleThread&) = delete;
  ExampleThread& operator=(const ExampleThread&) = delete;
  // A thread still running at the end is one whose example did not end: it is stopped.
  ~ExampleThread() {
    if (thread_ && WaitForSingleObject(thread_.Get(), 0) == WAIT_TIMEOUT) {
      TerminateThread(thread_.Get(), 1);
    }
  }

  // The visible top-level window of the example with this caption, within ten seconds, once it is
  // the active window that takes the user's input; else null.
  HWND WaitForWindow(const std::wstring& caption) const {
    HWND found = nullptr;
    test_support::WaitFor([&] {
      for (const HWND window : test_support::ThreadWindows(id_)) {
        wchar_t text[64] = {};
        GetWindowTextW(window, text, 64);
        if (IsWindowVisible(window) && caption == text) found = window;
      }
      return found != nullptr && GetForegroundWindow() == found;
    });
    return GetForegroundWindow() == found ? found : nullptr;
  }

  [[nodiscard]] DWORD ThreadId() const { return id_; }

  // Whether WinMain returned within ten seconds; its result in `result`.
  bool WaitForEnd(int& result) const {
    if (!test_support::WaitFor(
            [&] { return WaitForSingleObject(thread_.Get(), 0) == WAIT_OBJECT_0; })) {
      return false;
    }
    DWORD code = 0;
    GetExitCodeThread(thread_.Get(), &code);
    result = static_cast<int>(code);
    return true;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    char noArguments[] = "";
    auto* example = static_cast<ExampleThread*>(self);
    return static_cast<DWORD>(
        example->main_(GetModuleHandleW(nullptr), nullptr, noArguments, SW_SHOWNORMAL));
  }

  WinMainRoutine main_;
  DWORD id_ = 0;
  runtime::UniqueHandle thread_;
};

// Whether `window` carries a skin record.
inline bool IsSkinned(HWND window) { return GetPropA(window, skin::property::Hw_lbID) != nullptr; }

// Clicks the middle of `area` (client coordinates of `window`) as a user does: the pointer goes
// there, what is under it lights up, then the press and the release. Whether it lit up within ten
// seconds.
inline bool ClickWhenLit(HWND window, const RECT& area) {
  const auto shown = [&] {
    const test_support::ClientShot shot(window);
    std::vector<test_support::Rgb> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(shot.At(x, y));
    }
    return pixels;
  };
  const auto plain = shown();
  POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  ClientToScreen(window, &middle);
  test_support::MovePointer(middle);
  if (!test_support::WaitFor([&] { return shown() != plain; })) return false;
  test_support::SendPointer({test_support::PointerEvent(MOUSEEVENTF_LEFTDOWN),
                             test_support::PointerEvent(MOUSEEVENTF_LEFTUP)});
  return true;
}

// The drawn close button: the last of the title-button strip, 38 pixels wide.
inline RECT DrawnCloseButton(HWND window) {
  const RECT strip = quizmoor::TitleButtonStrip(window);
  return {strip.right - 38, strip.top, strip.right, strip.bottom};
}

// Where `control` is in the client area of `window`.
inline RECT PlaceOf(HWND window, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// How many pixels of the caption's text area (rows 4 to 21, from x 28 to 120) are far from the
// title area's colour at its left edge: the drawn caption text and its halo.
inline int CaptionTextPixels(HWND window) {
  const test_support::ClientShot shot(window);
  const test_support::Rgb title = shot.At(8, 12);
  int drawn = 0;
  for (int y = 4; y < 22; ++y) {
    for (int x = 28; x < 120; ++x) drawn += !test_support::ChannelsWithin(shot.At(x, y), title, 60);
  }
  return drawn;
}

}  // namespace examples_test
