// Shared fixture of the skinning and settings tests: the engine (noting where the title-button
// layout found the strip), GDI+, clean program-wide values, and hidden top-level windows of a class
// whose own procedure answers a probe message and notes WM_DPICHANGED, so that a test can tell a
// message still reaches it behind the frame procedure.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "tests/gdiplus/gdiplus_fixture.h"

namespace skin_window_test {

// The probe and what the windows' own procedure answers to it.
constexpr UINT kProbe = WM_APP + 7;
constexpr LRESULT kProbeAnswer = 0x5157;
// The property in which the windows' own procedure keeps the wParam of the last WM_DPICHANGED.
constexpr char kSeenDpi[] = "QuizmoorSeenDpi";

inline LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) return kProbeAnswer;
  if (message == WM_DPICHANGED) SetPropA(window, kSeenDpi, reinterpret_cast<HANDLE>(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

inline const char* WindowClass() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "QuizmoorSkinWindowTest";
    return RegisterClassA(&windowClass);
  }();
  return atom ? "QuizmoorSkinWindowTest" : nullptr;
}

// The engine, noting the strip's x each time the title buttons are laid out: SkinWindow's own
// placement of the strip is visible only until the layout moves it.
class ObservedEngine : public skin::SkinEngine {
 public:
  void LayoutTitleButtons(int recordIndex) override {
    stripXAtLayout.push_back(skin::WindowRegistry[recordIndex].buttonStripX);
    SkinEngine::LayoutTitleButtons(recordIndex);
  }
  // Wine cannot switch the system's high-contrast mode: the tests say whether it is on.
  bool HighContrastOn() override { return highContrast; }
  std::vector<int> stripXAtLayout;
  std::atomic<bool> highContrast{false};
};

// Text of tooltip tool `id` of `owner`, empty when there is no such tool.
inline std::string ToolText(HWND tooltip, HWND owner, UINT_PTR id) {
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.hwnd = owner;
  tool.uId = id;
  if (!SendMessageA(tooltip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool))) return {};
  char text[80] = {};
  tool.lpszText = text;
  SendMessageA(tooltip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

inline int ToolCount(HWND tooltip) {
  return static_cast<int>(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0));
}

// Every test starts with an empty registry and the start-up values, and ends with its windows
// destroyed (a skinned window's frame procedure then drops its record) and the registry emptied.
class SkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin::WindowRegistry.Clear();
    skin::EngineObject = &engine_;
    skin::WriteEngineDefaults();
    skin::BackgroundColour = RGB(0x40, 0x60, 0x80);
    skin::BackgroundPicture = {};
    skin::BackgroundPictureMode = skin::PictureMode::FadedRight;
    skin::ControlVeilGiven = 0;
  }
  void TearDown() override {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
      if (IsWindow(*it)) DestroyWindow(*it);
    }
    skin::WindowRegistry.Clear();
    skin::EngineObject = nullptr;
  }

  // A top-level window with a width x height client area, hidden unless the style says otherwise.
  HWND TopLevel(DWORD style = WS_POPUP, int width = 400, int height = 300, DWORD exStyle = 0) {
    const HWND window = CreateWindowExA(exStyle, WindowClass(), "", style, 0, 0, width, height,
                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr);
    windows_.push_back(window);
    return window;
  }
  static HWND Child(HWND parent, const char* className, DWORD style, int x = 10, int y = 40) {
    return CreateWindowExA(0, className, "child", WS_CHILD | WS_VISIBLE | style, x, y, 80, 24,
                           parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  }

  // Skins a new hidden window and returns its record index.
  int Skinned(const skin::SkinWindowOptions& options = {}, DWORD style = WS_POPUP) {
    const HWND window = TopLevel(style);
    engine_.SkinWindow(window, options);
    return skin::PropertyInt(window, skin::property::Hw_lbID);
  }

  static skin::SkinWindowRecord& Record(int recordIndex) {
    return skin::WindowRegistry[recordIndex];
  }

  ObservedEngine engine_;

 private:
  std::vector<HWND> windows_;
};

}  // namespace skin_window_test
