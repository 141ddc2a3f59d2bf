// The public API as a program uses it: the Engine's lifetime (one at a time, what its end takes
// down), texts in UTF-8, UTF-16 and the ANSI code page reaching the engine alike, and the statuses
// that misuses answer.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "quizmoor/skin.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/support/child_run.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/log_pixels.h"
#include "tests/support/process_modules.h"
#include "tests/support/pump.h"

namespace {

// A hidden top-level window with a button child, of a class of the test's own.
LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow() {
  static const ATOM registered = [] {
    WNDCLASSW windowClass{.lpfnWndProc = PlainProcedure,
                          .hInstance = GetModuleHandleW(nullptr),
                          .lpszClassName = L"QuizmoorApiTest"};
    return RegisterClassW(&windowClass);
  }();
  EXPECT_NE(registered, 0);
  const HWND window = CreateWindowW(L"QuizmoorApiTest", L"API", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  CreateWindowW(L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 10, 40, 80, 24, window, nullptr,
                GetModuleHandleW(nullptr), nullptr);
  return window;
}

TEST(Engine, StartsOnceAtATimeAndItsEndTakesDownWhatItStarted) {
  {
    const quizmoor::Engine engine;
    ASSERT_TRUE(engine) << engine.status().message();
    EXPECT_NE(skin::EngineObject, nullptr);
    EXPECT_NE(skin::GdiplusToken, 0u);

    const quizmoor::Engine second;
    EXPECT_FALSE(second);
    EXPECT_NE(second.status().message().find("already"), std::string::npos)
        << second.status().message();
    EXPECT_NE(skin::EngineObject, nullptr) << "the failed second engine ended the first";
  }
  EXPECT_EQ(skin::EngineObject, nullptr);
  EXPECT_EQ(skin::GdiplusToken, 0u);
}

// A window still skinned when the engine ends would run code the engine frees: the end destroys
// it. A second round leaves exactly the GDI objects the first left.
TEST(Engine, EndDestroysTheWindowsStillSkinnedAndLeavesNoGdiObjects) {
  int afterFirst = -1;
  for (int round = 1; round <= 2; ++round) {
    HWND window = nullptr;
    {
      const quizmoor::Engine engine;
      ASSERT_TRUE(engine);
      window = MakeWindow();
      ASSERT_TRUE(quizmoor::SkinWindow(window, {.statusBarHeight = 20}));
      ShowWindow(window, SW_SHOWNOACTIVATE);
      UpdateWindow(window);
      test_support::Pump(50);
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(skin::WindowRegistry.Count(), 0);
    if (round == 1) afterFirst = test_support::LiveGdiObjects();
  }
  EXPECT_EQ(test_support::LiveGdiObjects(), afterFirst);
}

TEST(Text, Utf8Utf16AndTheAnsiCodePageReachTheEngineAsTheSameText) {
  const quizmoor::Engine engine;
  ASSERT_TRUE(engine);
  const HWND window = MakeWindow();
  ASSERT_TRUE(
      quizmoor::SkinWindow(window, {.statusBarHeight = 20, .statusPaneWidths = {80, 80, -1}}));
  const char gbk[] = "\xD7\xB4\xCC\xAC";  // 状态 in code page 936
  ASSERT_TRUE(quizmoor::SetStatusText(window, 1, u8"状态"));
  ASSERT_TRUE(quizmoor::SetStatusText(window, 2, L"状态"));
  ASSERT_TRUE(quizmoor::SetStatusText(window, 3, quizmoor::Text::FromAnsi(gbk)));
  const auto& panes = skin::WindowRegistry[skin::FindRecordIndex(window)].statusPanes;
  ASSERT_EQ(panes.Count(), 3);
  for (int pane = 1; pane <= 3; ++pane) EXPECT_EQ(panes[pane].text, gbk) << "pane " << pane;
  DestroyWindow(window);
}

// The folder of this test program, where the build copies the shipped skins.
std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return program.substr(0, program.find_last_of(L'\\') + 1);
}

// A skin file applies to the windows skinned before it and to those skinned after it; a refused
// file changes nothing and says which file and what was wrong.
TEST(LoadSkin, StylesTheWindowsSkinnedBeforeAndAfterAndARefusedFileChangesNothing) {
  const quizmoor::Engine engine;
  ASSERT_TRUE(engine);
  const HWND before = MakeWindow();
  ASSERT_TRUE(quizmoor::SkinWindow(before));
  const COLORREF emberCaption = RGB(0xFF, 0xD2, 0x7A);

  const std::wstring missing = ProgramFolder() + L"themes\\none\\none.json";
  const quizmoor::Status refused = quizmoor::LoadSkin(missing);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.message().rfind("LoadSkin: ", 0), 0u) << refused.message();
  EXPECT_NE(refused.message().find("none.json"), std::string::npos) << refused.message();
  EXPECT_NE(skin::WindowRegistry[skin::FindRecordIndex(before)].captionColour, emberCaption);

  const quizmoor::Status loaded =
      quizmoor::LoadSkin(ProgramFolder() + L"themes\\ember\\ember.json");
  ASSERT_TRUE(loaded) << loaded.message();
  const HWND after = MakeWindow();
  ASSERT_TRUE(quizmoor::SkinWindow(after));
  for (const HWND window : {before, after}) {
    EXPECT_EQ(skin::WindowRegistry[skin::FindRecordIndex(window)].captionColour, emberCaption);
  }
  EXPECT_EQ(skin::ControlVeilAlpha, 120);
  DestroyWindow(before);
  DestroyWindow(after);
}

// A window laid out for the system's frame keeps its controls' place and room under the drawn
// title; without keepClientLayout nothing moves.
TEST(SkinWindow, KeepsTheClientLayoutBelowTheDrawnTitleWhenAsked) {
  const quizmoor::Engine engine;
  ASSERT_TRUE(engine);
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "keeping the layout" : "as it is");
    const HWND window = MakeWindow();
    const HWND button = GetWindow(window, GW_CHILD);
    RECT client{};
    GetClientRect(window, &client);
    ASSERT_TRUE(quizmoor::SkinWindow(
        window, {.titleBarHeight = 40, .statusBarHeight = 20, .keepClientLayout = keep}));
    RECT place{}, after{};
    GetWindowRect(button, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(window, &after);
    if (keep) {
      EXPECT_EQ(place.left, 10 + 3);
      EXPECT_EQ(place.top, 40 + 40);
      EXPECT_EQ(after.right, client.right + 2 * 3);
      EXPECT_EQ(after.bottom, client.bottom + 40 + 20 + 1 + 3);  // status bar, a pixel, border
    } else {
      EXPECT_EQ(place.left, 10);
      EXPECT_EQ(place.top, 40);
      EXPECT_EQ(after.right, client.right);
      EXPECT_EQ(after.bottom, client.bottom);
    }
    DestroyWindow(window);
  }
}

// Going round the shipped skins on a shown window leaves, round after round, exactly the GDI
// objects the first round left.
TEST(LoadSkin, ARoundOfTheShippedSkinsLeavesNoGdiObjects) {
  const quizmoor::Engine engine;
  ASSERT_TRUE(engine);
  const HWND window = MakeWindow();
  ASSERT_TRUE(quizmoor::SkinWindow(window, {.statusBarHeight = 20}));
  ShowWindow(window, SW_SHOWNOACTIVATE);
  int afterFirst = -1;
  for (int round = 1; round <= 3; ++round) {
    for (const wchar_t* name : {L"ember", L"glacier", L"meadow"}) {
      const std::wstring file = ProgramFolder() + L"themes\\" + name + L"\\" + name + L".json";
      ASSERT_TRUE(quizmoor::LoadSkin(file));
      UpdateWindow(window);
      test_support::Pump(20);
    }
    if (round == 1) afterFirst = test_support::LiveGdiObjects();
    EXPECT_EQ(test_support::LiveGdiObjects(), afterFirst) << "round " << round;
  }
  DestroyWindow(window);
}

struct Misuse {
  const char* what;
  std::function<quizmoor::Status(HWND skinned, HWND plain)> call;
  const char* message;  // the status message holds this
};

TEST(Status, AMisuseFailsWithAMessageSayingWhatWasWrong) {
  const Misuse misuses[] = {
      {"skinning no window", [](HWND, HWND) { return quizmoor::SkinWindow(nullptr); },
       "SkinWindow: not a live window"},
      {"skinning a child",
       [](HWND skinned, HWND) { return quizmoor::SkinWindow(GetWindow(skinned, GW_CHILD)); },
       "SkinWindow: a child window"},
      {"status text of a window not skinned",
       [](HWND, HWND plain) { return quizmoor::SetStatusText(plain, 1, "x"); },
       "SetStatusText: the window is not skinned"},
      {"a pane the bar lacks",
       [](HWND skinned, HWND) { return quizmoor::SetStatusText(skinned, 5, "x"); },
       "SetStatusText: the window has no such status pane"},
      {"a title button without a picture",
       [](HWND skinned, HWND) { return quizmoor::AddTitleButton(skinned, {}, "tip", nullptr); },
       "AddTitleButton: the picture is empty"},
      {"a picture file that is not there",
       [](HWND skinned, HWND) {
         return quizmoor::SetWindowPicture(skinned, quizmoor::Picture::FromFile(u8"不在.png"));
       },
       "SetWindowPicture: the picture is empty"},
      {"caption style of a window not skinned",
       [](HWND, HWND plain) { return quizmoor::SetCaptionStyle(plain, {.bold = true}); },
       "SetCaptionStyle: the window is not skinned"},
  };
  const quizmoor::Engine engine;
  ASSERT_TRUE(engine);
  const HWND skinned = MakeWindow(), plain = MakeWindow();
  ASSERT_TRUE(quizmoor::SkinWindow(skinned, {.statusBarHeight = 20}));
  for (const Misuse& misuse : misuses) {
    const quizmoor::Status status = misuse.call(skinned, plain);
    EXPECT_FALSE(status) << misuse.what;
    EXPECT_NE(status.message().find(misuse.message), std::string::npos)
        << misuse.what << ": " << status.message();
  }
  DestroyWindow(skinned);
  DestroyWindow(plain);
}

TEST(Status, WithoutAnEngineEveryOperationSaysSo) {
  const HWND window = MakeWindow();
  const quizmoor::Status status = quizmoor::SkinWindow(window);
  EXPECT_FALSE(status);
  EXPECT_EQ(status.message(), "SkinWindow: no quizmoor::Engine is running");
  EXPECT_FALSE(quizmoor::SetBackground({.colour = 0}));
  DestroyWindow(window);
}

// In a process that cannot load gdiplus.dll the Engine does not start and says why, and so does
// every operation after it; a window given to SkinWindow keeps its own procedure.
TEST(Status, WithoutGdiplusTheEngineAndEveryOperationSaySo) {
  constexpr char kChild[] = "QUIZMOOR_API_NO_GDIPLUS_CHILD";
  if (test_support::IsChildRun(kChild)) {
    const quizmoor::Engine engine;
    EXPECT_FALSE(engine);
    EXPECT_EQ(engine.status().message(),
              "quizmoor::Engine: GDI+ is not available (gdiplus.dll could not be loaded)");
    const HWND window = MakeWindow();
    const LONG_PTR procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    EXPECT_EQ(quizmoor::SkinWindow(window).message(),
              "SkinWindow: no quizmoor::Engine is running: GDI+ is not available (gdiplus.dll "
              "could not be loaded)");
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);
    DestroyWindow(window);
    return;
  }
  const test_support::ScopedNoGdiplus noGdiplus(test_support::ThisProgramName());
  ASSERT_TRUE(noGdiplus);
  EXPECT_EQ(test_support::RunTestInChild(kChild, 60000), 0);
}

// A program lays its own controls out with the figures the skin uses: in a process started at
// 144 DPI, a window's DPI and a 96-DPI figure at it, with no engine running.
TEST(Dpi, AProgramScalesItsLayoutAsTheSkinDoes) {
  constexpr char kChild[] = "QUIZMOOR_API_DPI_CHILD";
  if (test_support::IsChildRun(kChild)) {
    const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(quizmoor::WindowDpi(window), 144u);
    EXPECT_EQ(quizmoor::WindowDpi(nullptr), 144u);
    const struct {
      int value, scaled;
    } cases[] = {{24, 36}, {25, 38}, {-35, -53}, {0, 0}};
    for (const auto& c : cases) {
      EXPECT_EQ(quizmoor::Scaled(window, c.value), c.scaled) << c.value;
      EXPECT_EQ(quizmoor::Scaled(nullptr, c.value), c.scaled) << c.value;
    }
    DestroyWindow(window);
    return;
  }
  const test_support::ScopedLogPixels logPixels(144);
  EXPECT_EQ(test_support::RunTestInChild(kChild, 60000), 0);
}

}  // namespace
