// SkinWindow: the record it builds from the window and the choices, the title buttons and their
// tooltips, the status bar, the window's own picture, the child controls it skins, the frame
// procedure it installs, that it acts once per window, and that skinning and destroying windows
// leaves nothing behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/pictures.h"
#include "skin/core/property_names.h"
#include "skin/frame/frame_paint.h"
#include "skin/paint/pictures.h"
#include "tests/engine/picture_fixture.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/window_lists.h"

namespace {

using Mode = skin::PictureMode;

using namespace skin_window_test;
using paint_test::Near;
using picture_test::Decoded;
using picture_test::RgbOf;

// Drives engine_.SkinWindow on windows made by the fixture and checks the SkinWindowRecord it
// files in skin::WindowRegistry, which is found again through the window's Hw_lbID property. The
// registry and the record's lists count from 1, so the newest record's index equals the registry's
// Count(). Most tests run a table of cases in one loop, with SCOPED_TRACE naming the failing case.
// Some tests set the program-wide skin::BackgroundPictureMode or skin::SkinControls before
// skinning, so each case sets what it relies on. The GDI+ environment is registered with
// googletest here, so it is set up before any test runs.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// The expected strip and status-bar positions below are computed from this client size. For
// example, the first strip x for a lone close button is 400 - 3 - 41 - 2 = 354.
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 300;

// Turns a built-in picture layout into a ByteSet, so a button's image and altImage can be compared
// with EXPECT_EQ.
runtime::ByteSet BuiltIn(const unsigned char* picture) {
  return runtime::ByteSet::FromLayout(picture);
}

using SkinWindowTest = SkinTest;

TEST_F(SkinWindowTest, TheTitleBarIsAtLeast25PixelsHigh) {
  struct Case {
    std::optional<int> requested;
    int expected;
  };
  // Any requested height below 25, or none at all, gives 25. Heights of 25 and above are kept, so
  // 26 stays 26 and 110 stays 110.
  const Case cases[] = {{std::nullopt, 25}, {0, 25}, {10, 25}, {-3, 25},
                        {25, 25},           {26, 26}, {110, 110}};
  for (const Case& c : cases) {
    // value_or(-999) only labels the trace for the case that gives no height.
    SCOPED_TRACE(testing::Message() << "requested " << c.requested.value_or(-999));
    EXPECT_EQ(Record(Skinned({.titleBarHeight = c.requested})).titleBarHeight, c.expected);
  }
}

TEST_F(SkinWindowTest, TheRecordTakesTheDefaultsTheStyleAndTheGivenChoices) {
  // The program-wide mode is set so that the case giving no pictureMode can expect Stretched from
  // it.
  skin::BackgroundPictureMode = skin::PictureMode::Stretched;
  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  struct Case {
    const char* name;
    DWORD style;
    skin::SkinWindowOptions options;
    // Minimize and maximize follow the WS_MINIMIZEBOX and WS_MAXIMIZEBOX style bits. The rest
    // follow the options, which default to shown buttons, sizable, caption text on and no gloss.
    int minimize, maximize, buttonsShown, sizable, captionText, titleGloss;
    skin::PictureMode pictureMode;
  };
  const Case cases[] = {
      {"nothing given, both boxes",
       WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       {},
       1,
       1,
       1,
       1,
       1,
       0,
       skin::PictureMode::Stretched},
      {"everything given the other way, no boxes",
       WS_POPUP,
       {.titleButtonsShown = false,
        .sizable = false,
        .captionText = false,
        .titleGloss = true,
        .pictureMode = skin::PictureMode::Centred},
       0,
       0,
       0,
       0,
       0,
       1,
       skin::PictureMode::Centred},
  };
  // The grip width is 0 until the first window is skinned and 3 afterwards.
  EXPECT_EQ(engine_.gripWidth, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND window = TopLevel(c.style);
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    engine_.SkinWindow(window, c.options);
    const int recordIndex = skin::PropertyInt(window, skin::property::Hw_lbID);
    // Each skinning appends its record, so this window's index is the registry's last.
    ASSERT_EQ(recordIndex, skin::WindowRegistry.Count());
    const skin::SkinWindowRecord& record = Record(recordIndex);
    EXPECT_EQ(engine_.gripWidth, 3);
    EXPECT_EQ(record.window, window);
    EXPECT_EQ(record.minimizeButton, c.minimize);
    EXPECT_EQ(record.maximizeButton, c.maximize);
    EXPECT_EQ(record.closeButton, 1);
    EXPECT_EQ(record.titleButtonsShown, c.buttonsShown);
    EXPECT_EQ(record.sizable, c.sizable);
    EXPECT_EQ(record.captionText, c.captionText);
    EXPECT_EQ(record.titleGloss, c.titleGloss);
    EXPECT_EQ(record.pictureMode, c.pictureMode);
    EXPECT_TRUE(record.picture.Empty());
    EXPECT_EQ(record.backgroundColour, 0u);
    EXPECT_EQ(record.minTrackWidth, 200);
    EXPECT_EQ(record.minTrackHeight, 150);
    // The track limits run from 200x150 up to the whole screen, whatever the style.
    EXPECT_EQ(record.maxTrackWidth, screen.cx);
    EXPECT_EQ(record.maxTrackHeight, screen.cy);
    EXPECT_EQ(record.captionColour, 0xFFFFFFu);
    EXPECT_EQ(record.captionShadowColour, 0x808080u);
    EXPECT_EQ(record.captionFontName, "宋体");
    EXPECT_EQ(record.captionFontSize, 12);
    EXPECT_EQ(record.captionBold, 1);
    EXPECT_EQ(record.needsFullRepaint, 1);
    // With no combo boxes or panels, both lists still hold one entry; the combo list's entry has a
    // null window.
    EXPECT_EQ(record.comboList.Count(), 1);
    EXPECT_EQ(record.comboList[1].window, nullptr);
    EXPECT_EQ(record.panelList.Count(), 1);
    // Skinning adds WS_SYSMENU to the style and leaves every other bit as it was.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), style | WS_SYSMENU);
  }
}

TEST_F(SkinWindowTest, TitleButtonsComeInTableOrderWithTheirPicturesTipsAndStrip) {
  using Kind = skin::TitleButtonKind;
  struct Expected {
    Kind kind;
    int width;
    const unsigned char* image;
    const unsigned char* altImage;
    const char* tip;
  };
  // Every button but close is 26 pixels wide. Maximize also carries the restore picture as its
  // alternate image.
  const Expected help{Kind::Help, 26, resources::HelpButtonImage, nullptr, "帮助"};
  const Expected menu{Kind::MainMenu, 26, resources::MenuButtonImage, nullptr, "主菜单"};
  const Expected minimize{Kind::Minimize, 26, resources::MinimizeButtonImage, nullptr, "最小化"};
  const Expected maximize{Kind::MaximizeRestore, 26, resources::MaximizeButtonImage,
                          resources::RestoreButtonImage, "最大化"};
  const Expected close{Kind::Close, 38, resources::CloseButtonImage, nullptr, "关闭"};
  struct Case {
    const char* name;
    DWORD boxes;
    bool helpButton, menuButton;
    std::vector<Expected> buttons;
    int stripWidth;
  };
  // The strip is the buttons' widths plus one pixel per button plus 2. For all five that is 4 x 26
  // + 38 + 5 + 2 = 149; for close alone it is 38 + 1 + 2 = 41.
  const Case cases[] = {
      {"close alone", 0, false, false, {close}, 41},
      {"minimize and close", WS_MINIMIZEBOX, false, false, {minimize, close}, 68},
      {"maximize and close", WS_MAXIMIZEBOX, false, false, {maximize, close}, 68},
      {"menu, minimize and close", WS_MINIMIZEBOX, false, true, {menu, minimize, close}, 95},
      {"all five", WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, true,
       {help, menu, minimize, maximize, close}, 149},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // stripXAtLayout collects the strip's x at each layout. It is cleared here so that front() is
    // this window's first layout.
    engine_.stripXAtLayout.clear();
    const int recordIndex =
        Skinned({.helpButton = c.helpButton, .menuButton = c.menuButton}, WS_POPUP | c.boxes);
    const skin::SkinWindowRecord& record = Record(recordIndex);
    EXPECT_EQ(record.helpButton, c.helpButton);
    EXPECT_EQ(record.menuButton, c.menuButton);
    ASSERT_EQ(record.titleButtons.Count(), static_cast<int>(c.buttons.size()));
    // The tooltip holds one tool per title button, and tool k carries button k's tip.
    EXPECT_EQ(ToolCount(record.toolTip.GetHandle()), record.titleButtons.Count());
    for (int k = 1; k <= record.titleButtons.Count(); ++k) {
      SCOPED_TRACE(testing::Message() << "button " << k);
      const skin::TitleButton& button = record.titleButtons[k];
      const Expected& expected = c.buttons[k - 1];
      EXPECT_EQ(button.kind, expected.kind);
      EXPECT_EQ(button.width, expected.width);
      EXPECT_EQ(button.height, 18);
      EXPECT_EQ(button.image, BuiltIn(expected.image));
      EXPECT_EQ(button.altImage,
                expected.altImage ? BuiltIn(expected.altImage) : runtime::ByteSet());
      EXPECT_EQ(button.tip, expected.tip);
      // Skinning alone sets no handler on any title button.
      EXPECT_EQ(button.handler, nullptr);
      EXPECT_EQ(ToolText(record.toolTip.GetHandle(), record.window, k), expected.tip);
    }
    EXPECT_EQ(record.buttonStripWidth, c.stripWidth);
    EXPECT_EQ(record.buttonStripHeight, 22);
    EXPECT_EQ(record.buttonStripY, 0);
    // Placed inside the grip and 2 more pixels from the right edge, until the layout moves it.
    ASSERT_FALSE(engine_.stripXAtLayout.empty());
    EXPECT_EQ(engine_.stripXAtLayout.front(), kClientWidth - 3 - c.stripWidth - 2);
    // The layout has given every button its place.
    EXPECT_GT(record.titleButtons[1].rect.Width, 0);
  }
}

TEST_F(SkinWindowTest, TheFrameProcedureReplacesTheWindowsOwnWhichStillGetsItsMessages) {
  const HWND first = TopLevel();
  const HWND second = TopLevel();
  engine_.SkinWindow(first);
  engine_.SkinWindow(second);

  // Records are numbered in the order the windows are skinned.
  EXPECT_EQ(skin::PropertyInt(first, skin::property::Hw_lbID), 1);
  EXPECT_EQ(skin::PropertyInt(second, skin::property::Hw_lbID), 2);
  for (const HWND window : {first, second}) {
    const int recordIndex = skin::PropertyInt(window, skin::property::Hw_lbID);
    const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    EXPECT_EQ(procedure, engine_.FrameProcedure());
    // The replaced procedure is kept both in the Hw_hProc property and in the record's
    // previousProc.
    const auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, skin::property::Hw_hProc));
    EXPECT_NE(previous, nullptr);
    EXPECT_NE(previous, engine_.FrameProcedure());
    EXPECT_EQ(Record(recordIndex).previousProc, previous);
    // The probe still gets kProbeAnswer with the frame procedure installed, so messages it does
    // not handle reach the window's own procedure.
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kProbeAnswer);
  }
}

TEST_F(SkinWindowTest, ASecondSkinningChangesNothing) {
  const HWND window = TopLevel(WS_POPUP | WS_MINIMIZEBOX);
  engine_.SkinWindow(window, {.titleBarHeight = 40, .menuButton = true});
  // Take the added WS_SYSMENU away again: a second skinning would add it back.
  const LONG style = GetWindowLongA(window, GWL_STYLE) & ~WS_SYSMENU;
  SetWindowLongA(window, GWL_STYLE, style);
  const LONG_PTR procedure = GetWindowLongPtrA(window, GWLP_WNDPROC);
  const HANDLE previous = GetPropA(window, skin::property::Hw_hProc);
  // Clearing the repaint flag marks the record: a second skinning that rebuilt it would set the
  // flag back to 1.
  Record(1).needsFullRepaint = 0;

  // Every choice here differs from the first call, so any choice that was taken would show in the
  // record.
  engine_.SkinWindow(window, {.titleBarHeight = 90, .helpButton = true, .statusBarHeight = 22});

  ASSERT_EQ(skin::WindowRegistry.Count(), 1);
  const skin::SkinWindowRecord& record = Record(1);
  EXPECT_EQ(record.titleBarHeight, 40);
  EXPECT_EQ(record.helpButton, 0);
  // The buttons are still menu, minimize and close from the first call, with no help button.
  EXPECT_EQ(record.titleButtons.Count(), 3);
  EXPECT_EQ(record.statusBarHeight, 0);
  EXPECT_EQ(record.needsFullRepaint, 0);
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE), style);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), procedure);
  EXPECT_EQ(GetPropA(window, skin::property::Hw_hProc), previous);
  EXPECT_EQ(skin::PropertyInt(window, skin::property::Hw_lbID), 1);
  EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kProbeAnswer);
}

TEST_F(SkinWindowTest, TheStatusBarIsMadeFromItsHeightAndPanesAndAlwaysLaidOut) {
  // The bar lies inside the grip (3) and one more pixel above the bottom edge.
  const int barY22 = kClientHeight - 3 - 22 - 1;
  struct Pane {
    int width;
    const char* text;
    skin::PaneRect rect;
  };
  struct Case {
    const char* name;
    std::optional<int> height;
    std::optional<runtime::CountedArray<skin::StatusPane>> panes;
    skin::PaneRect bar;
    std::vector<Pane> expected;
  };
  // A pane of width -1 takes what is left of the bar. The first pane's colour is not checked here.
  runtime::CountedArray<skin::StatusPane> twoPanes;
  twoPanes.Append({100, "left", {}, RGB(1, 2, 3)});
  twoPanes.Append({-1, "rest", {}, 0});
  // Without a bar, the rectangle is 3 pixels in from each side, at y 296 (4 above the bottom) and
  // 0 high; a height of 0 or below drops even the given panes. With a 22-pixel bar at y 274 (300 -
  // 3 - 22 - 1), the first pane is 100 wide at x 3, and the -1 pane starts at 103 with 394 - 100 =
  // 294 left.
  const Case cases[] = {
      {"not given", std::nullopt, std::nullopt, {3, kClientHeight - 4, kClientWidth - 6, 0}, {}},
      {"height 0", 0, twoPanes, {3, kClientHeight - 4, kClientWidth - 6, 0}, {}},
      {"height -5", -5, std::nullopt, {3, kClientHeight - 4, kClientWidth - 6, 0}, {}},
      {"no panes: one that fills the bar", 22, std::nullopt, {3, barY22, kClientWidth - 6, 22},
       {{-1, "", {3, barY22, kClientWidth - 6, 22}}}},
      {"two panes", 22, twoPanes, {3, barY22, kClientWidth - 6, 22},
       {{100, "left", {3, barY22, 100, 22}}, {-1, "rest", {103, barY22, kClientWidth - 106, 22}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const skin::SkinWindowRecord& record =
        Record(Skinned({.statusBarHeight = c.height, .statusPanes = c.panes}));
    const bool hasBar = !c.expected.empty();
    // The recorded height is 0 whenever no bar is made.
    EXPECT_EQ(record.statusBarHeight, hasBar ? *c.height : 0);
    // The bar's rectangle is there even without a bar: the layout ran.
    EXPECT_EQ(record.statusBarRect.x, c.bar.x);
    EXPECT_EQ(record.statusBarRect.y, c.bar.y);
    EXPECT_EQ(record.statusBarRect.width, c.bar.width);
    EXPECT_EQ(record.statusBarRect.height, c.bar.height);
    ASSERT_EQ(record.statusPanes.Count(), static_cast<int>(c.expected.size()));
    ASSERT_EQ(record.statusPaneRects.Count(), static_cast<int>(c.expected.size()));
    for (int i = 1; i <= record.statusPanes.Count(); ++i) {
      const Pane& pane = c.expected[i - 1];
      EXPECT_EQ(record.statusPanes[i].width, pane.width);
      EXPECT_EQ(record.statusPanes[i].text, pane.text);
      const skin::PaneRect& rect = record.statusPaneRects[i];
      EXPECT_EQ(rect.x, pane.rect.x);
      EXPECT_EQ(rect.y, pane.rect.y);
      EXPECT_EQ(rect.width, pane.rect.width);
      EXPECT_EQ(rect.height, pane.rect.height);
    }
    // The status-bar look is set only for a bar.
    EXPECT_EQ(record.statusTextColour, 0u);
    EXPECT_EQ(record.statusHaloColour, hasBar ? 0xFFFFFFu : 0u);
    EXPECT_EQ(record.statusFontName, hasBar ? "宋体" : "");
    EXPECT_EQ(record.statusFontSize, hasBar ? 12 : 0);
  }
}

TEST_F(SkinWindowTest, TheWindowsOwnPictureTakesItsMeanColourAndIsFadedByMode) {
  // Blue on the left, yellow on the right: the mean is neither, so a faded edge shows.
  constexpr COLORREF kBlue = RGB(0, 0, 255);
  constexpr COLORREF kYellow = RGB(255, 255, 0);
  // Each half is 200 x 200, so the mean lies between blue and yellow.
  const runtime::ByteSet bytes =
      picture_test::PictureOf(400, 200, {{0, 0, 200, 200, kBlue}, {200, 0, 200, 200, kYellow}});
  // This mean is computed once from the bytes, and every case expects it as the background colour,
  // whether the picture is faded or not.
  const COLORREF mean = skin::MeanPictureColour(bytes, {}, skin::kMeanColourSamples);
  struct Case {
    const char* name;
    std::optional<Mode> mode;
    Mode programMode;
    Mode expectedMode;
    // The colour expected at the left and right edges; 0 marks an unfaded copy of the bytes.
    COLORREF left, right;
  };
  const Case cases[] = {
      {"right band faded", Mode::FadedRight, Mode::Stretched, Mode::FadedRight, kBlue, mean},
      {"left band faded", Mode::FadedLeft, Mode::Stretched, Mode::FadedLeft, mean, kYellow},
      {"stretched: the bytes", Mode::Stretched, Mode::FadedRight, Mode::Stretched, 0, 0},
      {"no mode: the program's", std::nullopt, Mode::FadedLeft, Mode::FadedLeft, mean, kYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The program's mode matters only for the case that gives no mode of its own.
    skin::BackgroundPictureMode = c.programMode;
    const skin::SkinWindowRecord& record =
        Record(Skinned({.picture = bytes, .pictureMode = c.mode}));
    EXPECT_EQ(record.pictureMode, c.expectedMode);
    EXPECT_EQ(record.backgroundColour, mean);
    // The background colour keeps 0xFF in its top byte, which a plain RGB value would not have.
    EXPECT_EQ(record.backgroundColour >> 24, 0xFFu);
    if (!c.left) {
      EXPECT_EQ(record.picture, bytes);
      continue;
    }
    const Decoded picture(record.picture);
    ASSERT_TRUE(picture.Ok());
    EXPECT_EQ(picture.Width(), 400);
    // Row 10 is sampled at the first and last column, and a difference of up to 4 is allowed.
    EXPECT_TRUE(Near(picture.At(0, 10), RgbOf(c.left), 4));
    EXPECT_TRUE(Near(picture.At(399, 10), RgbOf(c.right), 4));
  }

  // An empty picture is no picture.
  const skin::SkinWindowRecord& none = Record(Skinned({.picture = runtime::ByteSet()}));
  EXPECT_TRUE(none.picture.Empty());
  // No background colour is taken from an empty picture either.
  EXPECT_EQ(none.backgroundColour, 0u);
}

TEST_F(SkinWindowTest, TheChildButtonsAreSkinnedWhileControlsAreSkinned) {
  for (const bool skinControls : {true, false}) {
    SCOPED_TRACE(skinControls ? "controls skinned" : "controls not skinned");
    // SkinControls is program-wide and takes effect when the window is skinned, so each pass sets
    // it first.
    skin::SkinControls = skinControls;
    const HWND window = TopLevel();
    const HWND children[] = {Child(window, "BUTTON", BS_PUSHBUTTON, 10),
                             Child(window, "BUTTON", BS_AUTOCHECKBOX, 100),
                             Child(window, "BUTTON", BS_AUTORADIOBUTTON, 190)};
    engine_.SkinWindow(window);
    const int recordIndex = skin::PropertyInt(window, skin::property::Hw_lbID);
    const skin::SkinWindowRecord& record = Record(recordIndex);
    if (!skinControls) {
      // Without control skinning, the button list keeps only its single empty entry.
      ASSERT_EQ(record.buttonList.Count(), 1);
      EXPECT_EQ(record.buttonList[1].window, nullptr);
      continue;
    }
    ASSERT_EQ(record.buttonList.Count(), 3);
    for (const HWND child : children) {
      int found = 0;
      // The list is searched, so the test does not rely on the order of the children in it.
      for (int e = 1; e <= record.buttonList.Count(); ++e) {
        if (record.buttonList[e].window == child) found = e;
      }
      EXPECT_GT(found, 0);
      // Each skinned child carries its parent's record index in its Hw_FuID property.
      EXPECT_EQ(skin::PropertyInt(child, skin::property::Hw_FuID), recordIndex);
    }
  }
}

TEST_F(SkinWindowTest, SkinningComposingAndDestroyingWindowsLeavesNothingBehind) {
  // A window with a status bar and a push button, a check box and two radio buttons; its frame is
  // composed once, as its first paint would, then it is destroyed.
  const auto cycle = [this] {
    const HWND window = CreateWindowExA(0, WindowClass(), "cycle", WS_POPUP | WS_MINIMIZEBOX, 0, 0,
                                        300, 200, nullptr, nullptr, GetModuleHandleA(nullptr),
                                        nullptr);
    Child(window, "BUTTON", BS_PUSHBUTTON, 10);
    Child(window, "BUTTON", BS_AUTOCHECKBOX, 100);
    Child(window, "BUTTON", BS_AUTORADIOBUTTON, 190);
    Child(window, "BUTTON", BS_AUTORADIOBUTTON, 190, 80);
    engine_.SkinWindow(window, {.statusBarHeight = 22});
    // The frame is composed once, so whatever a first paint makes is also counted when the window
    // is destroyed.
    skin::PaintFrame(engine_.Shared(), skin::PropertyInt(window, skin::property::Hw_lbID), false);
    DestroyWindow(window);
  };
  // Five warm-up cycles make sure that objects made once and then kept already exist before the
  // baseline is taken.
  for (int i = 0; i < 5; ++i) cycle();
  EXPECT_EQ(skin::WindowRegistry.Count(), 0) << "destroying a window drops its record";
  const size_t windows = test_support::ThreadWindows(GetCurrentThreadId()).size();
  const int objects = test_support::LiveGdiObjects();
  // Over 200 cycles, even one window or GDI object left per cycle shows as a clear difference from
  // the baseline.
  for (int i = 0; i < 200; ++i) cycle();
  EXPECT_EQ(skin::WindowRegistry.Count(), 0);
  EXPECT_EQ(test_support::ThreadWindows(GetCurrentThreadId()).size(), windows)
      << "tooltip windows left behind";
  EXPECT_EQ(test_support::LiveGdiObjects(), objects) << "GDI objects left behind";
}

}  // namespace
