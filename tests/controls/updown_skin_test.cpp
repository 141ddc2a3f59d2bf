// The up-down skin on real up-down children of a registered window: what the installer takes, the
// half under the mouse, the two halves painted in both orientations (split, lit half, pressed
// shading, arrows), the hover protocol counted in repaints, the messages kept from or passed to the
// previous procedure, and the GDI objects left behind.
#include "skin/controls/updown_skin.h"

#include <commctrl.h>

#include <cstdlib>

#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0x202020;  // the skinned window's back buffer, one dark colour

// How much bluer than red: the accent (pure blue here) raises it, white and black do not.
int Blueness(Rgb pixel) { return Blue(pixel) - Red(pixel); }

// Up-down controls on the shared popup, over a one-colour back buffer.
class UpDownSkinTest : public PopupTest<Area::kWholeWindow> {
 protected:
  UpDownSkinTest()
      : PopupTest({.width = 300,
                   .height = 200,
                   .back = OneColour(kBack),
                   .commonControls = ICC_UPDOWN_CLASS}) {}

  // An up-down child of the shared window with the recorder in front of its class procedure.
  HWND UpDown(int x, int y, int width, int height, DWORD style = 0) {
    HWND control = Child(top_, x, y, width, height, UPDOWN_CLASSA, WS_VISIBLE | style);
    PutRecorderInFront(control);
    return control;
  }

  void Install() { skin::SkinUpDowns(record_, top_); }

  skin::UpDownEntry& Entry(HWND control) { return Record().upDownList[Position(control)]; }

  // The control painted with the given values, then covered again.
  Pixels LookOf(HWND control, bool hot, bool pressed, LPARAM mouse) {
    skin::PaintUpDown(record_, Position(control), hot, pressed, mouse);
    Pixels look = Shown(control);
    Cover(control);
    return look;
  }
};

// ---- installing ----

TEST_F(UpDownSkinTest, InstallingTakesEachUpDownOnceWithItsOrientation) {
  HWND vertical = UpDown(4, 4, 16, 30);
  HWND horizontal = UpDown(40, 4, 30, 16, UDS_HORZ);
  HWND other = Child(top_, 80, 4, 40, 20, "STATIC");
  // Subclassed by another skin already: its previous procedure is kept in Hw_hProc.
  HWND foreign = UpDown(130, 4, 16, 30);
  SetPropA(foreign, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(ClassProcs()[foreign]));

  Install();
  Install();

  ASSERT_EQ(Record().upDownList.Count(), 2);
  for (HWND control : {vertical, horizontal}) {
    const int position = Position(control);
    ASSERT_GE(position, 1);
    const skin::UpDownEntry& entry = Record().upDownList[position];
    EXPECT_EQ(entry.window, control);
    EXPECT_EQ(entry.horizontal, control == horizontal ? 1 : 0);
    EXPECT_EQ(skin::PropertyInt(control, skin::property::Hw_FuID), record_);
    EXPECT_EQ(entry.previousProc, Recorder);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(control, skin::property::Hw_hProc)), Recorder);
    EXPECT_EQ(WindowProc(control), skin::UpDownSkinProc);
  }
  EXPECT_EQ(GetPropA(other, skin::property::Hw_FuID), nullptr);
  EXPECT_EQ(GetPropA(foreign, skin::property::Hw_lbID), nullptr);
  EXPECT_EQ(WindowProc(foreign), Recorder);
  // A message reaches the class procedure once, not through UpDownSkinProc twice.
  EXPECT_EQ(SendMessageA(vertical, kProbe, 0, 0), kProbeAnswer);
  EXPECT_EQ(TimesReached(vertical, kProbe), 1);
}

// ---- the halves ----

TEST_F(UpDownSkinTest, TheSplitLiesAtHalfTheSizeRoundedDown) {
  HWND vertical = UpDown(4, 4, 16, 31);      // split at 15
  HWND horizontal = UpDown(40, 4, 31, 16, UDS_HORZ);  // split at 15
  Install();
  struct Case {
    HWND control;
    int x, y;
    int part;
  };
  const Case cases[] = {
      {vertical, 8, 0, 0},    {vertical, 8, 15, 0},   {vertical, 8, 16, 1},
      {vertical, 8, 30, 1},   {vertical, 8, -2, 0},   {vertical, 40, 3, 0},
      {horizontal, 0, 8, 0},  {horizontal, 15, 8, 0}, {horizontal, 16, 8, 1},
      {horizontal, 30, 8, 1}, {horizontal, -2, 8, 0}, {horizontal, 3, 40, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skin::UpDownPartAt(record_, Position(c.control), At(c.x, c.y)), c.part)
        << (c.control == vertical ? "vertical " : "horizontal ") << c.x << "," << c.y;
  }
}

// The lit half shows the accent pen on its outline and an accent wash; the other half keeps a
// dark outline. Odd sizes: the first half's outline ends on line 14, the second's starts on 15.
TEST_F(UpDownSkinTest, OnlyTheHalfUnderTheMouseIsLitInBothOrientations) {
  HWND vertical = UpDown(4, 4, 16, 31);
  HWND horizontal = UpDown(40, 4, 31, 16, UDS_HORZ);
  Install();
  struct Case {
    HWND control;
    bool isHorizontal;
    LPARAM firstHalf, secondHalf;
  };
  for (const Case& c : {Case{vertical, false, At(8, 15), At(8, 16)},
                        Case{horizontal, true, At(15, 8), At(16, 8)}}) {
    SCOPED_TRACE(c.isHorizontal ? "horizontal" : "vertical");
    // A pixel on the line at `along` across the split axis, in the middle of the other axis.
    const auto line = [&](const Pixels& shown, int along) {
      return c.isHorizontal ? shown.At(along, 8) : shown.At(8, along);
    };
    // The accent summed over one half's pixels.
    const auto wash = [&](const Pixels& shown, int from, int to) {
      int sum = 0;
      for (int a = from; a < to; ++a) {
        for (int b = 2; b < 14; ++b) sum += Blueness(c.isHorizontal ? shown.At(a, b) : shown.At(b, a));
      }
      return sum;
    };
    const Pixels first = LookOf(c.control, true, false, c.firstHalf);
    const Pixels second = LookOf(c.control, true, false, c.secondHalf);
    const Pixels rest = LookOf(c.control, false, false, c.secondHalf);

    EXPECT_GT(Blueness(line(first, 14)), Blueness(line(first, 15)) + 60) << "first lit";
    EXPECT_GT(Blueness(line(second, 15)), Blueness(line(second, 14)) + 60) << "second lit";
    EXPECT_GT(wash(first, 1, 14), wash(rest, 1, 14) + 300);
    EXPECT_GT(wash(second, 16, 29), wash(rest, 16, 29) + 300);
    // The half that is not lit looks as at rest.
    EXPECT_EQ(wash(first, 16, 29), wash(rest, 16, 29));
    EXPECT_EQ(wash(second, 1, 14), wash(rest, 1, 14));
    // Pressed without hover there is no lit half, so no pressed look either.
    EXPECT_TRUE(Same(LookOf(c.control, false, true, c.secondHalf), rest));
  }
}

TEST_F(UpDownSkinTest, PressingReversesTheLitHalfsGradient) {
  HWND control = UpDown(4, 4, 16, 30);
  Install();
  const Pixels lit = LookOf(control, true, false, At(8, 20));
  const Pixels pressed = LookOf(control, true, true, At(8, 20));
  // Lower half, rows 15 to 29: accent fading to white when pressed, white to accent otherwise.
  EXPECT_GT(Blueness(pressed.At(2, 17)), Blueness(lit.At(2, 17)) + 20);
  EXPECT_LT(Blueness(pressed.At(2, 27)), Blueness(lit.At(2, 27)) - 20);
  // The upper half is not pressed.
  EXPECT_EQ(pressed.At(2, 5), lit.At(2, 5));
}

TEST_F(UpDownSkinTest, AtRestTheUpperHalfIsLighterThanTheOthers) {
  HWND vertical = UpDown(4, 4, 16, 30);
  HWND horizontal = UpDown(40, 4, 30, 16, UDS_HORZ);
  Install();
  const Pixels v = LookOf(vertical, false, false, 0);
  const Pixels h = LookOf(horizontal, false, false, 0);
  // The red summed along the second line of a half (just inside its top edge), where its gradient
  // starts; the arrows lie lower.
  const auto topLine = [](const Pixels& shown, int left, int top) {
    int sum = 0;
    for (int x = left + 3; x < left + 13; ++x) sum += Red(shown.At(x, top + 1));
    return sum;
  };
  EXPECT_GT(topLine(v, 0, 0), topLine(v, 0, 15) + 40);
  EXPECT_LT(std::abs(topLine(h, 0, 0) - topLine(h, 15, 0)), 15);
}

// Vertical 16 x 30: halves 16 x 15, the 7 x 4 arrows at (4, 5) and (4, 20). Horizontal 30 x 16:
// halves 15 x 16, the 4 x 7 arrows at (5, 4) and (20, 4).
TEST_F(UpDownSkinTest, ArrowsPointAwayFromTheSplitCentredInTheirHalves) {
  HWND vertical = UpDown(4, 4, 16, 30);
  HWND horizontal = UpDown(40, 4, 30, 16, UDS_HORZ);
  Install();
  const Pixels v = LookOf(vertical, false, false, 0);
  const Pixels h = LookOf(horizontal, false, false, 0);
  struct Case {
    const Pixels& shown;
    int x, y;
    bool black;
  };
  const Case cases[] = {
      {v, 7, 5, true},   {v, 4, 5, false},  {v, 4, 8, true},   {v, 10, 8, true},  // up
      {v, 4, 20, true},  {v, 10, 20, true}, {v, 7, 23, true},  {v, 4, 23, false}, // down
      {h, 8, 4, true},   {h, 8, 10, true},  {h, 5, 7, true},   {h, 5, 4, false},  // left
      {h, 20, 4, true},  {h, 20, 10, true}, {h, 23, 7, true},  {h, 23, 4, false}, // right
  };
  for (const Case& c : cases) {
    const Rgb pixel = c.shown.At(c.x, c.y);
    if (c.black) {
      EXPECT_TRUE(Near(pixel, 0x000000, 8)) << (&c.shown == &v ? "v " : "h ") << c.x << "," << c.y;
    } else {
      EXPECT_GT(Red(pixel), 60) << (&c.shown == &v ? "v " : "h ") << c.x << "," << c.y;
    }
  }
}

// ---- the hover protocol and the messages ----

TEST_F(UpDownSkinTest, TheControlRepaintsOnlyWhenTheHalfUnderTheMouseChanges) {
  HWND control = UpDown(4, 4, 16, 30);
  HWND other = UpDown(40, 4, 16, 30);
  Install();
  const Pixels upperLit = LookOf(control, true, false, At(8, 3));
  const Pixels lowerLit = LookOf(control, true, false, At(8, 20));
  const Pixels rest = LookOf(control, false, false, 0);
  const auto move = [](HWND c, int x, int y) { SendMessageA(c, WM_MOUSEMOVE, 0, At(x, y)); };

  move(control, 8, 3);
  EXPECT_TRUE(Same(Shown(control), upperLit));
  EXPECT_EQ(Entry(control).hot, 1);
  EXPECT_EQ(Entry(control).hotPart, 0);
  EXPECT_EQ(Record().hotEntry, Position(control));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::UpDown);
  Cover(control);
  move(control, 2, 10);
  EXPECT_TRUE(Untouched(Shown(control))) << "a move within the half drew again";

  move(control, 8, 16);
  EXPECT_TRUE(Same(Shown(control), lowerLit));
  EXPECT_EQ(Entry(control).hotPart, 1);
  Cover(control);
  move(control, 3, 28);
  EXPECT_TRUE(Untouched(Shown(control)));

  // Another up-down at the same half is another control.
  move(other, 8, 20);
  EXPECT_EQ(Record().hotEntry, Position(other));
  Cover(control);
  move(control, 8, 20);
  EXPECT_TRUE(Same(Shown(control), lowerLit));
  Cover(control);

  // So is the same position lit last by another control family.
  Record().hotFamily = skin::ControlFamily::Button;
  move(control, 8, 21);
  EXPECT_TRUE(Same(Shown(control), lowerLit));
  Cover(control);

  SendMessageA(control, WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(Same(Shown(control), rest));
  EXPECT_EQ(Record().hotEntry, 0);
  EXPECT_EQ(Entry(control).hot, 0);
  for (UINT message : {WM_MOUSEMOVE, WM_MOUSELEAVE}) {
    EXPECT_GE(TimesReached(control, message), 1) << message;
  }
  EXPECT_EQ(TimesReached(control, WM_MOUSEMOVE), 6);
}

TEST_F(UpDownSkinTest, APaintLightsTheHalfUnderTheMouseAndPressedWhileTheButtonIsHeld) {
  HWND control = UpDown(4, 4, 16, 30);
  Install();
  const Pixels lowerLit = LookOf(control, true, false, At(8, 20));
  const Pixels pressedLower = LookOf(control, true, true, At(8, 20));
  const auto paint = [control] {
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
  };

  // The control's own procedure invalidates it while the mouse moves over it.
  SendMessageA(control, WM_MOUSEMOVE, 0, At(8, 20));
  Cover(control);
  paint();
  EXPECT_TRUE(Same(Shown(control), lowerLit));

  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, At(8, 20));
  EXPECT_EQ(Entry(control).pressed, 1);
  EXPECT_EQ(Entry(control).lastMouse, At(8, 20));
  EXPECT_EQ(TimesReached(control, WM_LBUTTONDOWN), 1);
  Cover(control);
  Reached().clear();
  paint();
  EXPECT_TRUE(Same(Shown(control), pressedLower));
  EXPECT_EQ(TimesReached(control, WM_PAINT), 0);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(control, &update, FALSE)) << "the paint left the control invalid";

  SendMessageA(control, WM_LBUTTONUP, 0, At(8, 3));
  EXPECT_EQ(Entry(control).pressed, 0);
  EXPECT_EQ(Entry(control).lastMouse, At(8, 3));
  EXPECT_EQ(TimesReached(control, WM_LBUTTONUP), 1);
  ReleaseCapture();
}

TEST_F(UpDownSkinTest, MessagesKeptFromOrPassedToThePreviousProcedure) {
  HWND control = UpDown(4, 4, 16, 30);
  Install();
  const Picture target(4, 4, [](int, int) { return 0; });
  SetBkMode(target.Dc(), OPAQUE);
  EXPECT_EQ(SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Dc()), 0), 1);
  EXPECT_EQ(GetBkMode(target.Dc()), TRANSPARENT);
  EXPECT_EQ(SendMessageA(control, WM_NCPAINT, 1, 0), 1);
  EXPECT_EQ(TimesReached(control, WM_ERASEBKGND), 0);
  EXPECT_EQ(TimesReached(control, WM_NCPAINT), 0);

  // A move paints the control at once from the entry's values and is passed on.
  const Pixels rest = LookOf(control, false, false, 0);
  SendMessageA(control, WM_MOVE, 0, 0);
  EXPECT_TRUE(Same(Shown(control), rest));
  EXPECT_EQ(TimesReached(control, WM_MOVE), 1);

  // Without a live record the procedure only passes messages on.
  skin::WindowRegistry.Clear();
  Cover(control);
  SendMessageA(control, WM_MOUSEMOVE, 0, At(3, 3));
  SendMessageA(control, WM_MOVE, 0, 0);
  EXPECT_TRUE(Untouched(Shown(control)));
  EXPECT_EQ(SendMessageA(control, kProbe, 0, 0), kProbeAnswer);
  EXPECT_EQ(TimesReached(control, WM_MOUSEMOVE), 1);
}

TEST_F(UpDownSkinTest, ThousandRepaintsLeaveNoGdiObjectsBehind) {
  HWND vertical = UpDown(4, 4, 16, 30);
  HWND horizontal = UpDown(40, 4, 30, 16, UDS_HORZ);
  Install();
  const auto round = [&](int i) {
    HWND control = i % 2 ? vertical : horizontal;
    SendMessageA(control, WM_MOUSEMOVE, 0, At(i % 30, i % 30));
    if (i % 50 == 0) {
      InvalidateRect(control, nullptr, TRUE);
      UpdateWindow(control);
      SendMessageA(control, WM_MOUSELEAVE, 0, 0);
    }
    skin::PaintUpDown(record_, Position(control), i % 3 == 0, i % 5 == 0, At(8, i % 30));
  };
  for (int i = 0; i < 20; ++i) round(i);
  const int before = LiveGdiObjects();
  for (int i = 0; i < 1000; ++i) round(i);
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
