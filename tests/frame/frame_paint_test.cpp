// The composed frame read back from the back buffer: magenta corners, background colour, each
// picture placement, gloss, the two-tone border, both snapshots, the haloed caption, presenting,
// and the bitmaps and DCs each composition replaces. With QUIZMOOR_SHOTS=<folder> it also writes
// one composed frame per picture mode as PNG files into that folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/scoped_gdi.h"
#include "skin/core/property_names.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/pictures.h"
#include "tests/frame/frame_fixture.h"

namespace {

using Mode = skin::PictureMode;

using namespace frame_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr int kWidth = 250;
constexpr int kHeight = 200;
constexpr Rgb kMagenta = 0xFF00FF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;

// Where the caption starts with the engine's grip width 3: the icon's left edge and the text's top.
constexpr int kCaptionX = 9;
constexpr int kCaptionY = 8;

// A probe of the back buffer: the pixel expected at (x, y).
struct Probe {
  int x, y;
  Rgb expected;
};

// The background picture's pixel (x, y) at the picture's own position.
Probe At(int x, int y, int pictureX, int pictureY) {
  return {x, y, PositionPattern(pictureX, pictureY)};
}
Probe Background(int x, int y) { return {x, y, FrameTest::kBackground}; }

class FramePaintTest : public FrameTest {
 protected:
  // A 250 x 200 window without title buttons: background, picture and gloss only.
  void MakePlainWindow() { MakeWindow(kWidth, kHeight, StandardButtons(), false); }
};

TEST_F(FramePaintTest, CornersAreMagentaAndTheFillIsTheColourOfThePicturesOwner) {
  struct Case {
    const char* name;
    bool ownPicture;
    bool programPicture;
    COLORREF ownColour;
    Rgb expected;
  };
  const Case cases[] = {
      {"no picture: BackgroundColour even with an own colour", false, false, RGB(200, 0, 0),
       kBackground},
      {"only the program's picture: BackgroundColour", false, true, RGB(200, 0, 0), kBackground},
      {"own picture: its colour", true, false, RGB(0x10, 0x20, 0x30), 0x102030},
      {"own picture with colour 0: black", true, true, 0, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakePlainWindow();
    const runtime::ByteSet picture = PatternPng(20, 10, PositionPattern);
    if (c.ownPicture) Record().picture = picture;
    Record().backgroundColour = c.ownColour;
    skin::BackgroundPicture = c.programPicture ? picture : runtime::ByteSet{};

    const Pixels frame = Compose();
    ASSERT_EQ(frame.Width(), kWidth);
    ASSERT_EQ(frame.Height(), kHeight);
    for (const POINT corner : {POINT{0, 0}, POINT{kWidth - 1, 0}, POINT{0, kHeight - 1},
                               POINT{kWidth - 1, kHeight - 1}}) {
      EXPECT_EQ(frame.At(corner.x, corner.y), kMagenta) << "corner " << corner.x << "," << corner.y;
    }
    EXPECT_EQ(frame.At(125, 150), c.expected);
    if (c.ownPicture || c.programPicture) {
      EXPECT_EQ(frame.At(5, 5), PositionPattern(5, 5)) << "the picture lies over the fill";
    }
  }
}

TEST_F(FramePaintTest, EachModePlacesThePicture) {
  struct Case {
    const char* name;
    Mode mode;
    runtime::ByteSet picture;
    bool programWide;  // BackgroundPicture with BackgroundPictureMode instead of the window's own
    std::vector<Probe> probes;
    int tolerance = 0;
  };
  const runtime::ByteSet small = PatternPng(100, 50, PositionPattern);
  const runtime::ByteSet lowResolution = PatternPng(100, 50, PositionPattern, 48.0f);
  const runtime::ByteSet undecodable("not a picture", 13);
  const Case cases[] = {
      {"0: top-left",
       Mode::FadedRight,
       small,
       false,
       {At(5, 5, 5, 5), At(99, 49, 99, 49), Background(100, 20), Background(20, 50)}},
      {"1: top-right",
       Mode::FadedLeft,
       small,
       false,
       {At(155, 5, 5, 5), At(245, 45, 95, 45), Background(149, 20), Background(200, 50)}},
      {"2: centred",
       Mode::Centred,
       small,
       false,
       {At(80, 80, 5, 5), At(174, 124, 99, 49), Background(74, 100), Background(100, 74),
        Background(175, 100), Background(100, 125)}},
      {"2: a larger picture centred at negative coordinates",
       Mode::Centred,
       PatternPng(300, 260, PositionPattern),
       false,
       {At(10, 10, 35, 40), At(200, 150, 225, 180)}},
      {"3: stretched over the client area",
       Mode::Stretched,
       small,
       false,
       {At(50, 40, 20, 10), At(125, 100, 50, 25), At(200, 160, 80, 40)},
       3},
      {"4: a row of copies, every second mirrored",
       Mode::TopLeft,
       small,
       false,
       {At(10, 10, 10, 10), At(110, 10, 89, 10), At(199, 30, 0, 30), At(210, 10, 10, 10),
        At(249, 49, 49, 49), Background(10, 50), Background(120, 100)}},
      {"4: copies keep their pixel size whatever resolution the file records",
       Mode::TopLeft,
       lowResolution,
       false,
       {At(99, 10, 99, 10), At(100, 10, 99, 10), At(210, 49, 10, 49), Background(10, 50)}},
      {"0: pixel size whatever resolution the file records",
       Mode::FadedRight,
       lowResolution,
       false,
       {At(99, 49, 99, 49), Background(100, 20), Background(20, 50)}},
      {"4: bytes that do not decode draw nothing",
       Mode::TopLeft,
       undecodable,
       false,
       {Background(10, 10), Background(110, 10)}},
      {"0: bytes that do not decode draw nothing",
       Mode::FadedRight,
       undecodable,
       false,
       {Background(10, 10)}},
      {"an unknown mode draws nothing",
       Mode{7},
       small,
       false,
       {Background(10, 10), Background(125, 100)}},
      {"the program's picture takes the program's mode",
       Mode::FadedLeft,
       small,
       true,
       {At(155, 5, 5, 5), Background(20, 20)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakePlainWindow();
    Record().backgroundColour = skin::BackgroundColour;
    if (c.programWide) {
      skin::BackgroundPicture = c.picture;
      skin::BackgroundPictureMode = c.mode;
      Record().pictureMode = skin::PictureMode::FadedRight;
    } else {
      Record().picture = c.picture;
      Record().pictureMode = c.mode;
    }
    const Pixels frame = Compose();
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(Near(frame.At(p.x, p.y), p.expected, c.tolerance)) << "at " << p.x << "," << p.y;
    }
  }
}

TEST_F(FramePaintTest, GlossLightensOnlyTheTitleArea) {
  for (const int gloss : {0, 1}) {
    SCOPED_TRACE(gloss ? "gloss" : "no gloss");
    MakePlainWindow();
    Record().titleGloss = gloss;
    const Pixels frame = Compose();
    // The gloss fades from alpha 150 at the top to 0 at the title bar's bottom (row 30).
    const Rgb top = gloss ? Blend(kBackground, kWhite, 150 * 57 / 60) : kBackground;
    const Rgb low = gloss ? Blend(kBackground, kWhite, 150 * 3 / 60) : kBackground;
    EXPECT_TRUE(Near(frame.At(125, 1), top, 4));
    EXPECT_TRUE(Near(frame.At(125, 28), low, 4));
    EXPECT_EQ(frame.At(125, 30), kBackground);
    EXPECT_EQ(frame.At(125, 100), kBackground);
  }
}

TEST_F(FramePaintTest, BorderCaptionButtonsAndTitleSnapshotComeOnlyWithTheTitleButtons) {
  const Rgb dark = Blend(kBackground, kBlack, 180);
  const Rgb light = Blend(kBackground, kWhite, 180);
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "title buttons shown" : "title buttons hidden");
    MakeWindow(kWidth, kHeight, StandardButtons(), shown);
    SetWindowTextA(window_, "Caption");
    const Pixels frame = Compose();
    const Probe edges[] = {
        {0, 100, dark},   {1, 100, light},   {2, 100, kBackground},    // left
        {249, 100, dark}, {248, 100, light}, {247, 100, kBackground},  // right
        {125, 199, dark}, {125, 198, light}, {125, 197, kBackground},  // bottom
        {125, 0, dark},   {125, 1, light},   {125, 2, kBackground},    // top
    };
    for (const Probe& p : edges) {
      EXPECT_TRUE(Near(frame.At(p.x, p.y), shown ? p.expected : kBackground, 2))
          << "at " << p.x << "," << p.y;
    }
    const RECT close = ButtonBox(3);
    const int cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2;
    int captionInk = 0;
    for (int x = kCaptionX; x < kCaptionX + 80; ++x) {
      for (int y = kCaptionY; y < kCaptionY + 16; ++y) captionInk += frame.At(x, y) != kBackground;
    }
    if (shown) {
      EXPECT_NE(frame.At(cx, cy), kBackground) << "no close button";
      EXPECT_GT(captionInk, 20) << "no caption";
      ASSERT_NE(Record().titleSnapshotDc, nullptr);
    } else {
      EXPECT_EQ(frame.At(cx, cy), kBackground) << "a close button";
      EXPECT_EQ(captionInk, 0) << "a caption";
      EXPECT_EQ(Record().titleSnapshotDc, nullptr);
    }
  }
}

TEST_F(FramePaintTest, SnapshotsHoldTheBackgroundBeforeCaptionButtonsAndPanes) {
  MakeWindow(300, 200);
  SetWindowTextA(window_, "Caption");
  // A picture over the whole client area tells every snapshot pixel where it was taken.
  Record().picture = PatternPng(300, 200, PositionPattern);
  Record().statusFontName = "宋体";
  Record().statusFontSize = 12;
  skin::SetupStatusBar(engine_.Shared(), index_, 22, std::nullopt);
  Record().statusPanes[1].text = "状态";
  const Pixels frame = Compose();
  const Pixels title = Pixels::Of(Record().titleSnapshotDc);
  ASSERT_EQ(title.Width(), 300);
  ASSERT_EQ(title.Height(), kTitleHeight);

  // Under each button the snapshot is the clean picture; the back buffer shows the button.
  for (int k = 1; k <= 3; ++k) {
    const RECT box = ButtonBox(k);
    const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    EXPECT_EQ(title.At(x, y), PositionPattern(x, y)) << "button " << k;
    EXPECT_NE(frame.At(x, y), PositionPattern(x, y)) << "button " << k;
  }
  // The border is in the snapshot; the caption is not.
  EXPECT_EQ(title.At(0, 15), frame.At(0, 15));
  EXPECT_EQ(title.At(1, 15), frame.At(1, 15));
  EXPECT_NE(title.At(0, 15), PositionPattern(0, 15));
  int inked = 0;
  for (int x = kCaptionX + 20; x < kCaptionX + 80; ++x) {
    for (int y = kCaptionY; y < kCaptionY + 16; ++y) {
      if (frame.At(x, y) == PositionPattern(x, y)) continue;
      ++inked;
      EXPECT_EQ(title.At(x, y), PositionPattern(x, y))
          << "caption in the snapshot at " << x << "," << y;
    }
  }
  EXPECT_GT(inked, 20);

  const skin::PaneRect bar = Record().statusBarRect;
  const Pixels status = Pixels::Of(Record().statusSnapshotDc);
  ASSERT_EQ(status.Width(), bar.width);
  ASSERT_EQ(status.Height(), bar.height);
  for (const POINT p : {POINT{0, 0}, POINT{10, 10}, POINT{bar.width - 1, bar.height - 1}}) {
    EXPECT_EQ(status.At(p.x, p.y), PositionPattern(bar.x + p.x, bar.y + p.y)) << p.x << "," << p.y;
    EXPECT_NE(frame.At(bar.x + p.x, bar.y + p.y), PositionPattern(bar.x + p.x, bar.y + p.y))
        << "no pane at " << p.x << "," << p.y;
  }
}

TEST_F(FramePaintTest, EachCompositionReplacesItsBitmapsAndKeepsTheFirstDisplacedObject) {
  MakeWindow(kWidth, kHeight);
  skin::SetupStatusBar(engine_.Shared(), index_, 22, std::nullopt);
  Compose();
  skin::SkinWindowRecord& record = Record();
  const HANDLE first = GetPropA(window_, skin::property::Ck_Ycjdx);
  const auto frameBitmap = static_cast<HBITMAP>(GetPropA(window_, skin::property::Ck_wtjbdx));
  ASSERT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP));
  BITMAP shape{};
  GetObjectA(first, sizeof shape, &shape);
  EXPECT_EQ(shape.bmWidth, 1) << "the DC's own first bitmap";
  EXPECT_EQ(GetCurrentObject(record.backBufferDc, OBJ_BITMAP), frameBitmap);
  GetObjectA(frameBitmap, sizeof shape, &shape);
  EXPECT_EQ(shape.bmWidth, kWidth);
  EXPECT_EQ(shape.bmHeight, kHeight);
  EXPECT_EQ(record.needsFullRepaint, 0);

  const HDC titleDc = record.titleSnapshotDc;
  const HBITMAP titleBitmap = record.titleSnapshotBitmap;
  const HDC statusDc = record.statusSnapshotDc;
  const HBITMAP statusBitmap = record.statusSnapshotBitmap;
  const HDC backBuffer = record.backBufferDc;
  Compose();

  EXPECT_EQ(record.backBufferDc, backBuffer) << "the back buffer lives on";
  EXPECT_EQ(GetPropA(window_, skin::property::Ck_Ycjdx), first);
  const auto newBitmap = static_cast<HBITMAP>(GetPropA(window_, skin::property::Ck_wtjbdx));
  EXPECT_EQ(GetCurrentObject(record.backBufferDc, OBJ_BITMAP), newBitmap);
  EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP));
  for (const HGDIOBJ gone : {static_cast<HGDIOBJ>(frameBitmap), static_cast<HGDIOBJ>(titleDc),
                             static_cast<HGDIOBJ>(titleBitmap), static_cast<HGDIOBJ>(statusDc),
                             static_cast<HGDIOBJ>(statusBitmap)}) {
    EXPECT_EQ(GetObjectType(gone), 0u) << "the previous composition's object " << gone << " lives";
  }
  EXPECT_EQ(GetCurrentObject(record.titleSnapshotDc, OBJ_BITMAP), record.titleSnapshotBitmap);
  EXPECT_EQ(GetCurrentObject(record.statusSnapshotDc, OBJ_BITMAP), record.statusSnapshotBitmap);
}

TEST_F(FramePaintTest, PresentingCopiesTheBackBufferToTheWindowAroundItsChildren) {
  MakeWindow(kWidth, kHeight);
  Record().titleGloss = 1;
  skin::PaintFrame(engine_.Shared(), index_, true);
  const Pixels frame = Buffer();
  const Pixels screen = Screen();
  for (const POINT p :
       {POINT{5, 5}, POINT{125, 2}, POINT{0, 100}, POINT{200, 10}, POINT{125, 150}}) {
    EXPECT_EQ(screen.At(p.x, p.y), frame.At(p.x, p.y)) << "at " << p.x << "," << p.y;
  }

  // PresentFrame leaves the rectangle of a visible child alone.
  Child(window_, 50, 60, 40, 30, "STATIC");
  DibSurface target(kWidth, kHeight);
  skin::PresentFrame(index_, target.Dc());
  EXPECT_EQ(target.Pixel(20, 100) & 0xFFFFFF, frame.At(20, 100));
  EXPECT_EQ(target.Pixel(70, 75) & 0xFFFFFF, 0u) << "drawn over the child";
  EXPECT_EQ(target.Pixel(95, 75) & 0xFFFFFF, frame.At(95, 75));
}

TEST_F(FramePaintTest, CaptionIsRingedByItsShadowColour) {
  skin::BackgroundColour = RGB(0x80, 0x80, 0x80);
  MakeWindow(300, 200);
  Record().captionColour = RGB(0xFF, 0xFF, 0x00);        // yellow
  Record().captionShadowColour = RGB(0x00, 0x00, 0xFF);  // blue
  Compose();
  skin::PaintCaption(engine_.Shared(), index_, nullptr, std::string("■■■"));
  const Pixels frame = Buffer();

  auto yellow = [](Rgb p) { return Near(p, 0xFFFF00, 30); };
  auto blueish = [](Rgb p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return b - r > 60 && b - g > 60;
  };
  int glyphPixels = 0, ringed = 0;
  for (int y = kCaptionY - 2; y < kCaptionY + 20; ++y) {
    for (int x = kCaptionX + 18; x < kCaptionX + 70; ++x) {
      if (!yellow(frame.At(x, y))) continue;
      ++glyphPixels;
      // Where the text ends on the left, right, top or bottom, the halo lies next to it (beyond
      // the glyph's anti-aliased edge).
      for (const POINT step : {POINT{-1, 0}, POINT{1, 0}, POINT{0, -1}, POINT{0, 1}}) {
        for (int d = 1; d <= 2; ++d) {
          const Rgb next = frame.At(x + d * step.x, y + d * step.y);
          if (yellow(next)) break;
          if (blueish(next)) {
            ++ringed;
            break;
          }
        }
      }
    }
  }
  EXPECT_GT(glyphPixels, 30) << "no text in the caption colour";
  EXPECT_GT(ringed, 20) << "no shadow-coloured halo around the text";
  EXPECT_FALSE(blueish(frame.At(kCaptionX + 100, kCaptionY + 5))) << "halo far from the text";
}

// An icon of one colour at half opacity: drawing it twice on the same place would show.
HICON HalfTransparentIcon() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 17;
  info.bmiHeader.biHeight = -17;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  uint32_t* bits = nullptr;
  HBITMAP colour =
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  for (int i = 0; i < 17 * 17; ++i) bits[i] = 0x80FF2020;
  HBITMAP mask = CreateBitmap(17, 17, 1, 1, nullptr);
  ICONINFO icon{TRUE, 0, 0, mask, colour};
  HICON made = CreateIconIndirect(&icon);
  DeleteObject(colour);
  DeleteObject(mask);
  return made;
}

TEST_F(FramePaintTest, CaptionRepaintsDrawTheGivenOrTheWindowsTextOverACleanArea) {
  skin::AppIcon = HalfTransparentIcon();
  MakeWindow(300, 200);
  SetWindowTextA(window_, "AAAA");
  const Pixels composed = Compose();
  // What a caption repaint may touch: from the icon's top to the caption area's bottom, up to
  // the caption area's right end (client width - strip width - 10 - 2 * grip from the icon).
  const int right = kCaptionX + 300 - Record().buttonStripWidth - 10 - 6;
  auto sameCaption = [&](const Pixels& a, const Pixels& b) {
    for (int y = kCaptionY - 3; y < kCaptionY + 32; ++y) {
      for (int x = kCaptionX; x < right; ++x) {
        if (a.At(x, y) != b.At(x, y)) return testing::AssertionFailure() << "at " << x << "," << y;
      }
    }
    return testing::AssertionSuccess();
  };
  EXPECT_NE(composed.At(kCaptionX + 8, kCaptionY - 3),
            Pixels::Of(Record().titleSnapshotDc).At(kCaptionX + 8, kCaptionY - 3))
      << "no icon";

  for (int round = 0; round < 3; ++round) {
    skin::PaintCaption(engine_.Shared(), index_, nullptr, std::nullopt);

  }
  EXPECT_TRUE(sameCaption(Buffer(), composed)) << "the window's text, repainted three times";
  const Pixels screen = Screen();
  EXPECT_TRUE(sameCaption(screen, composed)) << "the repaint reached the window";

  skin::PaintCaption(engine_.Shared(), index_, nullptr, std::string("BBBB"));
  EXPECT_FALSE(sameCaption(Buffer(), composed)) << "the given text was not drawn";
  skin::PaintCaption(engine_.Shared(), index_, nullptr, std::string("AAAA"));
  EXPECT_TRUE(sameCaption(Buffer(), composed));

  // A caption too long for its area stops at the area's end instead of reaching the buttons.
  skin::PaintCaption(engine_.Shared(), index_, nullptr, std::string(200, 'W'));
  const Pixels longCaption = Buffer();
  for (int y = kCaptionY - 3; y < kCaptionY + 32; ++y) {
    for (int x = right; x < 300; ++x) {
      ASSERT_EQ(longCaption.At(x, y), composed.At(x, y))
          << "drawn beyond the caption area at " << x << "," << y;
    }
  }
  DestroyIcon(skin::AppIcon);
  skin::AppIcon = nullptr;
}

TEST_F(FramePaintTest, ControlsOnTheWindowAreInvalidatedAfterTheFirstSize) {
  MakeWindow(kWidth, kHeight);
  const HWND button = Child(window_, 20, 60, 60, 24, "BUTTON");
  const HWND edit = Child(window_, 20, 100, 60, 24, "EDIT");
  const HWND panel = Child(window_, 100, 60, 120, 100, "STATIC");
  const HWND nested = Child(panel, 10, 10, 60, 24, "BUTTON");
  const HWND list = Child(window_, 20, 130, 60, 50, "LISTBOX");
  const HWND inList = Child(list, 2, 2, 20, 10, "STATIC");
  Record().buttonList[1].window = button;
  Record().buttonList.Append({}).window = nested;
  Record().editList[1].window = edit;
  Record().listControlList[1].window = list;

  for (const int firstSizePending : {1, 0}) {
    SCOPED_TRACE(firstSizePending ? "before the first size" : "after the first size");
    skin::FirstSizePending = firstSizePending;
    skin::PaintFrame(engine_.Shared(), index_, true);
    for (const HWND w : {window_, button, edit, panel, nested, list, inList}) {
      ValidateRect(w, nullptr);
    }
    skin::PaintFrame(engine_.Shared(), index_, true);
    for (const HWND w : {button, edit, list, inList}) {
      EXPECT_EQ(GetUpdateRect(w, nullptr, FALSE) != 0, firstSizePending == 0) << w;
    }
    EXPECT_FALSE(GetUpdateRect(nested, nullptr, FALSE)) << "a control inside a panel";
  }
}

TEST_F(FramePaintTest, TheWindowRegionLiesOverTheClientArea) {
  // A window without a system frame: the region starts at the window's corner.
  MakePlainWindow();
  Compose();
  RECT box{};
  ASSERT_NE(GetWindowRgnBox(window_, &box), ERROR);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, kWidth);
  EXPECT_EQ(box.bottom, kHeight);

  // A window that kept its system frame (hidden: a visible one costs wine seconds to destroy):
  // the region covers its client area, so the drawn frame shows whole and the system one not at all.
  const HWND framed = Window(TestWindowClass(), WS_OVERLAPPEDWINDOW, 0, 0, 300, 220);
  engine_.SkinWindow(framed);
  skin::PaintFrame(engine_.Shared(), skin::FindRecordIndex(framed), false);
  RECT frame{}, client{};
  GetWindowRect(framed, &frame);
  GetClientRect(framed, &client);
  POINT origin{0, 0};
  ClientToScreen(framed, &origin);
  ASSERT_GT(origin.y - frame.top, 0) << "the test window has no caption";
  ASSERT_NE(GetWindowRgnBox(framed, &box), ERROR);
  EXPECT_EQ(box.left, origin.x - frame.left);
  EXPECT_EQ(box.top, origin.y - frame.top);
  EXPECT_EQ(box.right - box.left, client.right);
  EXPECT_EQ(box.bottom - box.top, client.bottom);
}

// Counts the WM_WINDOWPOSCHANGING messages this thread's windows take while it lives: setting a
// window region sends one, and so does every recomputation of the frame.
class FrameChanges {
 public:
  FrameChanges() : hook_(SetWindowsHookExA(WH_CALLWNDPROC, &Count, nullptr, GetCurrentThreadId())) {
    Counted() = 0;
  }
  FrameChanges(const FrameChanges&) = delete;
  FrameChanges& operator=(const FrameChanges&) = delete;
  ~FrameChanges() { UnhookWindowsHookEx(hook_); }

  [[nodiscard]] int Seen() const { return Counted(); }

 private:
  static int& Counted() {
    static int count = 0;
    return count;
  }
  static LRESULT CALLBACK Count(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION &&
        reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_WINDOWPOSCHANGING) {
      ++Counted();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK hook_;
};

// A composition sets the window region only when the window does not hold the one it was given
// last: at an unchanged size, or after a move, it leaves the window alone; a region taken away or
// replaced, a new size or a new DPI sets it anew. Either way the window holds the same region as
// one set afresh on a window without any.
TEST_F(FramePaintTest, ACompositionSetsTheWindowRegionOnlyWhenTheWindowLacksTheOneItWasGiven) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool regionSet;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a move",
       [&] {
         SetWindowPos(window_, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
       },
       false},
      {"the region taken away", [&] { SetWindowRgn(window_, nullptr, TRUE); }, true},
      {"another region", [&] { SetWindowRgn(window_, CreateRectRgn(0, 0, 10, 10), TRUE); }, true},
      {"the size",
       [&] {
         SetWindowPos(window_, nullptr, 0, 0, kWidth + 10, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
       },
       true},
      {"the DPI (a wider corner)", [&] { Record().dpi = 192; }, true},
  };
  auto heldRegion = [&] {
    runtime::OwnedGdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    EXPECT_NE(GetWindowRgn(window_, region.Get()), ERROR) << "the window holds no region";
    return region;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    MakePlainWindow();
    Compose();
    c.apply();
    int changes = 0;
    {
      const FrameChanges seen;
      Compose();
      changes = seen.Seen();
    }
    if (c.regionSet) {
      EXPECT_GT(changes, 0);
    } else {
      EXPECT_EQ(changes, 0);
    }
    const runtime::OwnedGdiObject<HRGN> kept = heldRegion();
    SetWindowRgn(window_, nullptr, TRUE);
    Compose();
    const runtime::OwnedGdiObject<HRGN> afresh = heldRegion();
    EXPECT_TRUE(EqualRgn(kept.Get(), afresh.Get()));
  }
}

TEST_F(FramePaintTest, RepeatedCompositionsLeaveNoGdiObjectsBehind) {
  MakeWindow(320, 240);
  SetWindowTextA(window_, "Caption");
  Record().titleGloss = 1;
  Record().picture = PatternPng(60, 40, PositionPattern);
  Record().pictureMode = skin::PictureMode::TopLeft;
  Record().statusFontName = "宋体";
  Record().statusFontSize = 12;
  skin::SetupStatusBar(engine_.Shared(), index_, 22, std::nullopt);
  for (int round = 0; round < 3; ++round) skin::PaintFrame(engine_.Shared(), index_, true);

  const int live = LiveGdiObjects();
  for (int round = 0; round < 1000; ++round) {
    skin::PaintFrame(engine_.Shared(), index_, round % 2 == 0);
    skin::PaintCaption(engine_.Shared(), index_, nullptr, std::nullopt);
    skin::PresentFrame(index_, skin::ScopedWindowDc(window_).Get());
  }
  EXPECT_EQ(LiveGdiObjects(), live);
  const skin::ScopedWindowDc dc(window_);
  EXPECT_NE(dc.Get(), nullptr) << "window DCs ran out";
}

// The frame as an engine that has decoded nothing yet composes it, decoding the background picture
// and the button glyphs afresh; with button 1 hovered at alpha 200 as well.
struct FreshFrame {
  Pixels composed;
  Pixels hovered;
};

// A repaint draws the background picture and the glyphs as kept, decoded, from the first one: the
// frame is the same to the pixel as one composed by decoding them afresh, in every placement mode
// (4 builds a strip of mirrored tiles, kept for the client width); and a picture whose bytes
// changed is drawn as it now is, never as kept.
TEST_F(FramePaintTest, RepaintsFromKeptPicturesAreTheSameToThePixelAsFreshlyDecodedOnes) {
  const runtime::ByteSet quizPicture = BuiltIn(resources::QuizBackgroundImage);
  const runtime::ByteSet pattern = PatternPng(70, 45, PositionPattern);
  auto freshFrame = [&] {
    skin::SkinEngine fresh;
    fresh.gripWidth = engine_.gripWidth;
    skin::PaintFrame(fresh.Shared(), index_, false);
    Pixels composed = Buffer();
    skin::PaintTitleButton(fresh.Shared(), index_, 1, nullptr, false, 200);
    return FreshFrame{std::move(composed), Buffer()};
  };
  for (int mode = 0; mode <= 4; ++mode) {
    for (const runtime::ByteSet* picture : {&quizPicture, &pattern}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + (picture == &pattern ? ", pattern" : ", quiz"));
      MakeWindow(kWidth, kHeight);
      SetWindowTextA(window_, "Caption");
      skin::BackgroundPicture = *picture;
      skin::BackgroundPictureMode = static_cast<skin::PictureMode>(mode);
      const FreshFrame fresh = freshFrame();
      for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(Compose().Differences(fresh.composed), 0) << "composition " << round;
        skin::PaintTitleButton(engine_.Shared(), index_, 1, nullptr, false, 200);
        EXPECT_EQ(Buffer().Differences(fresh.hovered), 0) << "hovered button " << round;
      }
    }
  }

  // New bytes under the same engine: the new picture, not the kept one.
  MakeWindow(kWidth, kHeight);
  skin::BackgroundPictureMode = skin::PictureMode::Stretched;
  skin::BackgroundPicture = quizPicture;
  const Pixels quiz = Compose();
  skin::BackgroundPicture = pattern;
  const Pixels now = Compose();
  EXPECT_GT(now.Differences(quiz), kWidth * kHeight / 2);
  EXPECT_EQ(now.Differences(freshFrame().composed), 0);
}

// A recomposition copies the background layer kept at the last one back, drawing no picture: a
// layer put in its place (all red) shows in the next frame. A change of anything the layer is drawn
// from draws it afresh, the same to the pixel as an engine that kept nothing composes it; the red
// layer is never served for it.
TEST_F(FramePaintTest, ARecompositionCopiesTheKeptLayerBackUntilWhatItIsDrawnFromChanges) {
  const runtime::ByteSet quizPicture = BuiltIn(resources::QuizBackgroundImage);
  const runtime::ByteSet pattern = PatternPng(70, 45, PositionPattern);
  constexpr Rgb kRed = 0xFF0000;
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool keptLayerServes = false;
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"the picture's bytes", [&] { skin::BackgroundPicture = pattern; }},
      {"the mode", [] { skin::BackgroundPictureMode = Mode::Centred; }},
      {"the size",
       [&] {
         SetWindowPos(window_, nullptr, 0, 0, kWidth + 10, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
       }},
      {"the skin", [&] { engine_.SetSkinBackground({.bytes = pattern, .mode = Mode::FadedLeft}); }},
      {"the background colour", [] { skin::BackgroundColour = RGB(0x10, 0x90, 0x30); }},
      {"the DPI", [&] { Record().dpi = 144; }},
      {"the window's own picture",
       [&] {
         Record().picture = pattern;
         Record().backgroundColour = RGB(0x20, 0x20, 0x20);
       }},
      {"the gloss", [&] { Record().titleGloss = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    MakeWindow(kWidth, kHeight);
    SetWindowTextA(window_, "Caption");
    skin::BackgroundPicture = quizPicture;
    skin::BackgroundPictureMode = Mode::Stretched;
    skin::BackgroundColour = RGB(0x40, 0x60, 0x80);
    Compose();
    const paint_test::Picture red(kWidth, kHeight, [](int, int) { return kRed; });
    engine_.Shared().backgrounds.Keep({.window = window_,
                                       .picture = &skin::BackgroundPicture,
                                       .mode = Mode::Stretched,
                                       .width = kWidth,
                                       .height = kHeight,
                                       .colour = skin::BackgroundColour,
                                       .dpi = Record().dpi,
                                       .glossHeight = 0,
                                       .border = true},
                                      red.Dc());
    c.apply();
    const Pixels recomposed = Compose();
    const Pixels fresh = [&] {
      const COLORREF colour = skin::BackgroundColour;
      skin::SkinEngine nothingKept;
      skin::BackgroundColour = colour;  // a new engine sets its own
      nothingKept.gripWidth = engine_.gripWidth;
      skin::PaintFrame(nothingKept.Shared(), index_, false);
      return Buffer();
    }();
    const int middle = recomposed.Height() / 2;
    if (c.keptLayerServes) {
      EXPECT_EQ(recomposed.At(kWidth / 2, middle), kRed) << "the kept layer is copied back";
      EXPECT_EQ(recomposed.At(0, 0), kRed) << "corners included";
    } else {
      EXPECT_NE(recomposed.At(kWidth / 2, middle), kRed);
      EXPECT_EQ(recomposed.Differences(fresh), 0);
      EXPECT_EQ(Compose().Differences(fresh), 0) << "recomposed from the layer kept anew";
    }
  }
}

// The background decoded ahead on a worker, as the quiz starts: the first frame is the same to the
// pixel as one drawn from the picture decoded where it is used, and so is the mean colour.
TEST_F(FramePaintTest, AFirstFrameFromABackgroundDecodedAheadIsTheSameToThePixel) {
  const runtime::ByteSet quizPicture = BuiltIn(resources::QuizBackgroundImage);
  MakeWindow(kWidth, kHeight);
  SetWindowTextA(window_, "Caption");
  engine_.DecodeBackgroundAhead(quizPicture);
  engine_.SetSkinBackground({.bytes = quizPicture, .mode = Mode::Stretched});
  const COLORREF colour = skin::BackgroundColour;
  const Pixels first = Compose();

  skin::SkinEngine decodedInPlace;
  decodedInPlace.gripWidth = engine_.gripWidth;
  decodedInPlace.SetSkinBackground({.bytes = quizPicture, .mode = Mode::Stretched});
  EXPECT_EQ(skin::BackgroundColour, colour);
  skin::PaintFrame(decodedInPlace.Shared(), index_, false);
  EXPECT_EQ(first.Differences(Buffer()), 0);
}

TEST_F(FramePaintTest, TheBackgroundsMeanColourIsTakenFromTheDecodedPictureThePainterKeeps) {
  const runtime::ByteSet quizPicture = BuiltIn(resources::QuizBackgroundImage);
  const COLORREF expected = skin::MeanPictureColour(quizPicture, {}, skin::kMeanColourSamples);
  ASSERT_NE(expected & 0xFFFFFF, 0u);
  engine_.SetSkinBackground({.bytes = quizPicture, .mode = skin::PictureMode::Stretched});
  EXPECT_EQ(skin::BackgroundColour, expected);
  MakeWindow(kWidth, kHeight);
  skin::SkinEngine fresh;
  skin::PaintFrame(fresh.Shared(), index_, false);
  const Pixels decodedAfresh = Buffer();
  EXPECT_EQ(Compose().Differences(decodedAfresh), 0);
}

// Screenshots to look at: QUIZMOOR_SHOTS=<folder> writes frame-mode<m>.png for each picture mode,
// with every title button, a caption and (in mode 3) the gloss; frame-hover-pressed.png with the
// help and close buttons hovered and minimize pressed; frame-window.png, what the window shows.
class FrameShots : public FrameTest {
 protected:
  std::string Folder() {
    const char* folder = std::getenv("QUIZMOOR_SHOTS");
    if (!folder || !*folder) return {};
    std::string path = folder;
    if (path.front() == '/') path = "Z:" + path;  // a Unix path as wine's drive Z sees it
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
  }
  // The bitmap selected into `dc` as a PNG file.
  static void Save(HDC dc, const std::string& file) {
    gdip::Bitmap shot;
    shot.GdipCreateBitmapFromHBITMAP(static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)),
                                     nullptr);
    EXPECT_TRUE(shot.SaveToFile(file, gdip::kPngFormat)) << file;
  }
};

// A picture with some shape to it: diagonal bands over a gradient, a marker at its top-left.
Rgb ShotPattern(int x, int y) {
  const int band = ((x + y) / 12) % 2;
  const int r = 60 + x * 120 / 160, g = 90 + y * 100 / 100, b = band ? 200 : 150;
  if (x < 12 && y < 12) return 0xE0E020;
  return static_cast<Rgb>(r) << 16 | static_cast<Rgb>(g) << 8 | static_cast<Rgb>(b);
}

TEST_F(FrameShots, WritesOneFramePerPictureMode) {
  const std::string folder = Folder();
  if (folder.empty()) GTEST_SKIP() << "QUIZMOOR_SHOTS not set";
  runtime::CountedArray<skin::TitleButton> all{
      MakeButton(skin::TitleButtonKind::Help, BuiltIn(resources::HelpButtonImage)),
      MakeButton(skin::TitleButtonKind::MainMenu, BuiltIn(resources::MenuButtonImage))};
  for (const skin::TitleButton& button : StandardButtons()) all.Append(button);
  skin::BackgroundColour = RGB(0x3A, 0x5F, 0x7A);
  skin::AppIcon = CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));  // the engine destroys it
  for (int mode = 0; mode <= 4; ++mode) {
    MakeWindow(480, 320, all);
    SetWindowTextA(window_, "测试窗口 Quizmoor");
    Record().picture = PatternPng(160, 100, ShotPattern);
    Record().pictureMode = static_cast<skin::PictureMode>(mode);
    Record().backgroundColour = RGB(0x30, 0x40, 0x50);
    Record().titleGloss = mode == 3;
    Record().statusFontName = "宋体";
    Record().statusFontSize = 12;
    runtime::CountedArray<skin::StatusPane> panes{{.width = 160, .text = "就绪", .picture = {}},
                                                  {.width = -1, .text = "第 1 题", .picture = {}}};
    skin::SetupStatusBar(engine_.Shared(), index_, 22, panes);
    skin::PaintFrame(engine_.Shared(), index_, true);
    Save(Record().backBufferDc, folder + "/frame-mode" + std::to_string(mode) + ".png");
    if (mode == 0) {
      skin::PaintTitleButton(engine_.Shared(), index_, 1, nullptr, false,
                             255);  // help: hover, accent glow
      skin::PaintTitleButton(engine_.Shared(), index_, 5, nullptr, false,
                             255);  // close: hover, red glow
      skin::PaintTitleButton(engine_.Shared(), index_, 3, nullptr, true, 0);  // minimize: pressed
      Save(Record().backBufferDc, folder + "/frame-hover-pressed.png");
    }
  }
  paint_test::Picture window(480, 320, [](int, int) { return 0; });
  {
    const skin::ScopedWindowDc dc(window_);
    BitBlt(window.Dc(), 0, 0, 480, 320, dc.Get(), 0, 0, SRCCOPY);
  }
  Save(window.Dc(), folder + "/frame-window.png");
}

}  // namespace
