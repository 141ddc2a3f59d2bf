// The drawn status bar: bar and pane layout, pane repaints restored from the bar's snapshot, text
// colours, pictures, glowing text, and what a bad pane position does.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "runtime/fatal_error.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/status_bar.h"
#include "skin/paint/scoped_dc.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pictures.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

using paint_test::Near;
using paint_test::Pixels;
using paint_test::Rgb;
using test_support::LiveGdiObjects;
using test_support::SolidPng;

constexpr int kClientWidth = 600;
constexpr int kClientHeight = 400;
constexpr int kBarHeight = 22;
constexpr Rgb kBufferColour = 0x808080;    // the composed frame under the bar
constexpr Rgb kSnapshotColour = 0x305070;  // the bar's clean background, as the snapshot holds it

skin::StatusPane Pane(int width, const char* text = "", COLORREF colour = 0) {
  return {.width = width, .text = text, .picture = {}, .textColour = colour};
}

// The columns of the bar that hold a pixel far from the pane's own gradient: where text was drawn.
std::vector<int> InkedColumns(const Pixels& pixels, const skin::PaneRect& pane, Rgb background) {
  std::vector<int> columns;
  for (int x = pane.x; x < pane.x + pane.width && x < pixels.Width(); ++x) {
    for (int y = pane.y; y < pane.y + pane.height; ++y) {
      if (!Near(pixels.At(x, y), background, 40)) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

// A 600 x 400 client area registered as record 1, with a back buffer and a status-bar snapshot of
// known colours in place of a composed frame.
class StatusBarTest : public paint_test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    engine_.gripWidth = 3;
    window_ = Window("STATIC", WS_POPUP | WS_VISIBLE, 0, 0, kClientWidth, kClientHeight);
    index_ = Register(window_, buffer_.Dc());
    Record().statusFontName = "宋体";
    Record().statusFontSize = 12;
    Record().statusHaloColour = 0xFFFFFF;
  }

  skin::SkinWindowRecord& Record() { return skin::WindowRegistry[index_]; }

  // Sets up a bar with `panes` and gives it a snapshot of kSnapshotColour.
  void MakeBar(std::optional<runtime::CountedArray<skin::StatusPane>> panes) {
    skin::SetupStatusBar(engine_.Shared(), index_, kBarHeight, panes);
    const skin::PaneRect bar = Record().statusBarRect;
    snapshot_.emplace(bar.width, bar.height, [](int, int) { return kSnapshotColour; });
    Record().statusSnapshotDc = snapshot_->Dc();
  }

  // What a pane's gradient leaves on the snapshot colour at row `dy` of the bar.
  static Rgb PaneBackground(int dy) {
    const int alpha = 60 + (10 - 60) * dy / kBarHeight;
    return paint_test::Blend(kSnapshotColour, 0xFFFFFF, alpha);
  }

  Pixels Buffer() const { return Pixels::Of(buffer_.Dc()); }

  skin::SkinEngine engine_;
  HWND window_ = nullptr;
  int index_ = 0;
  paint_test::Picture buffer_{kClientWidth, kClientHeight, [](int, int) { return kBufferColour; }};
  std::optional<paint_test::Picture> snapshot_;
};

TEST_F(StatusBarTest, PanesAreLaidOutLeftToRightWithTheRestOfTheBarForMinusOne) {
  MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(100), Pane(-1), Pane(80)});

  const skin::PaneRect bar = Record().statusBarRect;
  EXPECT_EQ(bar.x, 3);
  EXPECT_EQ(bar.y, kClientHeight - 26);
  EXPECT_EQ(bar.width, 594);
  EXPECT_EQ(bar.height, kBarHeight);
  struct Expected {
    int x, width;
  };
  const Expected expected[] = {{3, 100}, {103, 494}, {597, 80}};  // the last one overruns the bar
  ASSERT_EQ(Record().statusPaneRects.Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    const skin::PaneRect pane = Record().statusPaneRects[i];
    EXPECT_EQ(pane.x, expected[i - 1].x) << "pane " << i;
    EXPECT_EQ(pane.width, expected[i - 1].width) << "pane " << i;
    EXPECT_EQ(pane.y, bar.y) << "pane " << i;
    EXPECT_EQ(pane.height, kBarHeight) << "pane " << i;
  }
}

TEST_F(StatusBarTest, LayoutFollowsTheClientSize) {
  MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(100), Pane(-1)});
  SetWindowPos(window_, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  skin::LayoutStatusBar(engine_.Shared(), index_);

  EXPECT_EQ(Record().statusBarRect.y, 300 - 26);
  EXPECT_EQ(Record().statusBarRect.width, 394);
  EXPECT_EQ(Record().statusPaneRects[2].x, 103);
  EXPECT_EQ(Record().statusPaneRects[2].width, 294);
  EXPECT_EQ(Record().statusPaneRects[2].y, 300 - 26);
}

TEST_F(StatusBarTest, WithoutPanesTheBarIsOnePaneThatFillsIt) {
  MakeBar(std::nullopt);

  ASSERT_EQ(Record().statusPanes.Count(), 1);
  ASSERT_EQ(Record().statusPaneRects.Count(), 1);
  const skin::PaneRect pane = Record().statusPaneRects[1];
  EXPECT_EQ(pane.x, 3);
  EXPECT_EQ(pane.width, 594);
  EXPECT_EQ(pane.y, Record().statusBarRect.y);

  // A later set-up without panes keeps the panes the window has.
  Record().statusPanes[1].text = "kept";
  skin::SetupStatusBar(engine_.Shared(), index_, 30, std::nullopt);
  EXPECT_EQ(Record().statusPanes.Count(), 1);
  EXPECT_EQ(Record().statusPanes[1].text, "kept");
  EXPECT_EQ(Record().statusPaneRects[1].height, 30);
}

TEST_F(StatusBarTest, RepaintStartsFromTheSnapshotAndReachesTheWindow) {
  MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(100), Pane(-1)});
  const skin::PaneRect first = Record().statusPaneRects[1];
  const skin::PaneRect second = Record().statusPaneRects[2];

  skin::PaintStatusPane(index_, 2, nullptr);
  skin::PaintStatusPane(index_, 2, nullptr);  // a second paint must not lay its gradient twice

  const Pixels buffer = Buffer();
  for (int dy : {0, kBarHeight / 2, kBarHeight - 1}) {
    EXPECT_TRUE(Near(buffer.At(second.x + 50, second.y + dy), PaneBackground(dy))) << "row " << dy;
  }
  EXPECT_EQ(buffer.At(first.x + 50, first.y + 5), kBufferColour) << "another pane was touched";
  EXPECT_EQ(buffer.At(second.x + 50, second.y - 1), kBufferColour) << "painted above the bar";

  // The pane was copied to the window as it stands in the back buffer.
  paint_test::Picture screen(kClientWidth, kClientHeight, [](int, int) { return 0; });
  {
    const skin::ScopedWindowDc windowDc(window_);
    BitBlt(screen.Dc(), 0, 0, kClientWidth, kClientHeight, windowDc.Get(), 0, 0, SRCCOPY);
  }
  EXPECT_EQ(Pixels::Of(screen.Dc()).At(second.x + 50, second.y + 4),
            buffer.At(second.x + 50, second.y + 4));
}

TEST_F(StatusBarTest, PaneTextTakesItsColourOrTheComplementOfTheBackground) {
  struct Case {
    int invert;
    COLORREF paneColour;
    Rgb expected;
  };
  const Case cases[] = {
      {0, RGB(0xC0, 0x10, 0x20), 0xC01020},  // the pane's own colour, as 0x00RRGGBB
      {1, RGB(0xC0, 0x10, 0x20), 0x0F0F0F},  // complement of BackgroundColour 0xF0F0F0
  };
  skin::BackgroundColour = 0xF0F0F0;
  for (const Case& c : cases) {
    MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(-1, "■■■■", c.paneColour)});
    Record().statusInvertText = c.invert;
    skin::PaintStatusPane(index_, 1, nullptr);

    const Pixels buffer = Buffer();
    const skin::PaneRect pane = Record().statusPaneRects[1];
    bool found = false;
    for (int x = pane.x; x < pane.x + 80 && !found; ++x) {
      for (int y = pane.y; y < pane.y + pane.height && !found; ++y) {
        found = Near(buffer.At(x, y), c.expected, 2);
      }
    }
    EXPECT_TRUE(found) << "invert " << c.invert << ": no text pixel of the expected colour";
  }
}

TEST_F(StatusBarTest, APictureSitsCentredBeforeTheText) {
  struct Case {
    const char* name;
    runtime::ByteSet picture;
    int textFrom;  // the text rectangle's left edge, from the pane's
  };
  const Case cases[] = {
      {"16 x 16 picture", SolidPng(16, 16, 0x0000FF), 19},
      {"bytes that do not decode", runtime::ByteSet("nothing", 7), 3},
  };
  for (const Case& c : cases) {
    skin::StatusPane pane = Pane(-1, "■", RGB(0, 0, 0));
    pane.picture = c.picture;
    MakeBar(runtime::CountedArray<skin::StatusPane>{pane});
    skin::PaintStatusPane(index_, 1, nullptr);

    const Pixels buffer = Buffer();
    const skin::PaneRect rect = Record().statusPaneRects[1];
    if (c.textFrom == 19) {
      EXPECT_EQ(buffer.At(rect.x + 2, rect.y + 3), 0x0000FFu) << c.name << ": picture top-left";
      EXPECT_EQ(buffer.At(rect.x + 17, rect.y + 18), 0x0000FFu) << c.name << ": bottom-right";
      EXPECT_NE(buffer.At(rect.x + 2, rect.y + 2), 0x0000FFu) << c.name << ": not centred";
    }
    // The first column of text ink lies at the text rectangle or a little after it (GDI+ leaves a
    // small lead before the first glyph).
    skin::PaneRect afterPicture = rect;
    afterPicture.x += c.textFrom - 1;
    const std::vector<int> inked =
        InkedColumns(buffer, afterPicture, PaneBackground(kBarHeight / 2));
    ASSERT_FALSE(inked.empty()) << c.name;
    EXPECT_GE(inked.front() - rect.x, c.textFrom) << c.name;
    EXPECT_LE(inked.front() - rect.x, c.textFrom + 4) << c.name;
  }
}

TEST_F(StatusBarTest, GlowingTextIsRingedByTheHaloColour) {
  MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(-1, "ABC")});
  Record().statusTextColour = RGB(0, 0, 0);
  Record().statusHaloColour = RGB(0, 0, 0xFF);  // blue: far from the bar and the black text

  auto blueish = [](Rgb pixel) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return b - (r + g) / 2 > 70;
  };
  auto countBlueish = [&] {
    const Pixels buffer = Buffer();
    const skin::PaneRect rect = Record().statusPaneRects[1];
    int count = 0;
    for (int x = rect.x; x < rect.x + 60; ++x) {
      for (int y = rect.y; y < rect.y + rect.height; ++y) count += blueish(buffer.At(x, y));
    }
    return count;
  };

  Record().statusHalo = 0;
  skin::PaintStatusPane(index_, 1, nullptr);
  EXPECT_EQ(countBlueish(), 0) << "plain text has no halo";

  Record().statusHalo = 1;
  skin::PaintStatusPane(index_, 1, nullptr);
  EXPECT_GT(countBlueish(), 20) << "no halo around glowing text";
}

TEST_F(StatusBarTest, RepeatedRepaintsLeaveNoHandlesBehind) {
  MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(100, "一"), Pane(-1, "二")});
  Record().statusPanes[2].picture = SolidPng(16, 16, 0x00FF00);
  auto repaint = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      Record().statusHalo = round % 4 < 2;
      skin::PaintStatusPane(index_, 1 + round % 2, nullptr);
    }
  };
  repaint(20);  // first-use caches
  const int before = LiveGdiObjects();
  repaint(1000);
  EXPECT_EQ(LiveGdiObjects(), before) << "GDI objects or DCs were leaked";
}

using StatusBarDeathTest = StatusBarTest;

TEST_F(StatusBarDeathTest, APanePositionOutsideThePanesIsFatal) {
  MakeBar(runtime::CountedArray<skin::StatusPane>{Pane(100), Pane(-1)});
  EXPECT_EXIT(skin::PaintStatusPane(index_, 3, nullptr),
              testing::ExitedWithCode(runtime::kFatalExitCode), "outside");
}

}  // namespace

