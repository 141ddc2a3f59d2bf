// The progress bar skin on real progress bar children of a registered window: what the installer
// records and that it never subclasses twice, the messages kept from or passed to the previous
// procedure, the trough and the bar read back from the window for positions and ranges (empty and
// extreme ones included), horizontal and vertical, and the GDI objects left behind.
#include "skin/controls/progress_skin.h"

#include <commctrl.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <optional>

#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0x304050;  // the skinned window's back buffer, one dark colour

// The bar in the accent colour.
bool Accent(Rgb pixel) { return Blue(pixel) > 150 && Blue(pixel) - Red(pixel) > 60; }

// ---- the previous procedure: the progress class's own with a recorder in front ----

// Position and range a bar reports in place of its own: the class keeps its range non-empty and
// its position inside it, but a skin must cope with whatever a bar answers.
struct Reading {
  int position, low, high;
};
std::map<HWND, Reading>& Readings() {
  static std::map<HWND, Reading> readings;
  return readings;
}

// The reading set for a bar, answered in place of the class's.
std::optional<LRESULT> ReadingOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto it = Readings().find(window);
  if (it == Readings().end()) return std::nullopt;
  if (message == PBM_GETPOS) return it->second.position;
  if (message == PBM_GETRANGE) {
    if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = {it->second.low, it->second.high};
    return wParam ? it->second.low : it->second.high;
  }
  return std::nullopt;
}
// The recorder in front of every bar: it answers with the bar's reading when one is set.
constexpr WNDPROC BarRecorder = RecorderAnswering<ReadingOf>;

// The first and last accent pixel along a line of the picture, if any.
struct Extent {
  int first = -1, last = -1;
  bool Empty() const { return first < 0; }
};
Extent AccentAlongRow(const Pixels& shown, int y) {
  Extent extent;
  for (int x = 0; x < shown.Width(); ++x) {
    if (!Accent(shown.At(x, y))) continue;
    if (extent.Empty()) extent.first = x;
    extent.last = x;
  }
  return extent;
}
Extent AccentAlongColumn(const Pixels& shown, int x) {
  Extent extent;
  for (int y = 0; y < shown.Height(); ++y) {
    if (!Accent(shown.At(x, y))) continue;
    if (extent.Empty()) extent.first = y;
    extent.last = y;
  }
  return extent;
}

// Progress bars on the shared popup, over a one-colour back buffer, with no readings set.
class ProgressSkinTest : public PopupTest<Area::kWholeWindow> {
 protected:
  ProgressSkinTest()
      : PopupTest({.width = 420,
                   .height = 320,
                   .back = OneColour(kBack),
                   .commonControls = ICC_PROGRESS_CLASS}) {}

  void SetUp() override {
    PopupTest::SetUp();
    Readings().clear();
  }

  // A progress bar child of the shared window, range `low`..`high` at `position`, with the recorder
  // in front of its class procedure.
  HWND Bar(DWORD style, int x, int y, int width, int height, int low = 0, int high = 100,
           int position = 0) {
    HWND bar = Child(top_, x, y, width, height, PROGRESS_CLASSA, WS_VISIBLE | style);
    SendMessageA(bar, PBM_SETRANGE32, low, high);
    SendMessageA(bar, PBM_SETPOS, position, 0);
    PutRecorderInFront(bar, BarRecorder);
    return bar;
  }

  void Install() { skin::SkinProgressBars(record_, top_); }

  void Paint(HWND bar) { skin::PaintProgressBar(record_, Position(bar)); }
};

// ---- installing ----

TEST_F(ProgressSkinTest, InstallerRecordsEachBarAndSubclassesItOnce) {
  HWND horizontal = Bar(0, 10, 10, 200, 20);
  HWND vertical = Bar(PBS_VERTICAL, 250, 10, 20, 100);
  HWND smooth = Bar(PBS_SMOOTH, 10, 40, 200, 20);
  // Subclassed by another skin already: its previous procedure is kept in Hw_hProc.
  HWND foreign = Bar(0, 10, 70, 200, 20);
  SetPropA(foreign, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(ClassProcs()[foreign]));
  HWND notABar = Child(top_, 10, 100, 60, 20, "STATIC");

  Install();
  Install();

  ASSERT_EQ(Record().progressList.Count(), 3);
  struct Case {
    HWND bar;
    int vertical;
  };
  for (const Case& c : {Case{horizontal, 0}, Case{vertical, 1}, Case{smooth, 0}}) {
    const int position = Position(c.bar);
    ASSERT_GE(position, 1);
    const skin::ProgressBarEntry& entry = Record().progressList[position];
    EXPECT_EQ(entry.window, c.bar);
    EXPECT_EQ(entry.vertical, c.vertical);
    EXPECT_EQ(skin::PropertyInt(c.bar, skin::property::Hw_FuID), record_);
    EXPECT_EQ(entry.previousProc, BarRecorder);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(c.bar, skin::property::Hw_hProc)), BarRecorder);
    EXPECT_EQ(WindowProc(c.bar), skin::ProgressBarSkinProc);
    // A message reaches the class procedure once, not through ProgressBarSkinProc twice.
    EXPECT_EQ(SendMessageA(c.bar, kProbe, 0, 0), kProbeAnswer);
    EXPECT_EQ(TimesReached(c.bar, kProbe), 1);
  }
  EXPECT_EQ(WindowProc(foreign), BarRecorder);
  EXPECT_EQ(GetPropA(foreign, skin::property::Hw_lbID), nullptr);
  EXPECT_EQ(GetPropA(notABar, skin::property::Hw_hProc), nullptr);
}

// ---- the messages ----

TEST_F(ProgressSkinTest, MessagesKeptFromOrPassedToThePreviousProcedure) {
  HWND bar = Bar(0, 10, 10, 200, 20, 0, 100, 50);
  Install();
  const Picture target(4, 4, [](int, int) { return 0; });

  SetBkMode(target.Dc(), OPAQUE);
  EXPECT_EQ(SendMessageA(bar, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Dc()), 0), 1);
  EXPECT_EQ(GetBkMode(target.Dc()), TRANSPARENT);
  EXPECT_EQ(TimesReached(bar, WM_ERASEBKGND), 0);

  struct Case {
    const char* what;
    UINT message;
    int reachedAfter;  // times the previous procedure saw it
  };
  for (const Case& c : {Case{"non-client paint", WM_NCPAINT, 0}, Case{"move", WM_MOVE, 1}}) {
    SCOPED_TRACE(c.what);
    Cover(bar);
    SendMessageA(bar, c.message, 1, 0);
    EXPECT_FALSE(AccentAlongRow(Shown(bar), 10).Empty()) << "not painted";
    EXPECT_EQ(TimesReached(bar, c.message), c.reachedAfter);
  }

  // WM_PAINT is answered by the skin and validates the window.
  Cover(bar);
  InvalidateRect(bar, nullptr, TRUE);
  UpdateWindow(bar);
  EXPECT_FALSE(AccentAlongRow(Shown(bar), 10).Empty());
  EXPECT_EQ(TimesReached(bar, WM_PAINT), 0);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(bar, &update, FALSE)) << "the paint left the bar invalid";

  // The bar keeps its own handling, and a new position shows on the next paint.
  EXPECT_EQ(SendMessageA(bar, kProbe, 0, 0), kProbeAnswer);
  SendMessageA(bar, PBM_SETPOS, 100, 0);
  UpdateWindow(bar);
  EXPECT_GE(AccentAlongRow(Shown(bar), 10).last, 196);

  // Once the record has gone, everything reaches the previous procedure.
  skin::WindowRegistry.Clear();
  Reached().clear();
  SendMessageA(bar, WM_NCPAINT, 1, 0);
  EXPECT_EQ(TimesReached(bar, WM_NCPAINT), 1);
}

// ---- painting ----

// A bar 200 x 20: the filled length is p x 200 / (high - low), kept within the bar; the rounded
// bar inside it runs from x = 1 to x = length - 2.
TEST_F(ProgressSkinTest, HorizontalBarLengthFollowsThePosition) {
  struct Case {
    const char* what;
    int low, high, position;
    std::optional<int> lastAccent;  // none: the trough only
  };
  const Case cases[] = {
      {"at 0", 0, 100, 0, std::nullopt},
      {"halfway", 0, 100, 50, 98},
      {"one in a thousand: less than a pixel", 0, 1000, 4, std::nullopt},
      {"100 of 50..150, counted from 0: full", 50, 150, 100, 198},
      {"empty range", 30, 30, 30, std::nullopt},
      {"past the range: kept full", 0, 100, 250, 198},
      {"huge position in a one-wide range: kept full", INT_MAX - 1, INT_MAX, INT_MAX, 198},
      {"negative position: nothing", 0, 100, -20, std::nullopt},
  };
  HWND bar = Bar(0, 10, 10, 200, 20);
  Install();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Readings()[bar] = {c.position, c.low, c.high};
    Cover(bar);
    Paint(bar);
    const Pixels shown = Shown(bar);
    EXPECT_FALSE(Untouched(shown));
    const Extent extent = AccentAlongRow(shown, 10);
    if (!c.lastAccent) {
      EXPECT_TRUE(extent.Empty()) << "a bar up to " << extent.last;
      // The trough: lit at the top, darker than the background at the bottom edge.
      EXPECT_GT(Red(shown.At(100, 2)), Red(kBack) + 60);
      EXPECT_LT(Red(shown.At(100, 19)), Red(kBack));
      continue;
    }
    ASSERT_FALSE(extent.Empty());
    EXPECT_NEAR(extent.first, 1, 1);
    EXPECT_NEAR(extent.last, *c.lastAccent, 1);
    EXPECT_LE(extent.last, 198) << "the bar runs past the window";
  }
}

// A bar 20 x 100 at 30 of 0..100: 30 pixels filled from the bottom, the top at 70.
TEST_F(ProgressSkinTest, VerticalBarFillsFromTheBottom) {
  HWND bar = Bar(PBS_VERTICAL, 250, 10, 20, 100, 0, 100, 30);
  Install();
  Paint(bar);
  const Pixels shown = Shown(bar);
  const Extent extent = AccentAlongColumn(shown, 10);
  ASSERT_FALSE(extent.Empty());
  EXPECT_NEAR(extent.first, 71, 1);
  EXPECT_NEAR(extent.last, 98, 1);
  // The trough above the bar: lit on the left.
  EXPECT_GT(Red(shown.At(2, 30)), Red(kBack) + 60);

  // Full and empty.
  for (const auto& [position, first] : {std::pair{100, 1}, std::pair{0, -1}}) {
    SendMessageA(bar, PBM_SETPOS, position, 0);
    Paint(bar);
    EXPECT_NEAR(AccentAlongColumn(Shown(bar), 10).first, first, 1) << position;
  }
  // An empty range draws the trough only.
  Readings()[bar] = {5, 5, 5};
  Paint(bar);
  EXPECT_TRUE(AccentAlongColumn(Shown(bar), 10).Empty());
}

TEST_F(ProgressSkinTest, RepaintingLeavesNoGdiObjectsBehind) {
  HWND horizontal = Bar(0, 10, 10, 200, 20, 0, 100, 40);
  HWND vertical = Bar(PBS_VERTICAL, 250, 10, 20, 100, 0, 100, 70);
  HWND empty = Bar(0, 10, 40, 200, 20);
  Install();
  Readings()[empty] = {0, 0, 0};
  const auto round = [&] {
    for (HWND bar : {horizontal, vertical, empty}) {
      Paint(bar);
      InvalidateRect(bar, nullptr, TRUE);
      UpdateWindow(bar);
      SendMessageA(bar, WM_NCPAINT, 1, 0);
    }
  };
  for (int i = 0; i < 5; ++i) round();
  const int before = LiveGdiObjects();
  for (int i = 0; i < 120; ++i) round();  // over 1,000 paints
  EXPECT_EQ(LiveGdiObjects(), before);
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes the skinned bars, three times enlarged ----

TEST_F(ProgressSkinTest, ShotOfTheSkinnedBars) {
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the controls";
  skin::AccentColour = 0xDDCA22;
  HWND bars[] = {Bar(0, 4, 4, 150, 18, 0, 100, 0), Bar(0, 4, 26, 150, 18, 0, 100, 45),
                 Bar(0, 4, 48, 150, 18, 50, 150, 100), Bar(PBS_VERTICAL, 164, 4, 18, 62, 0, 100, 60)};
  Install();
  for (HWND bar : bars) Paint(bar);
  SaveEnlarged(top_, 190, 70, 3, file);
}

}  // namespace
