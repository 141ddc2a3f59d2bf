// The trackbar skin on real trackbar children of a registered window: what the installer records,
// the messages kept from or passed to the previous procedure, the hover protocol (sent moves and
// the real pointer), the painted thumb, progress line, selection marker and panel read back from
// the window, bordered and borderless, and the GDI objects left behind.
#include "skin/controls/trackbar_skin.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "runtime/fatal_error.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;
using test_support::WaitFor;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0x304050;  // the skinned window's back buffer, one dark colour

// The white thumb and selection marker stand out of the dark background.
bool Bright(Rgb pixel) { return Red(pixel) > 150 && Green(pixel) > 150 && Blue(pixel) > 150; }
// The progress line in the accent colour.
bool Accent(Rgb pixel) { return Blue(pixel) > 150 && Blue(pixel) - Red(pixel) > 100; }
// The channel's black shading over the background.
bool Shaded(Rgb pixel) { return Red(pixel) < Red(kBack) - 4 && Blue(pixel) < Blue(kBack) - 6; }

// ---- reading the painted trackbar along and across its direction of travel ----

// What a trackbar shows, addressed along its direction of travel (x when horizontal, y when
// vertical) and across it.
class Shot {
 public:
  Shot(Pixels pixels, bool vertical) : pixels_(std::move(pixels)), vertical_(vertical) {}

  int Along() const { return vertical_ ? pixels_.Height() : pixels_.Width(); }
  int Across() const { return vertical_ ? pixels_.Width() : pixels_.Height(); }
  Rgb At(int along, int across) const {
    return vertical_ ? pixels_.At(across, along) : pixels_.At(along, across);
  }
  const Pixels& Raw() const { return pixels_; }

  // The smallest box holding every pixel that `test` picks, within along range [from, to).
  struct Box {
    int alongFirst = -1, alongLast = -1, acrossFirst = -1, acrossLast = -1;
    bool Empty() const { return alongFirst < 0; }
    int AlongSize() const { return alongLast - alongFirst + 1; }
    int AcrossSize() const { return acrossLast - acrossFirst + 1; }
  };
  template <typename Test>
  Box Find(Test test, int from = 0, std::optional<int> to = std::nullopt) const {
    Box box;
    for (int along = from; along < to.value_or(Along()); ++along) {
      for (int across = 0; across < Across(); ++across) {
        if (!test(At(along, across))) continue;
        if (box.Empty()) box = {along, along, across, across};
        box.alongFirst = std::min(box.alongFirst, along);
        box.alongLast = std::max(box.alongLast, along);
        box.acrossFirst = std::min(box.acrossFirst, across);
        box.acrossLast = std::max(box.acrossLast, across);
      }
    }
    return box;
  }

 private:
  Pixels pixels_;
  bool vertical_;
};

// Trackbars on the shared popup, over a one-colour back buffer, with no panel drawn unless a test
// asks for it.
class TrackbarSkinTest : public PopupTest<Area::kWholeWindow> {
 protected:
  TrackbarSkinTest()
      : PopupTest({.width = 420,
                   .height = 320,
                   .back = OneColour(kBack),
                   .commonControls = ICC_BAR_CLASSES}) {}

  void SetUp() override {
    PopupTest::SetUp();
    skin::TrackbarOption = 0;
  }

  // A trackbar child of the shared window, range 0..`maximum` at `position`, with the recorder in
  // front of its class procedure.
  HWND Trackbar(DWORD style, int x, int y, int width, int height, int maximum = 100,
                int position = 50, DWORD exStyle = 0) {
    HWND trackbar =
        Window(TRACKBAR_CLASSA, WS_CHILD | WS_VISIBLE | style, x, y, width, height, top_, exStyle);
    SendMessageA(trackbar, TBM_SETRANGEMIN, FALSE, 0);
    SendMessageA(trackbar, TBM_SETRANGEMAX, FALSE, maximum);
    SendMessageA(trackbar, TBM_SETPOS, TRUE, position);
    PutRecorderInFront(trackbar);
    return trackbar;
  }
  HWND Horizontal(DWORD style = 0, int maximum = 100, int position = 50) {
    return Trackbar(style, 10, 10, 200, 32, maximum, position);
  }
  HWND Vertical(DWORD style = 0, int maximum = 100, int position = 50) {
    return Trackbar(TBS_VERT | style, 260, 10, 32, 200, maximum, position);
  }

  void Install() { skin::SkinTrackbars(record_, top_); }

  skin::TrackbarEntry& Entry(HWND trackbar) { return Record().trackbarList[Position(trackbar)]; }
  void Paint(HWND trackbar) { skin::PaintTrackbar(record_, Position(trackbar)); }

  static Shot ShotOf(HWND trackbar) {
    return Shot(Shown(trackbar), (GetWindowLongPtrA(trackbar, GWL_STYLE) & TBS_VERT) != 0);
  }
  // The along start of the system's thumb.
  static int ThumbStart(HWND trackbar) {
    RECT t{};
    SendMessageA(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&t));
    return (GetWindowLongPtrA(trackbar, GWL_STYLE) & TBS_VERT) ? t.top : t.left;
  }

  // The channel's shaded band across the trackbar, read just short of its far end, where even the
  // thumb at the maximum does not reach.
  static Shot::Box ChannelBand(const Shot& shot) {
    return shot.Find(Shaded, shot.Along() - 30, shot.Along() - 22);
  }
};

// ---- installing ----

TEST_F(TrackbarSkinTest, InstallerRecordsEachTrackbarsStyle) {
  struct Case {
    const char* what;
    DWORD style;
    int vertical, tickPlacement, selectionRange;
  };
  const Case cases[] = {
      {"ticks below", 0, 0, 1, 0},
      {"ticks above", TBS_TOP, 0, 0, 0},
      {"ticks on both sides", TBS_BOTH, 0, 2, 0},
      {"no ticks", TBS_NOTICKS, 0, 3, 0},
      {"no ticks wins over above", TBS_NOTICKS | TBS_TOP, 0, 3, 0},
      {"above wins over both", TBS_TOP | TBS_BOTH, 0, 0, 0},
      {"vertical with a selection", TBS_VERT | TBS_ENABLESELRANGE, 1, 1, 1},
  };
  std::vector<HWND> trackbars;
  for (const Case& c : cases) {
    trackbars.push_back(Trackbar(c.style, 4, 4 + 40 * static_cast<int>(trackbars.size()), 100, 30));
  }
  HWND notATrackbar = Child(top_, 300, 4, 60, 20, "STATIC");
  Install();

  ASSERT_EQ(Record().trackbarList.Count(), static_cast<int>(trackbars.size()));
  for (size_t i = 0; i < trackbars.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    HWND trackbar = trackbars[i];
    const int position = Position(trackbar);
    ASSERT_GE(position, 1);
    const skin::TrackbarEntry& entry = Record().trackbarList[position];
    EXPECT_EQ(entry.window, trackbar);
    EXPECT_EQ(entry.vertical, c.vertical);
    EXPECT_EQ(entry.tickPlacement, c.tickPlacement);
    EXPECT_EQ(entry.selectionRange, c.selectionRange);
    EXPECT_EQ(entry.hot, 0);
    EXPECT_EQ(skin::PropertyInt(trackbar, skin::property::Hw_FuID), record_);
    EXPECT_EQ(entry.previousProc, Recorder);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(trackbar, skin::property::Hw_hProc)), Recorder);
    EXPECT_EQ(WindowProc(trackbar), skin::TrackbarSkinProc);
  }
  EXPECT_EQ(GetPropA(notATrackbar, skin::property::Hw_hProc), nullptr);
}

// ---- the messages ----

TEST_F(TrackbarSkinTest, MessagesKeptFromOrPassedToThePreviousProcedure) {
  HWND trackbar = Horizontal();
  Install();
  const Picture target(4, 4, [](int, int) { return 0; });

  SetBkMode(target.Dc(), OPAQUE);
  EXPECT_EQ(SendMessageA(trackbar, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Dc()), 0), 1);
  EXPECT_EQ(GetBkMode(target.Dc()), TRANSPARENT);
  EXPECT_EQ(TimesReached(trackbar, WM_ERASEBKGND), 0);

  // The non-client paint draws the whole window and keeps the system frame away.
  Cover(trackbar);
  EXPECT_EQ(SendMessageA(trackbar, WM_NCPAINT, 1, 0), 1);
  EXPECT_TRUE(Near(Shown(trackbar).At(1, 1), kBack, 0));
  EXPECT_EQ(TimesReached(trackbar, WM_NCPAINT), 0);

  // A move paints at once and is passed on.
  Cover(trackbar);
  SendMessageA(trackbar, WM_MOVE, 0, 0);
  EXPECT_TRUE(Near(Shown(trackbar).At(1, 1), kBack, 0));
  EXPECT_EQ(TimesReached(trackbar, WM_MOVE), 1);

  // WM_PAINT is answered by the skin and validates the window.
  Cover(trackbar);
  InvalidateRect(trackbar, nullptr, TRUE);
  UpdateWindow(trackbar);
  EXPECT_TRUE(Near(Shown(trackbar).At(1, 1), kBack, 0));
  EXPECT_EQ(TimesReached(trackbar, WM_PAINT), 0);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(trackbar, &update, FALSE)) << "the paint left the trackbar invalid";

  // Anything else goes to the previous procedure, whose answer comes back; the trackbar keeps its
  // own handling.
  EXPECT_EQ(SendMessageA(trackbar, kProbe, 0, 0), kProbeAnswer);
  SendMessageA(trackbar, TBM_SETPOS, TRUE, 70);
  EXPECT_EQ(SendMessageA(trackbar, TBM_GETPOS, 0, 0), 70);
}

using TrackbarSkinDeathTest = TrackbarSkinTest;

TEST_F(TrackbarSkinDeathTest, AListPositionOutsideTheListIsFatal) {
  HWND trackbar = Horizontal();
  Install();
  SetPropA(trackbar, skin::property::Hw_lbID, skin::PropertyValue(7));
  EXPECT_EXIT(SendMessageA(trackbar, kProbe, 0, 0),
              testing::ExitedWithCode(runtime::kFatalExitCode), "position 7 outside 1..1");
}

// ---- the hover protocol ----

TEST_F(TrackbarSkinTest, EachChangeOfControlDrawsTheLargeThumbOnce) {
  HWND first = Horizontal();
  HWND second = Vertical();
  Install();
  const auto move = [](HWND control, int at) {
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(at, at));
  };
  const auto thumbSize = [](HWND trackbar) { return ShotOf(trackbar).Find(Bright).AlongSize(); };

  move(first, 5);
  EXPECT_EQ(Entry(first).hot, 1);
  EXPECT_GE(thumbSize(first), 10);
  EXPECT_EQ(Record().hotEntry, Position(first));
  EXPECT_EQ(Record().entryUnderMouse, Position(first));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Trackbar);
  Cover(first);
  move(first, 9);
  move(first, 12);
  EXPECT_TRUE(Untouched(Shown(first))) << "a move within the trackbar drew again";

  move(second, 5);
  EXPECT_EQ(Entry(second).hot, 1);
  EXPECT_GE(thumbSize(second), 10);
  EXPECT_EQ(Record().hotEntry, Position(second));
  EXPECT_TRUE(Untouched(Shown(first)));

  // The first one's leave, coming late, shrinks its thumb but keeps the second one hot.
  SendMessageA(first, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Entry(first).hot, 0);
  EXPECT_LE(thumbSize(first), 5);
  EXPECT_EQ(Record().hotEntry, Position(second));
  Cover(second);
  move(second, 8);
  EXPECT_TRUE(Untouched(Shown(second))) << "a late leave of another trackbar made it draw again";

  // Leaving brings the resting dot back; the next move draws the large thumb again.
  SendMessageA(second, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Entry(second).hot, 0);
  EXPECT_EQ(Record().hotEntry, 0);
  EXPECT_LE(thumbSize(second), 5);
  move(second, 6);
  EXPECT_GE(thumbSize(second), 10);

  // The same position drawn hot by another control family is another control.
  Cover(second);
  Record().hotFamily = skin::ControlFamily::Button;
  move(second, 7);
  EXPECT_FALSE(Untouched(Shown(second)));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Trackbar);

  EXPECT_EQ(TimesReached(first, WM_MOUSEMOVE), 3);  // every move is passed on
  EXPECT_EQ(TimesReached(second, WM_MOUSELEAVE), 1);
  EXPECT_EQ(TimesReached(first, WM_MOUSELEAVE), 1);
}

TEST_F(TrackbarSkinTest, TheRealPointerGrowsTheThumbAndLeavingShrinksIt) {
  HWND trackbar = Horizontal();
  Install();
  // The pointer starts outside the trackbar.
  SetCursorPos(400, 300);

  RECT frame{};
  GetWindowRect(trackbar, &frame);
  SetCursorPos(frame.right - 20, frame.top + 5);
  EXPECT_TRUE(WaitFor([&] { return Entry(trackbar).hot == 1; })) << "no hover look";
  EXPECT_GE(ShotOf(trackbar).Find(Bright).AlongSize(), 10);

  // Moving within draws nothing more. The entry under the mouse, cleared first, names the trackbar
  // again once its skin has handled the move.
  Cover(trackbar);
  Record().entryUnderMouse = 0;
  SetCursorPos(frame.left + 30, frame.top + 20);
  EXPECT_TRUE(WaitFor([&] { return Record().entryUnderMouse == Position(trackbar); }))
      << "the move within did not arrive";
  EXPECT_TRUE(Untouched(Shown(trackbar))) << "a move within the trackbar drew again";

  SetCursorPos(400, 300);
  EXPECT_TRUE(WaitFor([&] { return Entry(trackbar).hot == 0; })) << "no leave notification";
  EXPECT_EQ(Record().hotEntry, 0);
  EXPECT_LE(ShotOf(trackbar).Find(Bright).AlongSize(), 5);
}

// ---- painting ----

// The resting dot and the 11 x 11 thumb under the mouse stand at the system's thumb, the dot 8
// pixels further at the maximum; the progress line runs up to the thumb, 10 pixels longer at the
// maximum.
TEST_F(TrackbarSkinTest, ThumbAndProgressLineFollowTheSystemThumb) {
  struct Case {
    const char* what;
    bool vertical;
    int position;
    int dotShift, lineEnd;  // relative to the system thumb's along start
  };
  const Case cases[] = {
      {"horizontal, halfway", false, 50, 0, -1},
      {"horizontal, at the maximum", false, 100, 8, 9},
      {"vertical, halfway", true, 50, 0, -1},
      {"vertical, at the maximum", true, 100, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND trackbar = c.vertical ? Vertical(0, 100, c.position) : Horizontal(0, 100, c.position);
    Install();
    const int start = ThumbStart(trackbar);

    Paint(trackbar);
    const Shot rest = ShotOf(trackbar);
    const Shot::Box channel = ChannelBand(rest);
    ASSERT_FALSE(channel.Empty());
    const int k = channel.acrossFirst;
    const Shot::Box dot = rest.Find(Bright);
    EXPECT_NEAR(dot.alongFirst, start + c.dotShift, 1);
    EXPECT_NEAR(dot.acrossFirst, k, 1);
    EXPECT_GE(dot.AlongSize(), 3);
    EXPECT_LE(dot.AlongSize(), 5);
    EXPECT_GE(dot.AcrossSize(), 3);
    EXPECT_LE(dot.AcrossSize(), 5);
    // The line is painted after the dot, so at the maximum it runs over it.
    const Shot::Box line = rest.Find(Accent);
    EXPECT_NEAR(line.alongLast, start + c.lineEnd, 1);
    EXPECT_NEAR(line.acrossFirst, k + 1, 1);
    EXPECT_LE(line.AcrossSize(), 2);

    Entry(trackbar).hot = 1;
    Paint(trackbar);
    const Shot::Box thumb = ShotOf(trackbar).Find(Bright);
    EXPECT_NEAR(thumb.alongFirst, start, 1) << "the large thumb does not move at the maximum";
    EXPECT_NEAR(thumb.acrossFirst, k - 4, 1);
    EXPECT_GE(thumb.AlongSize(), 10);
    EXPECT_LE(thumb.AlongSize(), 12);
    EXPECT_GE(thumb.AcrossSize(), 10);
    EXPECT_LE(thumb.AcrossSize(), 12);
    DestroyWindow(trackbar);
  }
}

// A trackbar reports its channel and thumb in client coordinates, and the skin paints the whole
// window: a bordered trackbar shows exactly what a borderless one of the same client size shows,
// moved in by the width of its border.
TEST_F(TrackbarSkinTest, ABorderedTrackbarIsDrawnMovedInByItsBorder) {
  struct Case {
    const char* what;
    DWORD style, exStyle;
    int border;
  };
  const Case cases[] = {
      {"horizontal, thin border", WS_BORDER, 0, 1},
      {"horizontal, client edge", 0, WS_EX_CLIENTEDGE, 2},
      {"vertical, thin border", TBS_VERT | WS_BORDER, 0, 1},
      {"vertical, client edge", TBS_VERT, WS_EX_CLIENTEDGE, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool vertical = (c.style & TBS_VERT) != 0;
    const int width = vertical ? 32 : 200, height = vertical ? 200 : 32;
    // Side by side across the direction of travel, both inside the shared window.
    const int x = vertical ? 80 : 10, y = vertical ? 10 : 80;
    HWND plain = Trackbar(c.style & ~WS_BORDER, 10, 10, width, height, 100, 70);
    HWND bordered =
        Trackbar(c.style, x, y, width + 2 * c.border, height + 2 * c.border, 100, 70, c.exStyle);
    Install();
    RECT plainClient{}, borderedClient{};
    GetClientRect(plain, &plainClient);
    GetClientRect(bordered, &borderedClient);
    ASSERT_TRUE(EqualRect(&plainClient, &borderedClient));

    Paint(plain);
    Paint(bordered);
    const Pixels expected = Shown(plain);
    const Pixels shown = Shown(bordered);
    ASSERT_FALSE(ShotOf(plain).Find(Accent).Empty()) << "nothing drawn to compare";
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        differing += shown.At(x + c.border, y + c.border) != expected.At(x, y);
      }
    }
    EXPECT_EQ(differing, 0);
    DestroyWindow(bordered);
    DestroyWindow(plain);
  }
}

TEST_F(TrackbarSkinTest, TheLargeThumbMakesRoomForTicksOnTheNearSide) {
  struct Case {
    DWORD style;
    int shift;
  };
  for (const Case& c : {Case{0, 0}, Case{TBS_NOTICKS, 0}, Case{TBS_TOP, 2}, Case{TBS_BOTH, 1}}) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    HWND trackbar = Horizontal(c.style, 100, 0);
    Install();
    Paint(trackbar);
    const Shot::Box channel = ChannelBand(ShotOf(trackbar));
    ASSERT_FALSE(channel.Empty());
    Entry(trackbar).hot = 1;
    Paint(trackbar);
    EXPECT_NEAR(ShotOf(trackbar).Find(Bright).acrossFirst, channel.acrossFirst - 4 + c.shift, 1);
    DestroyWindow(trackbar);
  }
}

// The selection lies in a thin channel, scaled by the maximum as if the range started at 0; a
// maximum of 0 gives no scale and no marker, and the channel is still drawn.
TEST_F(TrackbarSkinTest, SelectionMarkerIsScaledByTheMaximum) {
  HWND scaled = Horizontal(TBS_ENABLESELRANGE, 100, 0);
  HWND zero = Trackbar(TBS_ENABLESELRANGE, 10, 100, 200, 32, 0, 0);
  SendMessageA(scaled, TBM_SETSEL, TRUE, MAKELPARAM(20, 60));
  SendMessageA(zero, TBM_SETSEL, TRUE, MAKELPARAM(0, 0));
  Install();
  RECT q{};
  SendMessageA(scaled, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&q));
  const int length = q.right - q.left;

  Paint(scaled);
  const Shot shot = ShotOf(scaled);
  const Shot::Box channel = ChannelBand(shot);
  ASSERT_FALSE(channel.Empty());
  EXPECT_LE(channel.AcrossSize(), 5) << "a channel 4 pixels across";
  EXPECT_NEAR((channel.acrossFirst + channel.acrossLast) / 2.0, (q.top + q.bottom) / 2.0, 1.5);
  // Beyond the dot (the thumb lies at the start), the only bright pixels are the marker's.
  const Shot::Box marker = shot.Find(Bright, ThumbStart(scaled) + 8);
  ASSERT_FALSE(marker.Empty());
  EXPECT_NEAR(marker.alongFirst, q.left + length * 20 / 100, 1);
  EXPECT_NEAR(marker.alongLast, q.left + length * 60 / 100, 1);
  EXPECT_NEAR(marker.acrossFirst, channel.acrossFirst + 1, 1);

  ASSERT_EQ(SendMessageA(zero, TBM_GETRANGEMAX, 0, 0), 0);
  Cover(zero);
  Paint(zero);
  const Shot empty = ShotOf(zero);
  EXPECT_FALSE(ChannelBand(empty).Empty()) << "the channel is drawn";
  EXPECT_TRUE(empty.Find(Bright, ThumbStart(zero) + 16).Empty()) << "a marker was drawn";
}

TEST_F(TrackbarSkinTest, ThePanelIsDrawnOnlyWhenTheOptionIsSet) {
  HWND trackbar = Horizontal();
  Install();
  Paint(trackbar);
  const Pixels plain = Shown(trackbar);
  EXPECT_TRUE(Near(plain.At(3, 3), kBack, 0));
  EXPECT_TRUE(Near(plain.At(0, 0), kBack, 0));

  skin::TrackbarOption = 1;
  Paint(trackbar);
  const Pixels panel = Shown(trackbar);
  // Lit white at the top, fading towards black at the bottom, with a faint outline.
  EXPECT_GT(Red(panel.At(100, 2)), Red(kBack) + 60);
  EXPECT_LT(Red(panel.At(100, 29)), Red(panel.At(100, 2)));
  EXPECT_LT(Red(panel.At(100, 31)), Red(kBack)) << "outline";
  EXPECT_FALSE(Same(plain, panel));
}

TEST_F(TrackbarSkinTest, RepaintingLeavesNoGdiObjectsBehind) {
  HWND horizontal = Horizontal(TBS_ENABLESELRANGE);
  HWND vertical = Vertical();
  SendMessageA(horizontal, TBM_SETSEL, TRUE, MAKELPARAM(10, 40));
  Install();
  skin::TrackbarOption = 1;
  const auto round = [&] {
    for (HWND trackbar : {horizontal, vertical}) {
      Paint(trackbar);
      SendMessageA(trackbar, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
      SendMessageA(trackbar, WM_MOUSELEAVE, 0, 0);
      InvalidateRect(trackbar, nullptr, TRUE);
      UpdateWindow(trackbar);
      SendMessageA(trackbar, WM_NCPAINT, 1, 0);
    }
  };
  for (int i = 0; i < 5; ++i) round();
  const int before = LiveGdiObjects();
  for (int i = 0; i < 200; ++i) round();  // 2,000 paints
  EXPECT_EQ(LiveGdiObjects(), before);
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes the skinned trackbars, three times enlarged ----

TEST_F(TrackbarSkinTest, ShotOfTheSkinnedTrackbars) {
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the controls";
  skin::AccentColour = 0xDDCA22;
  skin::TrackbarOption = 1;
  HWND rest = Trackbar(0, 4, 4, 150, 32, 100, 30);
  HWND hot = Trackbar(TBS_TOP, 4, 40, 150, 32, 100, 60);
  HWND maximum = Trackbar(TBS_ENABLESELRANGE, 4, 76, 150, 32, 100, 100);
  SendMessageA(maximum, TBM_SETSEL, TRUE, MAKELPARAM(20, 70));
  HWND vertical = Trackbar(TBS_VERT, 170, 4, 32, 104, 100, 40);
  Install();
  Entry(hot).hot = 1;
  for (HWND trackbar : {rest, hot, maximum, vertical}) Paint(trackbar);
  SaveEnlarged(top_, 210, 112, 3, file);
}

}  // namespace
