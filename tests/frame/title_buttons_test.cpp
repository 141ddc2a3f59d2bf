// The title-bar buttons: layout and tooltips, hit testing, the plain, hover and pressed looks read
// back from the back buffer and the window, separators, the glyph of the maximize button, what a
// click on each kind does, the handler setters, and what a bad position does.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/fatal_error.h"
#include "skin/frame/title_buttons.h"
#include "tests/frame/frame_fixture.h"

namespace {

using namespace frame_test;

// Registers the GDI+ environment with gtest so it is set up before any test in this binary runs;
// gtest takes ownership of the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Colours are 0x00RRGGBB, the same layout Pixels reads back, so glyph colours can be compared
// directly with buffer pixels.
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;

// Menu, minimize, maximize and close: a strip 3 x 26 + 38 + 3 + 3 = 122 pixels wide, which a
// 621-pixel client area places at x = 500.
runtime::CountedArray<skin::TitleButton> FourButtons() {
  // The main-menu button goes first, so it is position 1 and the standard buttons follow it at
  // positions 2 to 4.
  runtime::CountedArray<skin::TitleButton> buttons{
      MakeButton(skin::TitleButtonKind::MainMenu, BuiltIn(resources::MenuButtonImage))};
  for (const skin::TitleButton& button : StandardButtons()) buttons.Append(button);
  return buttons;
}

// Adds pixel helpers on top of FrameTest's window, back buffer and composed frame.
class TitleButtonTest : public FrameTest {
 protected:
  // The pixels of button k's box and one pixel around it (separators included).
  std::vector<Rgb> AroundButton(const Pixels& pixels, int k) {
    // Rows run from top to bottom inclusive and columns from one left of the box to right
    // inclusive, so the comparison also covers the column before the button, where its separator
    // fades, and the row and column just past the box.
    const RECT box = ButtonBox(k);
    std::vector<Rgb> out;
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left - 1; x <= box.right; ++x) out.push_back(pixels.At(x, y));
    }
    return out;
  }
  // The title snapshot is the clean title background without buttons; tests blend against it to
  // predict what a paint should leave.
  Pixels TitleSnapshot() { return Pixels::Of(Record().titleSnapshotDc); }
};

TEST_F(TitleButtonTest, LayoutPlacesTheButtons27ApartAndMovesTheirTooltips) {
  MakeWindow(621, 200, FourButtons());
  // The buttons' rects are placed one pixel below the strip's top, so with the strip at 0 every
  // rect.Y is 1.
  Record().buttonStripY = 0;
  skin::LayoutTitleButtons(index_);
  EXPECT_EQ(Record().buttonStripX, 500);
  EXPECT_EQ(Record().buttonStripHeight, 22);
  // Positions step by 27, one pixel more than a 26-wide button; the close button starts at 583 and
  // reaches 623.
  const int expectedX[] = {502, 529, 556, 583};
  const int expectedWidth[] = {26, 26, 26, 40};  // the close button's hit area is 40 wide
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(testing::Message() << "button " << k);
    const gdip::RectF rect = Record().titleButtons[k].rect;
    EXPECT_EQ(rect.X, expectedX[k - 1]);
    EXPECT_EQ(rect.Y, 1);
    EXPECT_EQ(rect.Width, expectedWidth[k - 1]);
    EXPECT_EQ(rect.Height, 18);

    TTTOOLINFOA tool{};
    // The V1 size asks for only the oldest TOOLINFO fields, which is all this query reads.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = window_;
    // Tooltip tool ids are the 1-based button positions.
    tool.uId = k;
    ASSERT_TRUE(SendMessageA(Record().toolTip.GetHandle(), TTM_GETTOOLINFOA, 0,
                             reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.rect.left, expectedX[k - 1]);
    EXPECT_EQ(tool.rect.top, 1);
    EXPECT_EQ(tool.rect.right, expectedX[k - 1] + expectedWidth[k - 1]);
    EXPECT_EQ(tool.rect.bottom, 19);
    // TTM_GETTEXTA copies the tip into this caller-owned buffer, whose size travels in wParam.
    char text[80] = {};
    tool.lpszText = text;
    SendMessageA(Record().toolTip.GetHandle(), TTM_GETTEXTA, sizeof text,
                 reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::string(text), Record().titleButtons[k].tip);
  }

  // A lower strip moves the buttons down with it.
  Record().buttonStripY = 4;
  skin::LayoutTitleButtons(index_);
  EXPECT_EQ(Record().titleButtons[1].rect.Y, 5);
}

// Button 1 spans x 502 to 528 and y 1 to 19. Only 503 to 527 and 2 to 18 hit it, so points on the
// edges, and the shared column 528/529 between buttons, belong to none.
TEST_F(TitleButtonTest, APointBelongsToAButtonOnlyStrictlyInsideIt) {
  MakeWindow(621, 200, FourButtons());
  struct Case {
    int x, y, expected;
  };
  const Case cases[] = {
      {503, 10, 1}, {502, 10, 0}, {527, 10, 1}, {528, 10, 0},  // left and right edges
      {529, 10, 0}, {530, 10, 2}, {515, 1, 0},  {515, 2, 1},   // top edge
      {515, 18, 1}, {515, 19, 0}, {584, 10, 4}, {622, 10, 4},  // bottom; close is 40 wide
      {623, 10, 0}, {499, 10, 0}, {515, 23, 0},                // beyond the strip
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skin::TitleButtonAt(index_, c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
  }
  // Moving the strip's x without relaying out shows that the strip bound is checked on its own:
  // 515 lies inside button 1's rect but left of the strip.
  Record().buttonStripX = 520;  // a point left of the strip is on no button, whatever the rects
  EXPECT_EQ(skin::TitleButtonAt(index_, 515, 10), 0);
}

// The result is the 1-based position of the first MaximizeRestore button, or 0 when there is none;
// a second one of that kind is ignored.
TEST_F(TitleButtonTest, FindMaximizeButtonGivesTheFirstOfKindOne) {
  struct Case {
    const char* name;
    runtime::CountedArray<skin::TitleButton> buttons;
    int expected;
  };
  const runtime::ByteSet glyph = SolidPng(26, 18, kRed);
  const Case cases[] = {
      {"minimize, maximize, close", StandardButtons(), 2},
      {"close alone", {MakeButton(skin::TitleButtonKind::Close, glyph)}, 0},
      {"two of kind 1",
       {MakeButton(skin::TitleButtonKind::Help, glyph),
        MakeButton(skin::TitleButtonKind::MaximizeRestore, glyph),
        MakeButton(skin::TitleButtonKind::MaximizeRestore, glyph)},
       2},
  };
  for (const Case& c : cases) {
    MakeWindow(300, 200, c.buttons);
    EXPECT_EQ(skin::FindMaximizeButton(index_), c.expected) << c.name;
  }
}

// The last two arguments are the pressed flag and the hover alpha. Alpha 0 must restore the plain
// look pixel for pixel, gloss included, and must also clear a hover look left by an earlier paint.
TEST_F(TitleButtonTest, HoverAlphaZeroLeavesExactlyThePlainLook) {
  MakeWindow(400, 200, FourButtons());
  Record().titleGloss = 1;
  const Pixels plain = Compose();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(testing::Message() << "button " << k);
    // A null DC here still gets the result onto the window, which is why the screen is compared
    // with the buffer below.
    skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, false, 0);
    EXPECT_EQ(AroundButton(Buffer(), k), AroundButton(plain, k));

    skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, false, 255);
    const Pixels hover = Buffer();
    EXPECT_NE(AroundButton(hover, k), AroundButton(plain, k)) << "no hover look";
    const RECT box = ButtonBox(k);
    const Pixels screen = Screen();
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        ASSERT_EQ(screen.At(x, y), hover.At(x, y)) << "the window shows " << x << "," << y;
      }
    }
    for (int other = 1; other <= 4; ++other) {
      if (other == k) continue;
      const RECT otherBox = ButtonBox(other);
      // The point (5, 9) is well inside each other button, so a change there means the paint
      // spread beyond its own box.
      EXPECT_EQ(hover.At(otherBox.left + 5, otherBox.top + 9),
                plain.At(otherBox.left + 5, otherBox.top + 9))
          << "button " << other << " was touched";
    }

    skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, false, 0);
    EXPECT_EQ(AroundButton(Buffer(), k), AroundButton(plain, k)) << "the hover look stayed";
  }
}

TEST_F(TitleButtonTest, HoverGlowsInTheAccentColourOrRedOnTheCloseButton) {
  // Transparent glyphs leave the layers under them to be read.
  const runtime::ByteSet clear = SolidPng(26, 18, 0, 0);
  MakeWindow(300, 200,
             {MakeButton(skin::TitleButtonKind::Minimize, clear),
              MakeButton(skin::TitleButtonKind::Close, SolidPng(38, 18, 0, 0))});
  skin::AccentColour = RGB(0x00, 0xFF, 0x00);
  Compose();
  auto redness = [](Rgb p) {
    return static_cast<int>((p >> 16) & 0xFF) - static_cast<int>((p >> 8) & 0xFF);
  };
  auto greenness = [](Rgb p) {
    return static_cast<int>((p >> 8) & 0xFF) - static_cast<int>((p >> 16) & 0xFF);
  };
  const Pixels snapshot = TitleSnapshot();
  for (int k = 1; k <= 2; ++k) {
    skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, false, 255);
    const RECT box = ButtonBox(k);
    // Each check compares the lit pixel against the same pixel of the clean snapshot, so the
    // background colour cancels out and only the glow's shift of at least 60 counts.
    const Rgb lit = Buffer().At(box.left + 12, box.top + 4);
    const Rgb clean = snapshot.At(box.left + 12, box.top + 4);
    if (k == 1) {
      EXPECT_GT(greenness(lit), greenness(clean) + 60) << "no accent glow";
    } else {
      EXPECT_GT(redness(lit), redness(clean) + 60) << "no red glow on the close button";
    }
  }
}

TEST_F(TitleButtonTest, PressedLookDarkensAButtonAndReddensTheCloseButton) {
  const runtime::ByteSet clear = SolidPng(26, 18, 0, 0);
  MakeWindow(300, 200,
             {MakeButton(skin::TitleButtonKind::Minimize, clear),
              MakeButton(skin::TitleButtonKind::Close, SolidPng(38, 18, 0, 0))});
  Compose();
  const Pixels snapshot = TitleSnapshot();
  struct Case {
    int k;
    int dx;
    Rgb colour;
    int alpha;  // at the button's top row
  };
  // An ordinary pressed button is darkened with black at alpha 80 at its top row. The close button
  // is washed with red at alpha 255 there, so its top row should be almost pure red.
  for (const Case& c : {Case{1, 13, 0x000000, 80}, Case{2, 10, kRed, 255}}) {
    SCOPED_TRACE(testing::Message() << "button " << c.k);
    skin::PaintTitleButton(engine_.Shared(), index_, c.k, nullptr, true, 0);
    const RECT box = ButtonBox(c.k);
    const int x = box.left + c.dx, y = box.top;
    const Pixels pressed = Buffer();
    // The tolerance of 12 allows for rounding in the blend.
    EXPECT_TRUE(Near(pressed.At(x, y), Blend(snapshot.At(x, y), c.colour, c.alpha), 12));
    EXPECT_EQ(Screen().At(x, y), pressed.At(x, y)) << "not shown on the window";
  }
}

TEST_F(TitleButtonTest, SeparatorsFadeDownTheLeftOfEachButton) {
  const runtime::ByteSet clear = SolidPng(26, 18, 0, 0);
  MakeWindow(300, 200,
             {MakeButton(skin::TitleButtonKind::Minimize, clear),
              MakeButton(skin::TitleButtonKind::Help, clear),
              MakeButton(skin::TitleButtonKind::Close, SolidPng(38, 18, 0, 0))});
  const Pixels frame = Compose();
  const Pixels snapshot = TitleSnapshot();
  // The line runs from the strip's row 1 down to row 18 over the clean background, fading from
  // alpha 100 (first button) or 60 (the others) at row 0 to 0 at row 19.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(testing::Message() << "button " << k);
    // The separator column is two pixels left of the button's rect.
    const int x = static_cast<int>(Record().titleButtons[k].rect.X) - 2;
    for (const int y : {3, 10}) {
      // Worked example: for button 1 at y = 3 the alpha is 100 * (38 - 7) / 38 = 81. At y = 10 it
      // is 100 * 17 / 38 = 44, and for the other buttons at y = 3 it is 60 * 31 / 38 = 48.
      const int alpha = (k == 1 ? 100 : 60) * (19 * 2 - (2 * y + 1)) / (19 * 2);
      EXPECT_TRUE(Near(frame.At(x, y), Blend(snapshot.At(x, y), 0x000000, alpha), 4))
          << "row " << y;
    }
    EXPECT_EQ(frame.At(x, 20), snapshot.At(x, 20)) << "below the line";
  }
}

TEST_F(TitleButtonTest, MaximizeButtonShowsTheRestoreGlyphOnlyWhileMaximized) {
  const runtime::ByteSet red = SolidPng(26, 18, kRed);
  const runtime::ByteSet green = SolidPng(26, 18, kGreen);
  MakeWindow(300, 200,
             {MakeButton(skin::TitleButtonKind::MaximizeRestore, red, green),
              MakeButton(skin::TitleButtonKind::Minimize, red, green),
              MakeButton(skin::TitleButtonKind::Close, SolidPng(38, 18, kRed))});
  // Going back to 0 after 1 checks that the restore glyph is swapped back out, and not only
  // swapped in.
  for (const int maximized : {0, 1, 0}) {
    SCOPED_TRACE(maximized ? "maximized" : "not maximized");
    Record().maximized = maximized;
    const Pixels composed = Compose();
    skin::PaintTitleButton(engine_.Shared(), index_, 1, nullptr, false, 0);
    skin::PaintTitleButton(engine_.Shared(), index_, 2, nullptr, false, 0);
    // The full compose and a single-button repaint must both choose the glyph from the maximized
    // flag.
    for (const Pixels& frame : {composed, Buffer()}) {
      const RECT maximize = ButtonBox(1);
      const RECT minimize = ButtonBox(2);
      EXPECT_EQ(frame.At(maximize.left + 13, maximize.top + 9), maximized ? kGreen : kRed);
      EXPECT_EQ(frame.At(minimize.left + 13, minimize.top + 9), kRed)
          << "only kind 1 changes glyph";
    }
  }
}

// The routines the buttons run, counting their calls.
int helpCalls = 0, menuCalls = 0, userCalls = 0;
void CALLBACK Help() { ++helpCalls; }
void CALLBACK Menu() { ++menuCalls; }
void CALLBACK User() { ++userCalls; }

TEST_F(TitleButtonTest, EachKindOfButtonDoesItsOwnThing) {
  skin::TitleButton user = MakeButton(skin::TitleButtonKind::User, SolidPng(26, 18, kRed));
  user.handler = User;
  const runtime::ByteSet glyph = SolidPng(26, 18, kRed);
  // Positions: 1 user, 2 help, 3 main menu, 4 minimize, 5 maximize/restore, 6 close.
  runtime::CountedArray<skin::TitleButton> buttons{
      user,
      MakeButton(skin::TitleButtonKind::Help, glyph),
      MakeButton(skin::TitleButtonKind::MainMenu, glyph),
      MakeButton(skin::TitleButtonKind::Minimize, glyph),
      MakeButton(skin::TitleButtonKind::MaximizeRestore, glyph),
      MakeButton(skin::TitleButtonKind::Close, SolidPng(38, 18, kRed))};
  struct Case {
    const char* name;
    int k;
    bool handlers;  // SetHelpHandler and SetMenuHandler were called
    int maximized, minimized;
    std::vector<WPARAM> commands;
    int afterMaximized, afterMinimized;
    int help, menu, userButton;
  };
  // Maximize clears minimized as well as setting maximized, and restore clears maximized.
  // Positions 0 and 7 do nothing and end nothing, unlike painting out of range.
  const Case cases[] = {
      {"close", 6, false, 0, 0, {SC_CLOSE}, 0, 0, 0, 0, 0},
      {"maximize", 5, false, 0, 1, {SC_MAXIMIZE}, 1, 0, 0, 0, 0},
      {"restore", 5, false, 1, 1, {SC_RESTORE}, 0, 0, 0, 0, 0},
      {"minimize", 4, false, 0, 0, {SC_MINIMIZE}, 0, 1, 0, 0, 0},
      {"main menu without a handler", 3, false, 0, 0, {}, 0, 0, 0, 0, 0},
      {"help without a handler", 2, false, 0, 0, {}, 0, 0, 0, 0, 0},
      {"main menu", 3, true, 0, 0, {}, 0, 0, 0, 1, 0},
      {"help", 2, true, 0, 0, {}, 0, 0, 1, 0, 0},
      {"user button", 1, false, 0, 0, {}, 0, 0, 0, 0, 1},
      {"position 0", 0, true, 0, 0, {}, 0, 0, 0, 0, 0},
      {"beyond the last", 7, true, 0, 0, {}, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindow(400, 200, buttons);
    if (c.handlers) {
      engine_.SetHelpHandler(window_, Help);
      engine_.SetMenuHandler(window_, Menu);
    }
    Record().maximized = c.maximized;
    Record().minimized = c.minimized;
    // Cleared first so that the check below sees only what this action set; only the
    // maximize/restore button raises it.
    Record().needsFullRepaint = 0;
    SystemCommands().clear();
    helpCalls = menuCalls = userCalls = 0;

    skin::TitleButtonAction(index_, c.k);

    EXPECT_EQ(SystemCommands(), c.commands);
    EXPECT_EQ(Record().maximized, c.afterMaximized);
    EXPECT_EQ(Record().minimized, c.afterMinimized);
    EXPECT_EQ(Record().needsFullRepaint, c.k == 5 ? 1 : 0);
    EXPECT_EQ(helpCalls, c.help);
    EXPECT_EQ(menuCalls, c.menu);
    EXPECT_EQ(userCalls, c.userButton);
  }
}

TEST_F(TitleButtonTest, TheActionThunkCarriesOutTheClick) {
  MakeWindow(300, 200);
  using ActionCall = void(CALLBACK*)(int, int);
  // The thunk is called as a CALLBACK taking the record index and a button position. With
  // MakeWindow's default buttons, position 3 is the one that sends SC_CLOSE.
  reinterpret_cast<ActionCall>(engine_.actionThunkAddress)(index_, 3);
  EXPECT_EQ(SystemCommands(), std::vector<WPARAM>{SC_CLOSE});
}

TEST_F(TitleButtonTest, RepaintsLeaveNoGdiObjectsBehind) {
  MakeWindow(400, 200, FourButtons());
  Compose();
  // A first pressed paint of every button lets one-time allocations happen before the count is
  // taken.
  for (int k = 1; k <= 4; ++k) {
    skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, true, 0);
  }
  const int live = LiveGdiObjects();
  for (int round = 0; round < 1000; ++round) {
    const int k = 1 + round % 4;
    // Over the rounds the paints cycle through all four buttons, are pressed on every third round,
    // and step the hover alpha through 0, 32, and on up to 224.
    skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, round % 3 == 0,
                           (round * 32) % 256);
  }
  EXPECT_EQ(LiveGdiObjects(), live);
  // Being able to get a window DC after the loop shows the paints released each DC they took.
  const skin::ScopedWindowDc dc(window_);
  EXPECT_NE(dc.Get(), nullptr) << "window DCs ran out";
}

using TitleButtonDeathTest = TitleButtonTest;

TEST_F(TitleButtonDeathTest, PaintingAButtonOutsideTheListIsFatal) {
  MakeWindow(300, 200);
  Compose();
  // With MakeWindow's default buttons, 0 and 4 are just outside the valid positions 1 to 3, so
  // both must end the process with the fatal exit code and a message containing "outside".
  for (const int k : {0, 4}) {
    EXPECT_EXIT(skin::PaintTitleButton(engine_.Shared(), index_, k, nullptr, false, 0),
                testing::ExitedWithCode(runtime::kFatalExitCode), "outside")
        << "button " << k;
  }
}

TEST_F(TitleButtonTest, SettingAHandlerOnAWindowWithoutARecordChangesNothing) {
  MakeWindow(300, 200);
  // This window has no registry record, so the setters can find no record to change.
  const HWND stranger = Window("STATIC", WS_POPUP, 0, 0, 50, 50);
  engine_.SetHelpHandler(stranger, Help);
  engine_.SetMenuHandler(stranger, Menu);
  EXPECT_EQ(Record().helpHandler, nullptr);
  EXPECT_EQ(Record().menuHandler, nullptr);
}

}  // namespace
