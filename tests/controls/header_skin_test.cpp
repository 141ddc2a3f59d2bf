// The header skin on real header controls, stand-alone and inside list views: what the installer
// takes, the item under the mouse, the items' shading, hover and pressed looks, content placement,
// the stretched last column of a list view, indexes and items out of range, the image list the
// header only borrows, and the GDI objects left behind.
#include "skin/controls/header_skin.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "runtime/scoped_gdi.h"
#include "skin/controls/button_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0x808080;  // the skinned window's back buffer, one colour
constexpr int kHeight = 24;      // of every header made here

bool Dark(Rgb pixel) { return Red(pixel) < 90 && Green(pixel) < 90 && Blue(pixel) < 90; }

// The pixels of columns [left, left + width) equal those of [otherLeft, otherLeft + width).
bool SameColumns(const Pixels& a, int left, const Pixels& b, int otherLeft, int width) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.At(left + x, y) != b.At(otherLeft + x, y)) return false;
    }
  }
  return true;
}

// The leftmost and rightmost column holding a dark (text or icon) pixel in [from, to); -1 none.
std::pair<int, int> DarkSpan(const Pixels& shown, int from, int to) {
  int first = -1, last = -1;
  for (int x = from; x < to; ++x) {
    for (int y = 0; y < shown.Height(); ++y) {
      if (!Dark(shown.At(x, y))) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

struct Item {
  int width;
  const char* text = "";
  int format = HDF_LEFT;
  int image = -1;  // with HDF_IMAGE when 0 or more
};

// Headers and list views on the shared popup, over a one-colour back buffer.
class HeaderSkinTest : public PopupTest<Area::kClient> {
 protected:
  HeaderSkinTest()
      : PopupTest({.width = 500,
                   .height = 300,
                   .back = OneColour(kBack),
                   .commonControls = ICC_LISTVIEW_CLASSES}) {}

  void SetUp() override {
    PopupTest::SetUp();
    skin::ControlVeilGiven = 0;
    skin::ControlVeilAlpha = 160;
  }

  // A header child of `parent` (default the shared window) with the items, the recorder in front
  // of its class procedure and Tahoma unless `withFont` is false.
  HWND Header(int x, int y, int width, const std::vector<Item>& items, DWORD style = HDS_BUTTONS,
              bool withFont = true) {
    HWND header = Child(top_, x, y, width, kHeight, WC_HEADERA, WS_VISIBLE | style);
    if (withFont) SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    for (const Item& item : items) AddItem(header, item);
    PutRecorderInFront(header);
    return header;
  }
  static void AddItem(HWND header, const Item& item) {
    HDITEMA data{};
    data.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    data.cxy = item.width;
    data.pszText = const_cast<char*>(item.text);
    data.fmt = item.format | HDF_STRING;
    if (item.image >= 0) {
      data.mask |= HDI_IMAGE;
      data.fmt |= HDF_IMAGE;
      data.iImage = item.image;
    }
    const int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    SendMessageA(header, HDM_INSERTITEMA, count, reinterpret_cast<LPARAM>(&data));
  }

  // A report-view list view with columns of the widths; its header gets the recorder.
  HWND ListView(int x, int y, int width, const std::vector<int>& columns) {
    HWND list = Child(top_, x, y, width, 80, WC_LISTVIEWA, WS_VISIBLE | LVS_REPORT);
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    for (size_t i = 0; i < columns.size(); ++i) {
      LVCOLUMNA column{};
      column.mask = LVCF_WIDTH | LVCF_TEXT;
      column.cx = columns[i];
      column.pszText = const_cast<char*>("");
      SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    PutRecorderInFront(HeaderOf(list));
    return list;
  }
  static HWND HeaderOf(HWND list) { return FindWindowExA(list, nullptr, WC_HEADERA, nullptr); }

  void Install() { skin::SkinHeaders(record_, top_); }

  skin::HeaderEntry& Entry(HWND header) { return Record().headerList[Position(header)]; }
  void Paint(HWND header) { skin::PaintHeader(record_, Position(header)); }
  Pixels Painted(HWND header) {
    Cover(header);
    Paint(header);
    return Shown(header);
  }

  runtime::OwnedFont font_{CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                       0, 0, 0, 0, "Tahoma")};
};

// ---- installing ----

TEST_F(HeaderSkinTest, InstallingTakesHeadersAndListViewHeadersOnce) {
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  HWND withButtons = Header(4, 4, 200, {{60}});
  HWND plain = Header(4, 40, 200, {{60}}, 0);
  SendMessageA(plain, HDM_SETIMAGELIST, HDSIL_NORMAL, reinterpret_cast<LPARAM>(images));
  HWND list = ListView(4, 80, 300, {100});
  HWND listHeader = HeaderOf(list);
  ASSERT_NE(listHeader, nullptr);

  Install();
  Install();

  ASSERT_EQ(Record().headerList.Count(), 3);
  for (HWND header : {withButtons, plain, listHeader}) {
    ASSERT_GE(Position(header), 1);
    const skin::HeaderEntry& entry = Entry(header);
    EXPECT_EQ(entry.window, header);
    EXPECT_EQ(skin::PropertyInt(header, skin::property::Hw_FuID), record_);
    EXPECT_EQ(entry.previousProc, Recorder);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(header, skin::property::Hw_hProc)), Recorder);
    EXPECT_EQ(WindowProc(header), skin::HeaderSkinProc);
  }
  EXPECT_EQ(Entry(withButtons).buttons, 1);
  EXPECT_EQ(Entry(plain).buttons, 0);
  EXPECT_EQ(Entry(plain).imageList, images);
  // Only a list view's header keeps a font: the list view's.
  EXPECT_EQ(Entry(withButtons).fontFamily, "");
  const skin::ControlFont listFont = skin::ReadControlFont(list);
  ASSERT_NE(listFont.family, "");
  EXPECT_EQ(Entry(listHeader).fontFamily, listFont.family);
  EXPECT_EQ(Entry(listHeader).fontSize, listFont.size);
  EXPECT_EQ(Entry(listHeader).fontStyle, listFont.style);
  // The list view itself is not a header.
  EXPECT_EQ(GetPropA(list, skin::property::Hw_FuID), nullptr);
  // A message reaches the class procedure once, not through HeaderSkinProc twice.
  EXPECT_EQ(SendMessageA(plain, kProbe, 0, 0), kProbeAnswer);
  EXPECT_EQ(TimesReached(plain, kProbe), 1);
  ImageList_Destroy(images);
}

TEST_F(HeaderSkinTest, AListViewsHeaderIsNotInstalledWhileControlsAreNotSkinned) {
  skin::SkinControls = 0;
  ListView(4, 80, 300, {100});
  Install();
  ASSERT_EQ(Record().headerList.Count(), 1);
  EXPECT_EQ(Record().headerList[1].window, nullptr);
}

// ---- the item under the mouse ----

// Items [0, 60), [60, 140), [140, 190): 5 pixels at each end belong to no item.
TEST_F(HeaderSkinTest, TheItemUnderTheMouseLeavesOutTheSizingMargins) {
  HWND header = Header(4, 4, 300, {{60}, {80}, {50}});
  Install();
  const std::pair<int, int> cases[] = {
      {-3, 0}, {0, 0},   {4, 0},   {5, 1},   {30, 1},  {55, 1},  {56, 0},  {64, 0},
      {65, 2}, {135, 2}, {136, 0}, {145, 3}, {185, 3}, {186, 0}, {190, 0}, {280, 0},
  };
  for (const auto& [x, item] : cases) {
    EXPECT_EQ(skin::HeaderItemAt(record_, Position(header), At(x, 8)), item) << "x " << x;
  }
}

TEST_F(HeaderSkinTest, AHeaderWithoutItemsFindsAndPaintsNothing) {
  HWND header = Header(4, 4, 300, {});
  Install();
  EXPECT_EQ(skin::HeaderItemAt(record_, Position(header), At(20, 8)), 0);
  EXPECT_TRUE(Untouched(Painted(header), 0, 300));
}

// ---- the looks ----

// Empty items 60 wide; the middle column of the first one, away from its separator.
TEST_F(HeaderSkinTest, ItemsAreShadedByStyleOverThePlate) {
  struct Case {
    const char* what;
    DWORD style;
    int veilGiven, veilAlpha;
    Rgb plate;             // what the shading lies on
    Rgb topColour;         // the gradient's ends
    int topAlpha;
    Rgb bottomColour;
    int bottomAlpha;
  };
  const Case cases[] = {
      {"buttons, opaque plate", HDS_BUTTONS, 0, 0, 0xFFFFFF, 0xFFFFFF, 80, 0x0000FF, 120},
      {"flat, opaque plate", 0, 0, 0, 0xFFFFFF, 0x0000FF, 60, 0x0000FF, 10},
      {"buttons, veil alpha 100", HDS_BUTTONS, 1, 100, Blend(kBack, 0xFFFFFF, 100), 0xFFFFFF, 80,
       0x0000FF, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    skin::ControlVeilGiven = c.veilGiven;
    skin::ControlVeilAlpha = c.veilAlpha;
    HWND header = Header(4, 4, 200, {{60}, {60}}, c.style);
    Install();
    const Pixels shown = Painted(header);
    ASSERT_EQ(shown.Height(), kHeight);
    for (int y : {1, kHeight - 2}) {
      const float t = (y + 0.5f) / kHeight;
      const auto mix = [&](int shift) {
        const int from = (c.topColour >> shift) & 0xFF, to = (c.bottomColour >> shift) & 0xFF;
        return static_cast<Rgb>(from + (to - from) * t + 0.5f) << shift;
      };
      const Rgb colour = mix(16) | mix(8) | mix(0);
      const int alpha = static_cast<int>(c.topAlpha + (c.bottomAlpha - c.topAlpha) * t + 0.5f);
      EXPECT_TRUE(Near(shown.At(30, y), Blend(c.plate, colour, alpha), 8)) << "line " << y;
    }
    // The separator: a darker line at the item's right edge, darkest at the top.
    EXPECT_LT(Red(shown.At(59, 1)), Red(shown.At(55, 1)) - 15);
    DestroyWindow(header);
  }
}

TEST_F(HeaderSkinTest, HoverAndPressedShadingFollowTheMouseWithButtons) {
  HWND header = Header(4, 4, 300, {{60}, {60}, {60}});
  Install();
  const Pixels plain = Painted(header);
  ASSERT_TRUE(SameColumns(plain, 0, plain, 60, 55));
  const auto move = [&](int x) { SendMessageA(header, WM_MOUSEMOVE, 0, At(x, 8)); };

  Cover(header);
  move(90);
  Pixels shown = Shown(header);
  EXPECT_EQ(Entry(header).hotItem, 2);
  EXPECT_EQ(Entry(header).paintedHotItem, 2);
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Header);
  EXPECT_EQ(Record().hotEntry, Position(header));
  EXPECT_TRUE(SameColumns(shown, 0, plain, 0, 60));
  EXPECT_FALSE(SameColumns(shown, 60, plain, 60, 55)) << "item 2 shows no hover shading";
  EXPECT_TRUE(SameColumns(shown, 120, plain, 120, 60));
  const Pixels hot = shown;

  // Within the same item nothing is drawn again; the next item takes the shading.
  Cover(header);
  move(100);
  EXPECT_TRUE(Untouched(Shown(header), 0, 300));
  move(150);
  shown = Shown(header);
  EXPECT_EQ(Entry(header).hotItem, 3);
  EXPECT_TRUE(SameColumns(shown, 120, hot, 60, 55));
  EXPECT_TRUE(SameColumns(shown, 60, plain, 60, 60));

  // Over a column divider no item is hot, and the shading goes.
  Cover(header);
  move(122);
  EXPECT_EQ(Entry(header).hotItem, 0);
  EXPECT_EQ(Entry(header).hot, 0);
  EXPECT_TRUE(SameColumns(Shown(header), 0, plain, 0, 180));

  // Pressed: its own shading; while the button is down the hover does not move on.
  move(30);
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, At(30, 8));
  EXPECT_EQ(Entry(header).mouseDown, 1);
  EXPECT_EQ(Entry(header).pressedItem, 1);
  const Pixels pressed = Painted(header);
  EXPECT_FALSE(SameColumns(pressed, 0, hot, 60, 55));
  EXPECT_FALSE(SameColumns(pressed, 0, plain, 0, 55));
  Cover(header);
  move(90);
  EXPECT_TRUE(Untouched(Shown(header), 0, 300));
  SendMessageA(header, WM_LBUTTONUP, 0, At(90, 8));
  EXPECT_EQ(Entry(header).mouseDown, 0);
  EXPECT_EQ(Entry(header).pressedItem, 0);
  ReleaseCapture();

  // Leaving clears the hover.
  SendMessageA(header, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Record().hotEntry, 0);
  EXPECT_EQ(Entry(header).hotItem, 0);
  EXPECT_EQ(Entry(header).paintedHotItem, 0);
  EXPECT_TRUE(SameColumns(Shown(header), 0, plain, 0, 180));
  for (UINT message : {WM_MOUSEMOVE, WM_MOUSELEAVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
    EXPECT_GE(TimesReached(header, message), 1) << message;
  }
}

TEST_F(HeaderSkinTest, WithoutButtonsNeitherHoverNorPressShowsShading) {
  HWND header = Header(4, 4, 300, {{60}, {60}}, 0);
  Install();
  const Pixels plain = Painted(header);
  SendMessageA(header, WM_MOUSEMOVE, 0, At(90, 8));
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, At(90, 8));
  EXPECT_EQ(Entry(header).pressedItem, 2);
  EXPECT_TRUE(SameColumns(Painted(header), 0, plain, 0, 120));
  SendMessageA(header, WM_LBUTTONUP, 0, At(90, 8));
  ReleaseCapture();
}

TEST_F(HeaderSkinTest, TheLastColumnOfAWideListViewReachesItsRightEdge) {
  struct Case {
    const char* what;
    int width;
    std::vector<int> columns;
  };
  const Case cases[] = {{"wide", 400, {100, 80}}, {"narrow", 200, {150, 150}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND list = ListView(4, 4, c.width, c.columns);
    HWND header = HeaderOf(list);
    Install();
    RECT client{};
    GetClientRect(list, &client);
    RECT last{};
    SendMessageA(header, HDM_GETITEMRECT, c.columns.size() - 1, reinterpret_cast<LPARAM>(&last));
    const int shownWidth = std::min<int>(client.right, Shown(header).Width());
    const Pixels shown = Painted(header);
    if (last.right < client.right) {
      // Shaded up to the edge, with the separator on the list view's last column.
      EXPECT_FALSE(Untouched(shown, last.right, shownWidth));
      EXPECT_TRUE(SameColumns(shown, last.right + 10, shown, last.left + 10, 20));
      EXPECT_LT(Red(shown.At(client.right - 1, 1)), Red(shown.At(client.right - 10, 1)) - 15);
    } else {
      // Unchanged: no separator at the list view's edge, the column goes on beyond it.
      EXPECT_LT(std::abs(Red(shown.At(shownWidth - 1, 1)) - Red(shown.At(shownWidth - 10, 1))), 4);
    }
    DestroyWindow(list);
  }
}

TEST_F(HeaderSkinTest, AStandAloneHeaderIsNotStretched) {
  HWND header = Header(4, 4, 300, {{60}, {80}});
  Install();
  const Pixels shown = Painted(header);
  EXPECT_FALSE(Untouched(shown, 0, 140));
  EXPECT_TRUE(Untouched(shown, 140, 300));
}

// Items 150 wide with the bitmap margin m: left from 0, right ending at the item's edge, centred,
// and too narrow from the margin, whatever the alignment.
TEST_F(HeaderSkinTest, ContentIsPlacedByTheItemsAlignment) {
  struct Case {
    const char* what;
    Item item;
    bool withFont;
  };
  const Case cases[] = {
      {"left", {150, "WWW", HDF_LEFT}, true},
      {"right", {150, "WWW", HDF_RIGHT}, true},
      {"centre", {150, "WWW", HDF_CENTER}, true},
      {"narrow right", {40, "WWWWWWWWWW", HDF_RIGHT}, true},
      {"narrow centre", {40, "WWWWWWWWWW", HDF_CENTER}, true},
      {"default GUI font", {150, "WWW", HDF_LEFT}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND header = Header(4, 4, 300, {c.item}, HDS_BUTTONS, c.withFont);
    Install();
    const int margin = static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
    const int w = c.item.width;
    const auto [first, last] = DarkSpan(Painted(header), 0, w - 1);
    ASSERT_GE(first, 0) << "no text";
    switch (c.item.format) {
      case HDF_LEFT:
        EXPECT_LE(first, 3);
        EXPECT_LT(last, w / 2);
        break;
      case HDF_RIGHT:
        if (w > 100) {
          EXPECT_GT(first, w / 2);
          EXPECT_GE(last, w - 6);
        } else {
          EXPECT_GE(first, margin);
          EXPECT_LE(first, margin + 3);
          EXPECT_LE(last, w - margin);
        }
        break;
      default:
        if (w > 100) {
          EXPECT_LT(std::abs(first - (w - 1 - last)), margin + 6) << first << ".." << last;
        } else {
          EXPECT_GE(first, margin);
          EXPECT_LE(first, margin + 3);
        }
        break;
    }
    DestroyWindow(header);
  }
}

// ---- out of range ----

TEST_F(HeaderSkinTest, IndexesAndItemsOutOfRangePaintSafely) {
  HWND header = Header(4, 4, 300, {{60}, {60}});
  Install();
  const int position = Position(header);
  Cover(header);
  for (const auto& [record, entry] : std::vector<std::pair<int, int>>{
           {0, position}, {record_ + 1, position}, {record_, 0}, {record_, position + 1}}) {
    skin::PaintHeader(record, entry);
  }
  EXPECT_TRUE(Untouched(Shown(header), 0, 300));

  // Past the last item: no item, and the header paints its two items.
  SendMessageA(header, WM_MOUSEMOVE, 0, At(250, 8));
  EXPECT_EQ(Entry(header).hotItem, 0);
  const Pixels shown = Shown(header);
  EXPECT_FALSE(Untouched(shown, 0, 120));
  EXPECT_TRUE(Untouched(shown, 120, 300));

  // Hover and press marks naming items the header no longer has.
  Entry(header).hot = 1;
  Entry(header).hotItem = 7;
  Entry(header).pressedItem = 9;
  SendMessageA(header, HDM_DELETEITEM, 1, 0);
  const Pixels fewer = Painted(header);
  EXPECT_FALSE(Untouched(fewer, 0, 60));
  EXPECT_TRUE(Untouched(fewer, 60, 300));
}

// ---- icons and the borrowed image list ----

TEST_F(HeaderSkinTest, IconsAreDrawnAndTheImageListOutlivesTheHeader) {
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
  // A red 16 x 16 image.
  const HDC screen = GetDC(nullptr);
  const runtime::OwnedGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, 16, 16));
  ReleaseDC(nullptr, screen);
  {
    const skin::OwnedMemoryDc dc(nullptr);
    const runtime::ScopedSelect select(dc.Get(), bitmap.Get());
    const runtime::OwnedBrush brush(CreateSolidBrush(RGB(255, 0, 0)));
    const RECT all{0, 0, 16, 16};
    FillRect(dc.Get(), &all, brush.Get());
  }
  ASSERT_EQ(ImageList_Add(images, bitmap.Get(), nullptr), 0);

  HWND header = Header(4, 4, 300, {{100, "", HDF_LEFT, 0}, {100, "", HDF_LEFT}});
  SendMessageA(header, HDM_SETIMAGELIST, HDSIL_NORMAL, reinterpret_cast<LPARAM>(images));
  Install();
  const Pixels shown = Painted(header);
  const Rgb icon = shown.At(8, kHeight / 2);
  EXPECT_GT(Red(icon), 200);
  EXPECT_LT(Green(icon), 60);
  const Rgb noIcon = shown.At(108, kHeight / 2);
  EXPECT_LT(Red(noIcon) - Green(noIcon), 30) << "an icon in the second item";

  DestroyWindow(header);
  // The header's destruction left the list to its owner: still whole, and destroyed only here.
  EXPECT_EQ(ImageList_GetImageCount(images), 1);
  EXPECT_TRUE(ImageList_Destroy(images));
}

// ---- the other messages ----

TEST_F(HeaderSkinTest, PaintAndEraseAreAnsweredByTheSkin) {
  HWND header = Header(4, 4, 300, {{60, "one"}, {60, "two"}});
  Install();
  const Pixels look = Painted(header);
  Cover(header);
  Reached().clear();
  InvalidateRect(header, nullptr, TRUE);
  UpdateWindow(header);
  EXPECT_TRUE(SameColumns(Shown(header), 0, look, 0, 120));
  EXPECT_EQ(TimesReached(header, WM_PAINT), 0);
  EXPECT_EQ(TimesReached(header, WM_ERASEBKGND), 0);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(header, &update, FALSE)) << "the paint left the header invalid";

  // A move repaints at once and is passed on.
  Cover(header);
  SendMessageA(header, WM_MOVE, 0, 0);
  EXPECT_TRUE(SameColumns(Shown(header), 0, look, 0, 120));
  EXPECT_EQ(TimesReached(header, WM_MOVE), 1);

  const Picture target(4, 4, [](int, int) { return 0; });
  SetBkMode(target.Dc(), OPAQUE);
  EXPECT_EQ(SendMessageA(header, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Dc()), 0), 1);
  EXPECT_EQ(GetBkMode(target.Dc()), TRANSPARENT);

  // Without a live record the procedure only passes messages on.
  skin::WindowRegistry.Clear();
  Cover(header);
  SendMessageA(header, WM_MOUSEMOVE, 0, At(30, 8));
  EXPECT_TRUE(Untouched(Shown(header), 0, 300));
  EXPECT_EQ(SendMessageA(header, kProbe, 0, 0), kProbeAnswer);
}

// ---- measuring ----

TEST_F(HeaderSkinTest, TextWidthGrowsWithTextAndSize) {
  EXPECT_EQ(skin::MeasureTextWidth("", "Tahoma", 13, 0), 0);
  const int one = skin::MeasureTextWidth("W", "Tahoma", 13, 0);
  const int three = skin::MeasureTextWidth("WWW", "Tahoma", 13, 0);
  EXPECT_GT(one, 5);
  EXPECT_GT(three, 2 * one);
  EXPECT_GT(skin::MeasureTextWidth("WWW", "Tahoma", 26, 0), three + three / 2);
  EXPECT_GT(skin::MeasureTextWidth("WWW", "Tahoma", 13, 1), three) << "bold is wider";
}

// ---- GDI objects ----

TEST_F(HeaderSkinTest, ThousandRepaintsLeaveNoGdiObjectsBehind) {
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  const HDC screen = GetDC(nullptr);
  const runtime::OwnedGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, 16, 16));
  ReleaseDC(nullptr, screen);
  ImageList_Add(images, bitmap.Get(), nullptr);
  HWND header = Header(4, 4, 300, {{80, "one", HDF_LEFT, 0}, {80, "two", HDF_CENTER}},
                       HDS_BUTTONS, false);
  SendMessageA(header, HDM_SETIMAGELIST, HDSIL_NORMAL, reinterpret_cast<LPARAM>(images));
  HWND list = ListView(4, 60, 300, {100});
  Install();
  const auto round = [&](int i) {
    SendMessageA(header, WM_MOUSEMOVE, 0, At(i * 7 % 200, 8));
    skin::PaintHeader(record_, Position(header));
    if (i % 10 == 0) skin::PaintHeader(record_, Position(HeaderOf(list)));
  };
  for (int i = 0; i < 20; ++i) round(i);
  const int before = LiveGdiObjects();
  for (int i = 0; i < 1000; ++i) round(i);
  EXPECT_EQ(LiveGdiObjects(), before);
  DestroyWindow(header);
  ImageList_Destroy(images);
}

}  // namespace
