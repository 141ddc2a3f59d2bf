// Owner lookups and window rectangles over real window trees; class and style questions; clipping
// out and invalidating child windows.
#include "skin/paint/window_geometry.h"
#include "skin/core/property_names.h"

#include <string>

#include "skin/paint/owner_lookup.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/gdi_objects.h"

namespace {

using namespace paint_test;

::testing::AssertionResult SameRect(const RECT& got, const RECT& want) {
  if (EqualRect(&got, &want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.left << "," << got.top << "," << got.right
                                       << "," << got.bottom << "), expected (" << want.left << ","
                                       << want.top << "," << want.right << "," << want.bottom << ")";
}

// A window class whose non-client area is exactly 2 pixels on each side, plus 17 pixels for each
// scroll bar its style asks for: client areas of known size on any system.
LRESULT CALLBACK InsetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Whether wParam is TRUE or FALSE, lParam points at a structure whose first member is the
  // proposed window rectangle, so shrinking it as a RECT sets the client area in both cases.
  // Returning 0 keeps the client area at that rectangle's top-left. Example: a 100 x 50 window
  // with WS_VSCROLL gets a client area of (2,2)-(81,48), since 100 - 2 - 17 = 81.
  if (message == WM_NCCALCSIZE) {
    RECT& rect = *reinterpret_cast<RECT*>(lParam);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    InflateRect(&rect, -2, -2);
    if (style & WS_VSCROLL) rect.right -= 17;
    if (style & WS_HSCROLL) rect.bottom -= 17;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
const char* InsetClass() {
  // The static lambda registers the class once per program, and later calls reuse the result. A
  // failed registration returns nullptr instead of the name, so Window's EXPECT_NE reports it.
  static const ATOM atom = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = InsetProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuizmoorInsetWindow";
    return RegisterClassA(&wc);
  }();
  return atom ? "QuizmoorInsetWindow" : nullptr;
}

// A popup top-level window (window and client rectangles coincide) holding a panel that holds a
// button; the top-level window is registered and the panel is its panel 1.
class TreeTest : public WindowTest {
 protected:
  // Layout: top_ sits at screen (100,80), panel_ at (10,20) in top_, and button_ at (5,6) in
  // panel_. The button therefore sits at (15,26) in top_.
  void SetUp() override {
    WindowTest::SetUp();
    top_ = Window("STATIC", WS_POPUP, 100, 80, 300, 200);
    panel_ = Child(top_, 10, 20, 200, 150, "STATIC");
    button_ = Child(panel_, 5, 6, 30, 15);
    // Register must come first, because AddPanel indexes WindowRegistry[record_]. AddPanel then
    // fills the record's blank first entry, so panel_ becomes panel 1.
    record_ = Register(top_);
    AddPanel(record_, panel_);
  }
  HWND top_ = nullptr, panel_ = nullptr, button_ = nullptr;
  int record_ = 0;
};

TEST_F(TreeTest, FindTopLevelIndexSkipsTheWindowItselfAndEndsWithTheChain) {
  HWND stranger = Window("STATIC", WS_POPUP, 0, 0, 50, 50);
  HWND strangerChild = Child(stranger, 0, 0, 10, 10);
  HWND second = Window("STATIC", WS_POPUP, 0, 0, 50, 50);
  HWND secondChild = Child(second, 0, 0, 10, 10);
  const int secondRecord = Register(second);
  struct Case {
    const char* name;
    HWND window;
    int index;
  };
  // A registered window maps to 0, not to its own record, and a window under an unregistered root
  // maps to 0. A child or grandchild maps to the record that its chain reaches.
  for (const Case& c : {Case{"unregistered window", stranger, 0},
                        Case{"child of an unregistered window", strangerChild, 0},
                        Case{"registered window itself", top_, 0},
                        Case{"child", panel_, record_},
                        Case{"grandchild", button_, record_},
                        Case{"child of the second record", secondChild, secondRecord}}) {
    EXPECT_EQ(skin::FindTopLevelIndex(c.window), c.index) << c.name;
  }
}

TEST_F(TreeTest, RectanglesRelativeToTheTopLevelRootParentAndReference) {
  // The button is 30 x 15 at (15,26) in top_, which gives right 45 and bottom 41. Because top_ is
  // a popup with no frame, its window and client rectangles coincide.
  EXPECT_TRUE(SameRect(skin::OffsetInTopLevel(button_), {15, 26, 45, 41}));
  EXPECT_TRUE(SameRect(skin::OffsetInTopLevel(top_), {0, 0, 0, 0}));
  EXPECT_TRUE(SameRect(skin::RectRelativeToRoot(button_), {15, 26, 45, 41}));
  EXPECT_TRUE(SameRect(skin::RectRelativeTo(panel_, button_), {5, 6, 35, 21}));
  EXPECT_TRUE(SameRect(skin::ChildRectInParentClient(button_), {5, 6, 35, 21}));
  EXPECT_TRUE(SameRect(skin::ChildRectInParentClient(top_), {0, 0, 0, 0}))
      << "a registered window has no rectangle in a parent";
}

// The frame is a popup at (0,0), form sits at (50,40) in it, and the button at (7,9) in form.
// Measured from the registered form the button is at (7,9); measured from the unregistered frame
// it is at 57 = 50 + 7 and 49 = 40 + 9.
TEST_F(TreeTest, OffsetInTopLevelIsRelativeToTheRegisteredWindowNotTheRoot) {
  // The registered window is itself a child of an unregistered frame.
  HWND frame = Window("STATIC", WS_POPUP, 0, 0, 400, 300);
  HWND form = Child(frame, 50, 40, 300, 200, "STATIC");
  HWND button = Child(form, 7, 9, 20, 10);
  Register(form);
  EXPECT_TRUE(SameRect(skin::OffsetInTopLevel(button), {7, 9, 27, 19}));
  EXPECT_TRUE(SameRect(skin::RectRelativeToRoot(button), {57, 49, 77, 59}));
}

// A skinned window may keep the system's caption and borders around its client area, which is
// all its back buffer covers: offsets into that buffer start at the client area.
TEST_F(TreeTest, OffsetsIntoTheBackBufferLeaveOutTheSystemFrame) {
  // Both offsets are 12 + 7 = 19 and 14 + 9 = 23 from form's client origin. The caption and
  // borders of WS_OVERLAPPEDWINDOW add nothing, even though they push the client area inside the
  // window rectangle.
  HWND form = Window("STATIC", WS_OVERLAPPEDWINDOW, 30, 30, 300, 200);
  HWND panel = Child(form, 12, 14, 100, 80, "STATIC");
  HWND button = Child(panel, 7, 9, 20, 10);
  Register(form);
  EXPECT_TRUE(SameRect(skin::OffsetInTopLevel(button), {19, 23, 39, 33}));
  EXPECT_TRUE(SameRect(skin::RectRelativeToRoot(button), {19, 23, 39, 33}));
}

// The child is placed at (10,20) in the parent's client area and is 30 x 40, so it expects
// (10,20)-(40,60) whatever size the parent's frame is.
TEST_F(WindowTest, ChildRectInParentClientLeavesOutTheParentsBorders) {
  HWND parent = Window("STATIC", WS_OVERLAPPEDWINDOW, 30, 30, 300, 200);
  HWND child = Child(parent, 10, 20, 30, 40);
  EXPECT_TRUE(SameRect(skin::ChildRectInParentClient(child), {10, 20, 40, 60}));
}

TEST_F(TreeTest, LocateOwnerReportsWhatTheWalkMeetsFirst) {
  // The container is marked only by the "Wxk_Zpf" property. The marked panel points back at the
  // container through Mb_zpf, and AddPanel makes it panel 2 because panel 1 is panel_.
  HWND container = Child(top_, 0, 0, 100, 100, "STATIC");
  SetPropA(container, "Wxk_Zpf", skin::PropertyValue(1));
  HWND inContainer = Child(container, 0, 0, 10, 10);
  HWND marked = Child(container, 20, 20, 50, 50, "STATIC");
  AddPanel(record_, marked);
  SetPropA(marked, skin::property::Mb_zpf, container);
  HWND inMarked = Child(marked, 0, 0, 10, 10);
  struct Case {
    const char* name;
    HWND window;
    bool containers;
    bool result;
    skin::OwnerLocation found;
  };
  for (const Case& c : {
           Case{"registered window", top_, true, true, {record_, 0, nullptr}},
           Case{"panel on the window", panel_, true, true, {record_, 0, nullptr}},
           Case{"control in a panel", button_, true, false, {record_, 1, nullptr}},
           Case{"container itself", container, true, false, {0, 0, container}},
           Case{"control in a container", inContainer, true, false, {0, 0, container}},
           Case{"containers disabled", inContainer, false, true, {record_, 0, nullptr}},
           Case{"control in a panel marked Mb_zpf", inMarked, true, false, {0, 0, container}},
           Case{"... with containers disabled", inMarked, false, false, {record_, 2, nullptr}},
       }) {
    SCOPED_TRACE(c.name);
    // The seed values 7, 7 and top_ differ from every expected value, so each field in the table
    // must have been written by LocateOwner itself.
    skin::OwnerLocation found{7, 7, top_};
    EXPECT_EQ(skin::LocateOwner(c.window, found, c.containers), c.result);
    EXPECT_EQ(found.recordIndex, c.found.recordIndex);
    EXPECT_EQ(found.panel, c.found.panel);
    EXPECT_EQ(found.container, c.found.container);
  }
  // A window under an unregistered root returns false, and the default-constructed location ends
  // with index 0 and no container.
  HWND stranger = Window("STATIC", WS_POPUP, 0, 0, 50, 50);
  skin::OwnerLocation none;
  EXPECT_FALSE(skin::LocateOwner(Child(stranger, 0, 0, 5, 5), none, true));
  EXPECT_EQ(none.recordIndex, 0);
  EXPECT_EQ(none.container, nullptr);
}

TEST_F(TreeTest, VeiledAncestorIsTheNearestBackgroundPaintingPanelBelowTheStop) {
  // The keeper becomes panel 2 with paintsBackground false. The button inside it is in no panel
  // list, so FindChildEntryIndex gives 0 for the button.
  HWND keeper = Child(panel_, 0, 0, 100, 100, "STATIC");  // a panel that keeps its own painting
  HWND button = Child(keeper, 0, 0, 10, 10);
  AddPanel(record_, keeper, 0, 255, false, /*paintsBackground=*/false);
  EXPECT_EQ(skin::FindChildEntryIndex(record_, keeper), 2);
  EXPECT_EQ(skin::FindChildEntryIndex(record_, button), 0);
  // Walking up from the button, the keeper is passed over because it paints no background, and
  // panel_ is entry 1. When panel_ is the stop window the walk ends before reaching it and gives
  // 0. The registered window itself has no ancestor entry.
  EXPECT_EQ(skin::FindVeiledAncestorEntry(record_, button, top_), 1) << "skips the keeper";
  EXPECT_EQ(skin::FindVeiledAncestorEntry(record_, button, panel_), 0) << "stops at the stop window";
  EXPECT_EQ(skin::FindVeiledAncestorEntry(record_, button, nullptr), 1);
  EXPECT_EQ(skin::FindVeiledAncestorEntry(record_, top_, nullptr), 0);
}

TEST_F(WindowTest, ClientRectInWindowTakesBordersAsEqualAndScrollBarsAs17) {
  struct Case {
    DWORD style;
    RECT want;
  };
  // InsetClass leaves 2 pixels on each side, so a 100 x 50 window yields (2,2)-(98,48). A vertical
  // bar takes right to 98 - 17 = 81, and a horizontal bar takes bottom to 48 - 17 = 31.
  for (const Case& c : {Case{0, {2, 2, 98, 48}}, Case{WS_VSCROLL, {2, 2, 81, 48}},
                        Case{WS_HSCROLL, {2, 2, 98, 31}}, Case{WS_VSCROLL | WS_HSCROLL, {2, 2, 81, 31}}}) {
    HWND window = Window(InsetClass(), WS_POPUP | c.style, 0, 0, 100, 50);
    EXPECT_TRUE(SameRect(skin::ClientRectInWindow(window), c.want)) << "style " << std::hex << c.style;
  }
  // A system EDIT with WS_EX_CLIENTEDGE is expected to report the same 2-pixel inset on each side.
  HWND edit = Window("EDIT", WS_POPUP, 0, 0, 100, 50, nullptr, WS_EX_CLIENTEDGE);
  EXPECT_TRUE(SameRect(skin::ClientRectInWindow(edit), {2, 2, 98, 48})) << "an edit with a client edge";
}

TEST_F(WindowTest, ClassAndStyleQuestions) {
  HWND top = Window("STATIC", WS_POPUP, 0, 0, 200, 200);
  struct Case {
    const char* className;
    DWORD style;
    const char* name;
    bool ownerDrawListBox;
    bool autoRadio;
  };
  // Auto-radio is judged on the button's type value alone. BS_PUSHLIKE lies outside the type bits
  // and keeps the answer true, while BS_RADIOBUTTON and BS_OWNERDRAW do not count. The class names
  // are expected in the case the system registers them with.
  for (const Case& c : {
           Case{"LISTBOX", LBS_OWNERDRAWFIXED, "ListBox", true, false},
           Case{"LISTBOX", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, "ListBox", true, false},
           Case{"LISTBOX", LBS_NOTIFY, "ListBox", false, false},
           Case{"BUTTON", BS_AUTORADIOBUTTON, "Button", false, true},
           Case{"BUTTON", BS_AUTORADIOBUTTON | BS_PUSHLIKE, "Button", false, true},
           Case{"BUTTON", BS_RADIOBUTTON, "Button", false, false},
           Case{"BUTTON", BS_AUTOCHECKBOX, "Button", false, false},
           Case{"BUTTON", BS_OWNERDRAW, "Button", false, false},  // 0xB: bit 0x2 set
           Case{"BUTTON", BS_GROUPBOX, "Button", false, false},
           Case{"STATIC", SS_OWNERDRAW, "Static", false, false},
       }) {
    HWND window = Child(top, 0, 0, 50, 50, c.className, c.style);
    SCOPED_TRACE(testing::Message() << c.className << " style " << std::hex << c.style);
    EXPECT_EQ(skin::WindowClassName(window), c.name);
    EXPECT_EQ(skin::IsOwnerDrawListBox(window), c.ownerDrawListBox);
    EXPECT_EQ(skin::IsAutoRadioButton(window), c.autoRadio);
  }
  // A class registered by the program is reported under its own registered name.
  EXPECT_EQ(skin::WindowClassName(Window(InsetClass(), WS_POPUP, 0, 0, 10, 10)), "QuizmoorInsetWindow");
}

TEST_F(WindowTest, ExcludeChildWindowsClipsOutVisibleOpaqueChildrenOnly) {
  // ExcludeChildWindows is expected to return the DC it was given, with clipping applied to it.
  // PtVisible returning FALSE marks a point as clipped out.
  HWND parent = Window("STATIC", WS_POPUP, 0, 0, 200, 100);
  Child(parent, 10, 10, 30, 30);                                  // visible
  Child(parent, 60, 10, 30, 30, "BUTTON", 0);                     // hidden
  Window("BUTTON", WS_CHILD | WS_VISIBLE, 110, 10, 30, 30, parent, WS_EX_TRANSPARENT);
  HWND panel = Child(parent, 150, 10, 40, 80, "STATIC");
  // The grandchild is at (0,50) in the panel, which is (150,60) in the parent. The probe at (5,55)
  // catches a rectangle that was wrongly taken in the parent's coordinates.
  Child(panel, 0, 50, 10, 10);  // a grandchild: the panel's business, not the parent's
  Picture surface(200, 100, FramePattern);
  EXPECT_EQ(skin::ExcludeChildWindows(parent, surface.Dc()), surface.Dc());
  struct Case {
    const char* name;
    POINT point;
    bool clipped;
  };
  for (const Case& c : {Case{"visible child", {20, 20}, true}, Case{"hidden child", {70, 20}, false},
                        Case{"transparent child", {120, 20}, false}, Case{"panel", {170, 20}, true},
                        Case{"grandchild's rectangle taken in the parent's coordinates", {5, 55}, false},
                        Case{"outside every child", {5, 90}, false}}) {
    EXPECT_EQ(PtVisible(surface.Dc(), c.point.x, c.point.y) == FALSE, c.clipped) << c.name;
  }
}

// Wine's GDI handle table is finite: a window DC taken and never released would exhaust it long
// before the last round, and the live count shows even one left behind.
TEST_F(WindowTest, ScopedExcludeChildWindowsReleasesTheDcItTakes) {
  HWND parent = Window("STATIC", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
  Child(parent, 10, 10, 30, 30);
  { skin::ScopedExcludeChildWindows warmUp(parent); }
  const int objects = test_support::LiveGdiObjects();
  for (int round = 0; round < 70000; ++round) {
    skin::ScopedExcludeChildWindows dc(parent);
    ASSERT_NE(dc.Dc(), nullptr) << "round " << round;
  }
  EXPECT_EQ(test_support::LiveGdiObjects(), objects);
}

TEST_F(WindowTest, InvalidateVisibleChildrenGivesEveryVisibleChildAnUpdateRegion) {
  HWND parent = Window("STATIC", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
  HWND first = Child(parent, 10, 10, 30, 30, "STATIC");
  HWND second = Child(parent, 60, 10, 30, 30, "STATIC");
  // UpdateWindow paints the parent, and ValidateRect then clears each child's update region. This
  // leaves both children clean before the call under test.
  UpdateWindow(parent);
  ValidateRect(first, nullptr);
  ValidateRect(second, nullptr);
  ASSERT_FALSE(GetUpdateRect(first, nullptr, FALSE));
  skin::InvalidateVisibleChildren(parent);
  EXPECT_TRUE(GetUpdateRect(first, nullptr, FALSE));
  EXPECT_TRUE(GetUpdateRect(second, nullptr, FALSE));
}

}  // namespace
