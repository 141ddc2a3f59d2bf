// The list skin on real list boxes, combo boxes, list views, tree views, IP-address fields and
// date-time pickers inside one window skinned by the engine (its frame procedure answers the
// controls' colour and notification messages): what the installer takes, the frame geometry, the
// frame's outline at rest, hovered and focused, a border the skin does not draw left to the system,
// the hover protocol, the messages kept from or passed to the previous procedure, veiled lists that
// scroll, expand or take an arrow key without stale pixels, and the GDI objects left behind.
#include "skin/controls/list_skin.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/paint/memory_dc_table.h"
#include "skin/paint/window_geometry.h"
#include "tests/controls/control_fixture.h"
#include "tests/frame/frame_fixture.h"

namespace {

using namespace control_test;
using paint_test::Blend;
using paint_test::Near;
using paint_test::Picture;
using paint_test::Pixels;
using paint_test::Rgb;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr int kVeilAlpha = 160;

// ---- the skinned window ----

LRESULT CALLBACK TopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// One visible window for the whole program (showing and hiding windows costs wine seconds),
// skinned by the engine over a picture whose pixels name their position, so that a background
// shifted by scrolling shows. Every test makes its own children and installs them itself.
struct SkinnedWindow {
  static constexpr int kWidth = 560, kHeight = 440;

  SkinnedWindow() {
    skin::EngineObject = &engine;
    skin::WriteEngineDefaults();
    skin::BackgroundPicture = {};
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TopProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "QuizmoorListSkinTest";
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "QuizmoorListSkinTest", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                             kHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Controls are installed by the tests, not while skinning.
    skin::SkinControls = 0;
    engine.SkinWindow(
        window, {.titleBarHeight = 30,
                 .picture = frame_test::PatternPng(kWidth, kHeight, frame_test::PositionPattern),
                 .pictureMode = skin::PictureMode::Stretched});
    record = skin::PropertyInt(window, skin::property::Hw_lbID);
    UpdateWindow(window);
    Pump();
  }

  skin::SkinEngine engine;
  HWND window = nullptr;
  int record = 0;
};

SkinnedWindow& Shared() {
  static SkinnedWindow* const shared = new SkinnedWindow;  // lives as long as the program
  return *shared;
}

class ListSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = Shared().window;
    record_ = Shared().record;
    skin::EngineObject = &Shared().engine;
    skin::SkinControls = 1;
    skin::AccentColour = kAccent;
    skin::ControlVeilAlpha = kVeilAlpha;
    skin::ControlVeilGiven = 0;
    SetCursorPos(900, 700);  // away from the window: only the tests move the mouse over controls
    Pump();
    tableStart_ = skin::MemoryDcTable.Count();
    Reached().clear();
  }
  void TearDown() override {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) DestroyWindow(*it);
    Record().hotEntry = 0;
    Record().hotFamily = skin::ControlFamily::Button;
    skin::ControlVeilGiven = 0;
    Pump();
    EXPECT_EQ(skin::MemoryDcTable.Count(), tableStart_) << "a memory DC was left in the table";
  }

  // A child of the skinned window (or of `parent`) with the recorder in front of its class
  // procedure.
  HWND Control(const char* className, DWORD style, DWORD exStyle, int x, int y, int width,
               int height, HWND parent = nullptr) {
    HWND control = CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, x, y,
                                   width, height, parent ? parent : top_, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(control, nullptr) << className;
    if (!parent) children_.push_back(control);
    PutRecorderInFront(control);
    return control;
  }
  HWND ListBox(int x, int y, int width, int height, int items, DWORD style = WS_VSCROLL,
               DWORD exStyle = WS_EX_CLIENTEDGE) {
    HWND list = Control("LISTBOX", style | LBS_NOINTEGRALHEIGHT, exStyle, x, y, width, height);
    for (int i = 1; i <= items; ++i) {
      const std::string text = "item " + std::to_string(i);
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return list;
  }
  // A report-style list view with one column of `rows` rows.
  HWND ListView(int x, int y, int width, int height, int rows) {
    HWND view = Control(WC_LISTVIEWA, LVS_REPORT | LVS_SINGLESEL, WS_EX_CLIENTEDGE, x, y, width,
                        height);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width - 30;
    column.pszText = const_cast<char*>("name");
    SendMessageA(view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    for (int i = 0; i < rows; ++i) {
      const std::string text = "row " + std::to_string(i);
      LVITEMA item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      item.pszText = const_cast<char*>(text.c_str());
      SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    return view;
  }
  HWND Tree(int x, int y, int width, int height, int roots, int children) {
    HWND tree = Control(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                        WS_EX_CLIENTEDGE, x, y, width, height);
    for (int r = 1; r <= roots; ++r) {
      const std::string rootText = "root " + std::to_string(r);
      TVINSERTSTRUCTA insert{};
      insert.hParent = TVI_ROOT;
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT;
      insert.item.pszText = const_cast<char*>(rootText.c_str());
      const auto root = reinterpret_cast<HTREEITEM>(
          SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
      for (int c = 1; c <= children; ++c) {
        const std::string text = "leaf " + std::to_string(r) + "." + std::to_string(c);
        insert.hParent = root;
        insert.item.pszText = const_cast<char*>(text.c_str());
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
      }
    }
    return tree;
  }

  void Install() { skin::SkinListControls(record_, top_); }

  skin::SkinWindowRecord& Record() { return skin::WindowRegistry[record_]; }
  int Position(HWND control) { return skin::PropertyInt(control, skin::property::Hw_lbID); }
  skin::ListControlEntry& Entry(HWND control) { return Record().listControlList[Position(control)]; }

  // What lies under the control's pixel (x, y), in window coordinates, in the frame's back buffer.
  Rgb Under(HWND control, int x, int y) {
    const POINT at = Origin(control);
    return Pixels::Of(Record().backBufferDc).At(at.x + x, at.y + y);
  }
  POINT Origin(HWND control) {
    POINT client{0, 0};
    ClientToScreen(top_, &client);
    RECT inner{};
    GetWindowRect(control, &inner);
    return {inner.left - client.x, inner.top - client.y};
  }

  HWND top_ = nullptr;
  int record_ = 0;
  int tableStart_ = 0;
  std::vector<HWND> children_;
};

// ---- installing ----

TEST_F(ListSkinTest, InstallerTakesTheListClassesInOrder) {
  // Made in another order than the installer's, which goes class by class.
  HWND picker = Control(DATETIMEPICK_CLASSA, 0, WS_EX_CLIENTEDGE, 300, 50, 120, 22);
  HWND address = Control(WC_IPADDRESSA, 0, WS_EX_CLIENTEDGE, 300, 80, 120, 22);
  HWND tree = Tree(300, 110, 120, 80, 1, 1);
  HWND view = Control(WC_LISTVIEWA, LVS_REPORT, WS_EX_CLIENTEDGE, 300, 200, 120, 80);
  HWND skippedView = Control(WC_LISTVIEWA, LVS_REPORT | 0x10, WS_EX_CLIENTEDGE, 300, 290, 120, 60);
  HWND simple = Control("COMBOBOX", CBS_SIMPLE, 0, 20, 50, 120, 100);
  HWND dropDown = Control("COMBOBOX", CBS_DROPDOWNLIST, 0, 20, 160, 120, 100);
  HWND ownerDrawn = Control("COMBOBOX", CBS_SIMPLE | CBS_OWNERDRAWFIXED, 0, 150, 160, 120, 100);
  HWND list = ListBox(150, 50, 120, 100, 3);
  const int before = Record().listControlList.Count();
  const int first = before == 1 && !Record().listControlList[1].window ? 1 : before + 1;
  skin::ControlVeilGiven = 1;
  Install();

  HWND simpleList = FindWindowExA(simple, nullptr, "ComboLBox", nullptr);
  ASSERT_NE(simpleList, nullptr);
  ASSERT_EQ(FindWindowExA(dropDown, nullptr, "ComboLBox", nullptr), nullptr);
  ASSERT_NE(FindWindowExA(ownerDrawn, nullptr, "ComboLBox", nullptr), nullptr);
  const std::vector<HWND> taken = {list, simpleList, view, tree, address, picker};
  ASSERT_EQ(Record().listControlList.Count(), first + static_cast<int>(taken.size()) - 1);
  for (size_t i = 0; i < taken.size(); ++i) {
    const int position = first + static_cast<int>(i);
    EXPECT_EQ(Record().listControlList[position].window, taken[i]) << i;
    EXPECT_EQ(Position(taken[i]), position);
    EXPECT_EQ(skin::PropertyInt(taken[i], skin::property::Hw_FuID), record_);
    EXPECT_EQ(WindowProc(taken[i]), skin::ListSkinProc);
    EXPECT_EQ(Record().listControlList[position].previousProc,
              reinterpret_cast<WNDPROC>(GetPropA(taken[i], skin::property::Hw_hProc)));
  }
  EXPECT_EQ(GetPropA(skippedView, skin::property::Hw_hProc), nullptr);
  EXPECT_EQ(WindowProc(skippedView), Recorder);
  // With the veil, list views lose their text background and tree views get the key colour.
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(view, LVM_GETTEXTBKCOLOR, 0, 0)), CLR_NONE);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(tree, TVM_GETBKCOLOR, 0, 0)), RGB(255, 0, 255));
  EXPECT_NE(static_cast<COLORREF>(SendMessageA(skippedView, LVM_GETTEXTBKCOLOR, 0, 0)), CLR_NONE);
}

// ---- frame geometry ----

TEST_F(ListSkinTest, FrameInnerRectHoldsClientAreaAndScrollBars) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    bool border;
  };
  const Case cases[] = {
      {0, WS_EX_CLIENTEDGE, true},
      {WS_VSCROLL, WS_EX_CLIENTEDGE, true},
      {WS_VSCROLL | WS_HSCROLL | LBS_DISABLENOSCROLL, WS_EX_CLIENTEDGE, true},
      {WS_BORDER | WS_VSCROLL | LBS_DISABLENOSCROLL, 0, true},
      {0, WS_EX_DLGMODALFRAME, true},
      {WS_VSCROLL | LBS_DISABLENOSCROLL, 0, false},
  };
  for (const Case& c : cases) {
    HWND list = ListBox(20, 50, 150, 120, 30, c.style, c.exStyle);
    SendMessageA(list, LB_SETHORIZONTALEXTENT, 400, 0);
    EXPECT_EQ(skin::HasBorderStyle(list), c.border) << c.style << " " << c.exStyle;
    RECT window{}, client{};
    GetWindowRect(list, &window);
    GetClientRect(list, &client);
    const int width = window.right - window.left, height = window.bottom - window.top;
    const LONG_PTR style = GetWindowLongPtrA(list, GWL_STYLE);
    const int bars = GetSystemMetrics(SM_CXVSCROLL);
    const int innerWidth = client.right + ((style & WS_VSCROLL) ? bars : 0);
    const int innerHeight = client.bottom + ((style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    const RECT inner = skin::FrameInnerRect(list);
    EXPECT_EQ(inner.right - inner.left, innerWidth) << c.style << " " << c.exStyle;
    EXPECT_EQ(inner.bottom - inner.top, innerHeight) << c.style << " " << c.exStyle;
    EXPECT_EQ(inner.left, (width - innerWidth) / 2);
    EXPECT_EQ(inner.top, (height - innerHeight) / 2);
    DestroyWindow(list);
    children_.pop_back();
  }
}

// ---- the frame's outline ----

// The outer two pixels of the frame, on the left edge halfway down: x = 0 and x = 1.
struct Ring {
  Rgb outer, inner;
};

TEST_F(ListSkinTest, FrameRingAtRestHoveredAndFocused) {
  for (const bool veil : {false, true}) {
    skin::ControlVeilGiven = veil;
    HWND list = ListBox(40, 60, 150, 120, 3, 0);
    Install();
    const int y = 60;
    const auto ring = [&] {
      const Pixels shown = Shown(list, Area::kWholeWindow);
      return Ring{shown.At(0, y), shown.At(1, y)};
    };
    // The ring at rest: white, or the background under a white veil; a faint black edge.
    const Rgb base0 = veil ? Blend(Under(list, 0, y), 0xFFFFFF, kVeilAlpha) : 0xFFFFFF;
    const Rgb base1 = veil ? Blend(Under(list, 1, y), 0xFFFFFF, kVeilAlpha) : 0xFFFFFF;
    const int position = Position(list);

    Cover(list, Area::kWholeWindow);
    skin::PaintListFrame(record_, position);
    Ring rest = ring();
    EXPECT_TRUE(Near(rest.outer, Blend(base0, 0x000000, 90))) << "veil " << veil;
    EXPECT_TRUE(Near(rest.inner, base1)) << "veil " << veil;
    // The client area is not the frame's: it still shows the sentinel.
    EXPECT_EQ(Shown(list, Area::kWholeWindow).At(2, y), kSentinel);

    skin::PaintListFrame(record_, position, true);
    Ring hot = ring();
    EXPECT_TRUE(Near(hot.outer, Blend(base0, kAccentRgb, 200))) << "veil " << veil;
    EXPECT_TRUE(Near(hot.inner, Blend(base1, kAccentRgb, 200))) << "veil " << veil;

    skin::PaintListFrame(record_, position, false, true);
    Ring focused = ring();
    EXPECT_TRUE(Near(focused.outer, Blend(base0, kAccentRgb, 200))) << "veil " << veil;
    EXPECT_TRUE(Near(focused.inner, base1)) << "veil " << veil;

    // Values not given come from the entry; hover outranks focus.
    Entry(list).hot = 1;
    Entry(list).focused = 1;
    skin::PaintListFrame(record_, position);
    EXPECT_TRUE(Near(ring().inner, Blend(base1, kAccentRgb, 200)));
    Entry(list).hot = 0;
    skin::PaintListFrame(record_, position);
    EXPECT_TRUE(Near(ring().inner, base1));
    EXPECT_TRUE(Near(ring().outer, Blend(base0, kAccentRgb, 200)));
    Entry(list).focused = 0;
    DestroyWindow(list);
    children_.pop_back();
  }
}

TEST_F(ListSkinTest, NoFrameWithoutBorderOrForAComboBoxList) {
  HWND bare = ListBox(40, 60, 150, 120, 3, 0, 0);
  HWND simple = Control("COMBOBOX", CBS_SIMPLE, 0, 220, 60, 150, 120);
  Install();
  HWND simpleList = FindWindowExA(simple, nullptr, "ComboLBox", nullptr);
  ASSERT_EQ(WindowProc(simpleList), skin::ListSkinProc);
  for (HWND control : {bare, simpleList}) {
    Cover(control, Area::kWholeWindow);
    skin::PaintListFrame(record_, Position(control), true);
    const Pixels shown = Shown(control, Area::kWholeWindow);
    for (int x = 0; x < shown.Width(); ++x) {
      ASSERT_EQ(shown.At(x, 0), kSentinel) << x;
      ASSERT_EQ(shown.At(x, shown.Height() - 1), kSentinel) << x;
    }
  }
}

TEST_F(ListSkinTest, NonClientPaintDrawsTheFrameAndLetsTheSystemDrawOnlyScrollBars) {
  HWND list = ListBox(40, 60, 150, 120, 40, WS_VSCROLL);
  HWND plain = ListBox(220, 60, 150, 120, 3, 0);
  Install();
  for (HWND control : {list, plain}) {
    Cover(control, Area::kWholeWindow);
    SendMessageA(control, WM_NCPAINT, 1, 0);
    const Pixels shown = Shown(control, Area::kWholeWindow);
    const RECT inner = skin::FrameInnerRect(control);
    // The ring is the drawn frame (white without the veil), not the system's sunken edge.
    EXPECT_TRUE(Near(shown.At(1, 60), 0xFFFFFF));
    EXPECT_TRUE(Near(shown.At(shown.Width() - 2, 60), 0xFFFFFF));
    EXPECT_TRUE(Near(shown.At(0, 60), Blend(0xFFFFFF, 0, 90)));
    // The scroll bar is the system's; the client area is untouched.
    RECT client{};
    GetClientRect(control, &client);
    const int barX = inner.left + client.right + 3;
    if (control == list) {
      EXPECT_NE(shown.At(barX, 60), kSentinel);
    }
    EXPECT_EQ(shown.At(inner.left + 5, 60), kSentinel);
  }
  // The class's own non-client painting is not asked for.
  EXPECT_EQ(TimesReached(list, WM_NCPAINT), 0);
  EXPECT_EQ(TimesReached(plain, WM_NCPAINT), 0);
}

// A border the skin does not draw stays the system's: a list box with a static edge, with or
// without a scroll bar, shows after WM_NCPAINT the very non-client pixels of an unskinned twin.
TEST_F(ListSkinTest, NonClientPaintLeavesABorderTheSkinDoesNotDrawToTheSystem) {
  for (const DWORD bars : {DWORD{0}, DWORD{WS_VSCROLL}}) {
    HWND list = ListBox(40, 60, 150, 120, 30, bars, WS_EX_STATICEDGE);
    Install();
    HWND twin = ListBox(220, 60, 150, 120, 30, bars, WS_EX_STATICEDGE);
    ASSERT_EQ(WindowProc(twin), Recorder) << "the twin is made after the skin was installed";
    RedrawWindow(twin, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Cover(list, Area::kWholeWindow);
    SendMessageA(list, WM_NCPAINT, 1, 0);
    const Pixels shown = Shown(list, Area::kWholeWindow);
    const Pixels unskinned = Shown(twin, Area::kWholeWindow);
    const RECT client = skin::ClientRectInWindow(list);
    int nonClient = 0, differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        if (PtInRect(&client, POINT{x, y})) continue;
        ++nonClient;
        differing += shown.At(x, y) != unskinned.At(x, y);
      }
    }
    EXPECT_GT(nonClient, 0);
    EXPECT_EQ(differing, 0) << "of " << nonClient << " non-client pixels, "
                            << (bars ? "with" : "without") << " a scroll bar";
    for (HWND made : {list, twin}) {
      DestroyWindow(made);
      children_.pop_back();
    }
  }
}

// ---- the hover protocol ----

TEST_F(ListSkinTest, EachChangeOfControlDrawsTheHoverOutlineOnce) {
  HWND list = ListBox(40, 60, 140, 120, 3, 0);
  HWND tree = Tree(200, 60, 140, 120, 2, 1);
  HWND picker = Control(DATETIMEPICK_CLASSA, 0, WS_EX_CLIENTEDGE, 360, 60, 140, 24);
  Install();
  const auto hovered = [](HWND control) {
    return Near(Shown(control, Area::kWholeWindow).At(1, 10), Blend(0xFFFFFF, kAccentRgb, 200));
  };
  const auto move = [](HWND control, int x) {
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(x, 5));
  };
  for (HWND control : {list, tree, picker}) {
    Cover(control, Area::kWholeWindow);
    move(control, 3);
    EXPECT_TRUE(hovered(control));
    EXPECT_EQ(Entry(control).hot, 1);
    EXPECT_EQ(Record().hotEntry, Position(control));
    EXPECT_EQ(Record().entryUnderMouse, Position(control));
    EXPECT_EQ(Record().hotFamily, skin::ControlFamily::List);
    Cover(control, Area::kWholeWindow);
    move(control, 10);
    move(control, 20);
    EXPECT_EQ(Shown(control, Area::kWholeWindow).At(1, 10), kSentinel)
        << "a move within the control drew again";
  }
  // The same position drawn hot by another control family is another control.
  Record().hotFamily = skin::ControlFamily::Button;
  move(picker, 4);
  EXPECT_TRUE(hovered(picker));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::List);

  // Leaving clears the hot entry and draws the resting outline.
  SendMessageA(picker, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Record().hotEntry, 0);
  EXPECT_EQ(Entry(picker).hot, 0);
  EXPECT_TRUE(Near(Shown(picker, Area::kWholeWindow).At(1, 10), 0xFFFFFF));
  EXPECT_TRUE(Near(Shown(picker, Area::kWholeWindow).At(0, 10), Blend(0xFFFFFF, 0, 90)));
  Cover(picker, Area::kWholeWindow);
  move(picker, 4);
  EXPECT_TRUE(hovered(picker));
  EXPECT_GE(TimesReached(picker, WM_MOUSEMOVE), 4);  // every move is passed on
  EXPECT_EQ(TimesReached(picker, WM_MOUSELEAVE), 1);
}

TEST_F(ListSkinTest, RealPointerMovesLightOneControlAtATime) {
  HWND list = ListBox(40, 60, 140, 120, 3, 0);
  HWND tree = Tree(200, 60, 140, 120, 2, 1);
  Install();
  const auto pointAt = [&](HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    SetCursorPos(rect.left + 30, rect.top + 30);
  };
  const Rgb hot = Blend(0xFFFFFF, kAccentRgb, 200);
  pointAt(list);
  EXPECT_TRUE(test_support::WaitFor([&] { return Entry(list).hot == 1; }))
      << "the list was not lit";
  EXPECT_TRUE(Near(Shown(list, Area::kWholeWindow).At(1, 30), hot));
  // The system may notice that the pointer has left the list only after it lit the tree.
  pointAt(tree);
  EXPECT_TRUE(test_support::WaitFor([&] { return Entry(tree).hot == 1 && Entry(list).hot == 0; }))
      << "the tree was not lit, or the list not left";
  EXPECT_TRUE(Near(Shown(tree, Area::kWholeWindow).At(1, 30), hot));
  EXPECT_TRUE(Near(Shown(list, Area::kWholeWindow).At(1, 30), 0xFFFFFF))
      << "the list kept its hover outline";
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::List);
  SetCursorPos(900, 700);
  EXPECT_TRUE(test_support::WaitFor([&] { return Entry(tree).hot == 0; }))
      << "the tree was not left";
  EXPECT_EQ(Record().hotEntry, 0);
}

TEST_F(ListSkinTest, FocusChangesRedrawTheOutlineAndArePassedOn) {
  HWND list = ListBox(40, 60, 140, 120, 3, 0);
  Install();
  SetFocus(list);
  EXPECT_EQ(Entry(list).focused, 1);
  EXPECT_TRUE(Near(Shown(list, Area::kWholeWindow).At(0, 10), Blend(0xFFFFFF, kAccentRgb, 200)));
  SetFocus(top_);
  EXPECT_EQ(Entry(list).focused, 0);
  EXPECT_TRUE(Near(Shown(list, Area::kWholeWindow).At(0, 10), Blend(0xFFFFFF, 0, 90)));
  EXPECT_EQ(TimesReached(list, WM_SETFOCUS), 1);
  EXPECT_EQ(TimesReached(list, WM_KILLFOCUS), 1);
}

// ---- the other messages ----

TEST_F(ListSkinTest, EraseBackgroundByClassAndVeil) {
  HWND list = ListBox(20, 50, 100, 80, 3, 0);
  HWND ownerDrawn = ListBox(130, 50, 100, 80, 3, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  HWND view = Control(WC_LISTVIEWA, LVS_REPORT, WS_EX_CLIENTEDGE, 240, 50, 100, 80);
  HWND address = Control(WC_IPADDRESSA, 0, WS_EX_CLIENTEDGE, 350, 50, 150, 24);
  SetPropA(address, skin::property::Kj_Ztys,
           reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(RGB(200, 0, 0))));
  Install();
  const Picture scratch(200, 40, [](int, int) { return kSentinel; });
  const HDC dc = scratch.Dc();
  SetDCBrushColor(dc, RGB(0x12, 0x34, 0x56));
  constexpr RECT kWhole{0, 0, 200, 40};
  const auto erase = [&](HWND control) {
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, RGB(0, 0, 0));
    return SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  };

  // Without the veil every class erases as the system does.
  for (HWND control : {list, ownerDrawn, view, address}) {
    erase(control);
    EXPECT_EQ(TimesReached(control, WM_ERASEBKGND), 1);
  }
  Reached().clear();

  skin::ControlVeilGiven = 1;
  FillRect(dc, &kWhole, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  for (HWND control : {list, view}) {
    EXPECT_EQ(erase(control), 1);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(TimesReached(control, WM_ERASEBKGND), 0);
    EXPECT_EQ(Pixels::Of(dc).At(5, 5), kSentinel) << "a list lays its background in WM_PAINT";
  }
  erase(ownerDrawn);
  EXPECT_EQ(TimesReached(ownerDrawn, WM_ERASEBKGND), 1);

  // An IP-address field gets the veiled background and its text colour; the old colour returns.
  EXPECT_EQ(erase(address), static_cast<LRESULT>(RGB(0, 0, 0)));
  EXPECT_EQ(GetTextColor(dc), RGB(200, 0, 0));
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(TimesReached(address, WM_ERASEBKGND), 0);
  const RECT client = skin::ClientRectInWindow(address);
  EXPECT_TRUE(Near(Pixels::Of(dc).At(3, 3),
                   Blend(Under(address, client.left + 3, client.top + 3), 0xFFFFFF, kVeilAlpha)));
}

// ---- veiled lists ----

TEST_F(ListSkinTest, ATreeOverTheVeilShowsTheVeiledPictureAndWithoutItThePlainTree) {
  for (const bool veil : {true, false}) {
    skin::ControlVeilGiven = veil;
    HWND tree = Tree(40, 60, 180, 200, 2, 0);
    Install();
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    const Pixels shown = Shown(tree, Area::kClient);
    const RECT client = skin::ClientRectInWindow(tree);
    // Below the two items nothing but background.
    const int x = 100, y = 180;
    const Rgb want =
        veil ? Blend(Under(tree, client.left + x, client.top + y), 0xFFFFFF, kVeilAlpha) : 0xFFFFFF;
    EXPECT_TRUE(Near(shown.At(x, y), want)) << "veil " << veil;
    DestroyWindow(tree);
    children_.pop_back();
  }
}

TEST_F(ListSkinTest, AVeiledListScrolledWithTheKeyboardLeavesNoStalePixels) {
  skin::ControlVeilGiven = 1;
  HWND list = ListBox(40, 60, 150, 150, 40);
  HWND view = ListView(220, 60, 200, 150, 60);
  Install();
  for (HWND control : {list, view}) {
    SetFocus(control);
    Pump();
    for (int i = 0; i < 12; ++i) {
      SendMessageA(control, WM_KEYDOWN, VK_DOWN, 0);
      EXPECT_EQ(Entry(control).keyScroll, 1);
      SendMessageA(control, WM_KEYUP, VK_DOWN, 0);
      EXPECT_EQ(Entry(control).keyScroll, 0);
      Pump();
    }
    for (int i = 0; i < 3; ++i) {
      SendMessageA(control, WM_KEYDOWN, VK_NEXT, 0);
      SendMessageA(control, WM_KEYUP, VK_NEXT, 0);
      Pump();
    }
    const Pixels scrolled = Shown(control, Area::kClient);
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
    EXPECT_TRUE(Same(scrolled, Shown(control, Area::kClient)))
        << "class " << (control == list ? "list box" : "list view");
  }
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0) << "the list did not scroll";
}

// A class procedure that takes every key and paints nothing for it: what a veiled control shows
// after a key press is then the skin's doing alone.
std::optional<LRESULT> TakeKeysQuietly(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_KEYDOWN || message == WM_KEYUP) return 0;
  return std::nullopt;
}

// Whatever an arrow key moves in a veiled list-like control moves over a background the skin laid:
// every class is painted afresh whole once the key has been handled, children included (the fields
// of an IP-address field), and shows exactly what a repaint from scratch shows.
TEST_F(ListSkinTest, AnArrowKeyRepaintsEveryVeiledListClassWhole) {
  skin::ControlVeilGiven = 1;
  struct Case {
    const char* name;
    HWND control;
  };
  HWND address = Control(WC_IPADDRESSA, 0, WS_EX_CLIENTEDGE, 20, 170, 180, 24);
  SendMessageA(address, IPM_SETADDRESS, 0, MAKEIPADDRESS(10, 20, 30, 40));
  const Case cases[] = {
      {"list box", ListBox(20, 50, 120, 100, 20)},
      {"list view", ListView(150, 50, 160, 100, 20)},
      {"tree view", Tree(320, 50, 140, 100, 3, 2)},
      {"IP-address field", address},
      {"date-time picker", Control(DATETIMEPICK_CLASSA, 0, WS_EX_CLIENTEDGE, 220, 170, 180, 24)},
  };
  // The recorder in front of each class procedure gives way to one that takes the keys.
  for (const Case& c : cases) {
    SetWindowLongPtrA(c.control, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(RecorderAnswering<TakeKeysQuietly>));
  }
  Install();
  // The messages a press of the key brings the focused window.
  const auto press = [](HWND control, WPARAM key) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
    const LPARAM down = scan << 16 | 1 << 24 | 1;  // an extended key, once
    SendMessageA(control, WM_KEYDOWN, key, down);
    SendMessageA(control, WM_KEYUP, key, down | static_cast<LPARAM>(3u << 30));
  };
  for (const Case& c : cases) {
    RedrawWindow(c.control, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const Pixels fresh = Shown(c.control, Area::kClient);
    Cover(c.control, Area::kClient);
    press(c.control, VK_DOWN);
    Pump();
    EXPECT_TRUE(Same(Shown(c.control, Area::kClient), fresh)) << c.name;
    EXPECT_EQ(Entry(c.control).keyScroll, 0) << c.name;
  }
}

TEST_F(ListSkinTest, AVeiledListScrolledByBarOrWheelLeavesNoStalePixels) {
  skin::ControlVeilGiven = 1;
  HWND list = ListBox(40, 60, 150, 150, 40);
  HWND view = ListView(220, 60, 200, 150, 60);
  Install();
  for (HWND control : {list, view}) {
    UpdateWindow(control);
    const auto check = [&](UINT message, WPARAM wParam) {
      SendMessageA(control, message, wParam, 0);
      Pump();
      const Pixels scrolled = Shown(control, Area::kClient);
      InvalidateRect(control, nullptr, TRUE);
      UpdateWindow(control);
      EXPECT_TRUE(Same(scrolled, Shown(control, Area::kClient))) << message;
    };
    check(WM_VSCROLL, SB_LINEDOWN);
    check(WM_VSCROLL, SB_PAGEDOWN);
    check(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
  }
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 2) << "the list did not scroll";
  EXPECT_GT(SendMessageA(view, LVM_GETTOPINDEX, 0, 0), 2) << "the view did not scroll";
}

TEST_F(ListSkinTest, ExpandingAVeiledTreeItemLeavesNoStalePixels) {
  skin::ControlVeilGiven = 1;
  HWND tree = Tree(40, 60, 200, 260, 4, 5);
  Install();
  const auto first = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
  UpdateWindow(tree);
  Pump();
  const auto check = [&](WPARAM key) {
    SendMessageA(tree, WM_KEYDOWN, key, 0);
    SendMessageA(tree, WM_KEYUP, key, 0);
    Pump();
    const Pixels changed = Shown(tree, Area::kClient);
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    EXPECT_TRUE(Same(changed, Shown(tree, Area::kClient))) << key;
  };
  check(VK_ADD);
  TVITEMA item{};
  item.mask = TVIF_STATE;
  item.hItem = first;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_TRUE(item.state & TVIS_EXPANDED) << "the item did not expand";
  check(VK_SUBTRACT);
  check(VK_ADD);
}

// ---- GDI objects ----

TEST_F(ListSkinTest, AThousandRepaintsLeaveNoGdiObjectsBehind) {
  skin::ControlVeilGiven = 1;
  // Small controls: the figure that counts is the number of paints.
  HWND list = ListBox(40, 60, 80, 80, 20);
  HWND tree = Tree(140, 60, 80, 80, 3, 3);
  HWND view = ListView(240, 60, 80, 80, 20);
  Install();
  const HWND controls[] = {list, tree, view};
  // One repaint of a control's frame, background and items, and now and then its hover and focus
  // outlines and a keyboard scroll.
  const auto repaint = [](HWND control, bool outlines) {
    if (outlines) {
      SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
      SendMessageA(control, WM_MOUSELEAVE, 0, 0);
      SetFocus(control);
      SendMessageA(control, WM_KEYDOWN, VK_DOWN, 0);
      SendMessageA(control, WM_KEYUP, VK_DOWN, 0);
    }
    RedrawWindow(control, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  };
  for (HWND control : controls) repaint(control, true);
  Pump();
  const int before = LiveGdiObjects();
  for (int i = 0; i < 1000; ++i) repaint(controls[i % 3], i % 25 == 0);
  Pump();
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
