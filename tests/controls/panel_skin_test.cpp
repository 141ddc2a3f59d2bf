// Container panels: which windows SkinPanel takes and what it registers (once only, never a control
// another skin holds), which windows are group boxes, the veils a panel and a group box show, the
// group-box caption's place and the frame lines it covers, PanelProc's rows (moves, sizes, erasing,
// a paint that cannot be composed, the controls' colour and owner-draw messages),
// SetPanelVeilAlpha, SetControlTextColour, and the GDI objects left after many repaints.
#include "skin/controls/panel_skin.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "runtime/gdi_ballast.h"
#include "runtime/scoped_gdi.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/control_common.h"
#include "skin/controls/edit_combo_skin.h"
#include "skin/controls/header_skin.h"
#include "skin/controls/list_skin.h"
#include "skin/core/property_names.h"
#include "skin/engine/skin_engine.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/owner_lookup.h"
#include "skin/paint/window_geometry.h"
#include "tests/controls/control_fixture.h"

namespace {

using control_test::Area;
using control_test::kProbe;
using control_test::kProbeAnswer;
using control_test::TimesReached;
using paint_test::Blend;
using paint_test::Near;
using paint_test::Pixels;
using paint_test::Rgb;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Grey, with all three channels equal, so a pixel can be told apart from the coloured veils and
// the red caption text that are drawn over it.
constexpr Rgb kBack = 0x808080;   // the skinned window's back buffer, one colour
// Green sits in the middle byte, so the value is the same in COLORREF order (0x00BBGGRR) and in
// Rgb order, and it can be passed straight to Blend.
constexpr COLORREF kGreen = 0x00FF00;
// As a COLORREF this is 0x0000FF; read as an Rgb it would be blue, so it is compared only through
// Neutral.
constexpr COLORREF kRedText = RGB(255, 0, 0);

// True for greys, such as the back buffer and the frame lines; the red caption text is the only
// thing here that fails it.
bool Neutral(Rgb pixel) {
  return control_test::Red(pixel) == control_test::Green(pixel) &&
         control_test::Green(pixel) == control_test::Blue(pixel);
}

// Children of the shared popup over a one-colour back buffer, and the engine whose operations make
// them panels.
class PanelTest : public control_test::PopupTest<Area::kClient> {
 protected:
  // A 320 by 240 client over a one-colour back buffer; the list-view classes are registered
  // because one test makes a report list with a header.
  PanelTest()
      : PopupTest({.width = 320, .height = 240,
                   .back = control_test::OneColour(kBack),
                   .commonControls = ICC_LISTVIEW_CLASSES}) {}

  void SetUp() override {
    PopupTest::SetUp();
    // ControlVeilGiven is process-wide, so each test starts with the control veil off; only the
    // colour-message test turns it on.
    skin::ControlVeilGiven = 0;
  }

  // A visible child of `parent` (default: the shared popup) with the recorder in front of its
  // class procedure.
  HWND Make(const char* className, DWORD style, int x, int y, int width, int height,
            HWND parent = nullptr, const char* text = "") {
    // With no parent given, the window goes on the shared popup top_, so it has a skinned
    // ancestor.
    HWND window = Child(parent ? parent : top_, x, y, width, height, className, WS_VISIBLE | style);
    SetWindowTextA(window, text);
    // Every control gets the same Tahoma font, which the caption test reads back through
    // ReadControlFont to measure the caption.
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    // The recorder is put in before SkinPanel subclasses the window, so PanelProc ends up in front
    // of it, and TimesReached counts only the messages PanelProc passes on.
    control_test::PutRecorderInFront(window);
    return window;
  }
  HWND GroupBox(int x, int y, int width, int height, HWND parent = nullptr, DWORD align = 0,
                const char* caption = "") {
    return Make("BUTTON", BS_GROUPBOX | align, x, y, width, height, parent, caption);
  }
  HWND Static(int x, int y, int width, int height, HWND parent = nullptr) {
    return Make("STATIC", 0, x, y, width, height, parent);
  }

  // The defaults are no veil colour, fully opaque, and a panel whose background the skin paints.
  void SkinPanel(HWND window, COLORREF veilColour = 0, int veilAlpha = 255,
                 bool paintsBackground = true) {
    // The options are named in the engine's struct, so the order of the helper's arguments does
    // not matter.
    engine_.SkinPanel(
        window,
        {.paintsBackground = paintsBackground, .veilColour = veilColour, .veilAlpha = veilAlpha});
  }

  // FindChildEntryIndex returns the panel's position in panelList, which counts from 1: the first
  // panel registered is entry 1.
  int PanelPosition(HWND window) { return skin::FindChildEntryIndex(record_, window); }
  skin::PanelEntry& Panel(HWND window) { return Record().panelList[PanelPosition(window)]; }

  // The panel as PaintPanel draws it on its own DC, then covered again.
  Pixels Painted(HWND panel) {
    // The panel is covered first, so what Shown reads afterwards comes from this PaintPanel call
    // alone.
    Cover(panel);
    skin::PaintPanel(record_, PanelPosition(panel), nullptr);
    return Shown(panel);
  }

  // Some part of the window waits to be painted.
  static bool Invalidated(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

  // A negative height asks CreateFontA for a character height of 13 logical units rather than a
  // cell height.
  runtime::OwnedFont font_{CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                       0, 0, 0, 0, "Tahoma")};
  skin::SkinEngine engine_;
};

// ---- registering ----

TEST_F(PanelTest, SkinPanelRegistersThePanelAndSkinsItsChildrenOnce) {
  // The container lies on the popup, and the panel under test lies inside it.
  HWND container = Static(0, 30, 300, 200);
  // The container gets a property here; the panel's Mb_zpf property is later expected to hold this
  // container's handle.
  SetPropA(container, "Wxk_Zpf", skin::PropertyValue(1));
  HWND panel = Static(10, 10, 200, 150, container);
  HWND button = Make("BUTTON", BS_PUSHBUTTON, 10, 10, 60, 24, panel, "go");
  HWND edit = Make("EDIT", 0, 10, 50, 80, 20, panel);
  // The class procedure before skinning, to check that the panel entry and PreviousProc keep it.
  const WNDPROC before = control_test::WindowProc(panel);

  // An alpha of 0x1234 checks the truncation: only the low byte, 0x34 (52), is kept.
  SkinPanel(panel, kGreen, 0x1234, true);

  // Count stays 1 while entry 1 is read, so the list starts with one blank entry that the first
  // panel fills.
  ASSERT_EQ(Record().panelList.Count(), 1) << "the blank entry is filled first";
  const skin::PanelEntry& entry = Record().panelList[1];
  EXPECT_EQ(entry.window, panel);
  EXPECT_EQ(entry.veilColour, kGreen);
  EXPECT_EQ(entry.veilAlpha, 0x34) << "the low byte of the alpha";
  EXPECT_EQ(entry.paintsBackground, 1);
  EXPECT_EQ(entry.needsRepaint, 1);
  EXPECT_EQ(entry.groupBox, 0);
  EXPECT_EQ(entry.previousProc, before);
  EXPECT_EQ(control_test::WindowProc(panel), skin::PanelProc);
  EXPECT_EQ(skin::PreviousProc(panel), before);
  // Hw_lbID holds the panel's position in panelList, here 1.
  EXPECT_EQ(skin::PropertyInt(panel, skin::property::Hw_lbID), 1);
  EXPECT_EQ(skin::PropertyInt(panel, skin::property::Hw_FuID), record_);
  EXPECT_EQ(GetPropA(panel, skin::property::Mb_zpf), container);
  EXPECT_EQ(skin::PropertyInt(button, skin::property::Hw_FuID), record_)
      << "the children are skinned";
  EXPECT_EQ(skin::FindButtonEntry(record_, button), 1);
  EXPECT_EQ(Record().editList[1].window, edit);

  // A second call, with other values, changes nothing.
  SkinPanel(panel, 0, 10, false);
  EXPECT_EQ(Record().panelList.Count(), 1);
  EXPECT_EQ(Record().panelList[1].veilColour, kGreen);
  EXPECT_EQ(Record().panelList[1].paintsBackground, 1);
  EXPECT_EQ(skin::PreviousProc(panel), before);
  EXPECT_EQ(Record().buttonList.Count(), 1);
  EXPECT_EQ(Record().editList.Count(), 1);

  // A second panel appends; a group box reads its caption font.
  HWND box = GroupBox(220, 10, 80, 100);
  SkinPanel(box);
  ASSERT_EQ(Record().panelList.Count(), 2);
  EXPECT_EQ(skin::PropertyInt(box, skin::property::Hw_lbID), 2);
  EXPECT_EQ(Record().panelList[2].groupBox, 1);
  EXPECT_EQ(Record().panelList[2].veilAlpha, 255) << "the default alpha";
  const skin::ControlFont font = skin::ReadControlFont(box);
  ASSERT_FALSE(font.family.empty());
  EXPECT_EQ(Record().panelList[2].fontFamily, font.family);
  EXPECT_EQ(Record().panelList[2].fontSize, font.size);
  EXPECT_EQ(Record().panelList[2].fontStyle, font.style);
  // The box's parent here is the popup, which carries no such property, so nothing is stored.
  EXPECT_EQ(GetPropA(box, skin::property::Mb_zpf), nullptr);
}

TEST_F(PanelTest, ControlsHeldByAnotherSkinAndWindowsWithoutASkinnedAncestorAreLeftAlone) {
  // The combo and the list are skinned by their own installers first, so SkinPanel meets controls
  // that another skin already holds.
  HWND combo = Make("COMBOBOX", CBS_DROPDOWN, 10, 10, 120, 100);
  HWND list = Make("SysListView32", LVS_REPORT, 10, 60, 200, 100);
  // One column 80 wide gives the report list a header window for SkinHeaders to take.
  LVCOLUMNA column{LVCF_WIDTH | LVCF_TEXT, 0, 80, const_cast<char*>("A")};
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  skin::SkinEditsAndCombos(record_, top_);
  skin::SkinListControls(record_, top_);
  skin::SkinHeaders(record_, list);
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  ASSERT_TRUE(skin::IsSkinnedControl(combo));
  ASSERT_TRUE(skin::IsSkinnedControl(list));

  struct Held {
    HWND window;
    int position;
    WNDPROC procedure, previous;
  };
  std::vector<Held> held;
  // The combo's inner edit may not exist; a null entry is skipped, and each window that does exist
  // keeps its position, procedure and previous procedure as a snapshot.
  for (HWND window : {combo, list, header, FindWindowExA(combo, nullptr, "Edit", nullptr)}) {
    if (!window) continue;
    held.push_back({window, skin::PropertyInt(window, skin::property::Hw_lbID),
                    control_test::WindowProc(window), skin::PreviousProc(window)});
  }
  const int edits = Record().editList.Count(), headers = Record().headerList.Count();

  // Both calls ask for a translucent green veil, so a refusal shows as nothing changing at all.
  SkinPanel(combo, kGreen, 80);
  SkinPanel(list, kGreen, 80);

  // Only the blank entry is there, with no window in it.
  EXPECT_EQ(Record().panelList.Count(), 1);
  EXPECT_EQ(Record().panelList[1].window, nullptr) << "nothing registered";
  for (const Held& h : held) {
    EXPECT_EQ(skin::PropertyInt(h.window, skin::property::Hw_lbID), h.position);
    EXPECT_EQ(control_test::WindowProc(h.window), h.procedure);
    EXPECT_EQ(skin::PreviousProc(h.window), h.previous);
  }
  // The counts match the snapshot, so SkinPanel did not run the edit or header installers again on
  // the children.
  EXPECT_EQ(Record().editList.Count(), edits) << "the installers did not run again";
  EXPECT_EQ(Record().headerList.Count(), headers);

  // A container under a window that is not skinned: no record to join.
  HWND loose = Window("STATIC", WS_POPUP, 0, 0, 100, 100);
  HWND inside = Child(loose, 0, 0, 50, 50, "STATIC");
  // Made with Child directly rather than Make, so it has no recorder; only its skinned state is
  // checked.
  HWND looseButton = Child(inside, 0, 0, 40, 20, "BUTTON", WS_VISIBLE);
  SkinPanel(inside, kGreen, 80);
  EXPECT_FALSE(skin::IsSkinnedControl(inside));
  EXPECT_FALSE(skin::IsSkinnedControl(looseButton));
  EXPECT_EQ(GetPropA(inside, skin::property::Hw_lbID), nullptr);
}

// A group box is a button of the group-box type (7) alone, whatever alignment or other bits come
// with it: every other button type, including the one made of all four type bits, and another class
// with the same number in its style, is none.
TEST_F(PanelTest, OnlyAButtonOfTheGroupBoxTypeIsAGroupBox) {
  struct Case {
    const char* what;
    const char* className;
    DWORD style;
    bool groupBox;
  };
  const Case cases[] = {
      {"push button", "BUTTON", BS_PUSHBUTTON, false},
      {"default push button", "BUTTON", BS_DEFPUSHBUTTON, false},
      {"check box", "BUTTON", BS_CHECKBOX, false},
      {"automatic check box", "BUTTON", BS_AUTOCHECKBOX, false},
      {"radio button", "BUTTON", BS_RADIOBUTTON, false},
      {"three-state box", "BUTTON", BS_3STATE, false},
      {"automatic three-state box", "BUTTON", BS_AUTO3STATE, false},
      {"group box", "BUTTON", BS_GROUPBOX, true},
      {"user button", "BUTTON", BS_USERBUTTON, false},
      {"automatic radio button", "BUTTON", BS_AUTORADIOBUTTON, false},
      {"push box", "BUTTON", BS_PUSHBOX, false},
      {"owner-drawn button", "BUTTON", BS_OWNERDRAW, false},
      {"default command link, all type bits", "BUTTON", BS_DEFCOMMANDLINK, false},
      {"group box captioned left", "BUTTON", BS_GROUPBOX | BS_LEFT, true},
      {"flat centred group box", "BUTTON", BS_GROUPBOX | BS_FLAT | BS_CENTER, true},
      {"static of the same number", "STATIC", SS_BLACKFRAME, false},
  };
  for (const Case& c : cases) {
    // Some types are changed at creation (a user button is made a push button): the style is set
    // afterwards.
    HWND window = Make(c.className, 0, 10, 10, 80, 40);
    SetWindowLongPtrA(window, GWL_STYLE, WS_CHILD | WS_VISIBLE | c.style);
    // The low byte of the style must read back as the case set it, so IsGroupBox sees exactly the
    // type bits under test.
    ASSERT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & 0xFF, static_cast<LONG_PTR>(c.style & 0xFF))
        << c.what;
    EXPECT_EQ(skin::IsGroupBox(window), c.groupBox) << c.what;
    // Each case's window is destroyed before the next, so windows made at the same place do not
    // pile up.
    DestroyWindow(window);
  }
}

// ---- veils ----

TEST_F(PanelTest, AGroupBoxOnTheWindowIsVeiledBelowItsCaptionLine) {
  HWND box = GroupBox(20, 20, 120, 80);
  SkinPanel(box, kGreen, 80);
  const Pixels shown = Painted(box);
  // The expected colour is the green veil at alpha 80 blended over the grey back buffer.
  const Rgb veiled = Blend(kBack, 0x00FF00, 80);
  // Rows 0 to 4 at the box's middle are above the caption line of a box on the popup, so the back
  // buffer shows through unveiled.
  for (int y : {0, 2, 4}) EXPECT_EQ(shown.At(60, y), kBack) << "row " << y;
  for (int y : {7, 20, 60, 72}) EXPECT_TRUE(Near(shown.At(60, y), veiled)) << "row " << y;
  EXPECT_TRUE(Near(shown.At(60, 40), veiled));
}

TEST_F(PanelTest, AGroupBoxNestedInAPanelIsVeiledAllOver) {
  HWND panel = Static(10, 10, 250, 200);
  HWND box = GroupBox(20, 20, 120, 80, panel);
  SkinPanel(panel);
  SkinPanel(box, kGreen, 80);
  // The enclosing panel took position 1, so the box is entry 2.
  ASSERT_EQ(PanelPosition(box), 2);
  const Pixels shown = Painted(box);
  const Rgb veiled = Blend(kBack, 0x00FF00, 80);
  // Nested in a panel, the box is veiled from row 0 down, unlike the box on the popup above.
  for (int y : {0, 2, 4, 20, 60}) EXPECT_TRUE(Near(shown.At(60, y), veiled)) << "row " << y;
}

// A control inside a panel takes the panel's veil; a panel without a veil colour has none.
TEST_F(PanelTest, ControlsInsideAPanelTakeItsVeilOrNone) {
  const struct {
    COLORREF veil;
    Rgb expected;
  } cases[] = {{0, kBack}, {0x0000FF, Blend(kBack, 0xFF0000, 100)}};
  for (const auto& c : cases) {
    HWND panel = Static(10, 10, 200, 150);
    HWND button = Make("BUTTON", BS_PUSHBUTTON, 20, 20, 60, 24, panel, "go");
    SkinPanel(panel, c.veil, 100);
    // The button holds the last button entry, so SkinPanel registered it as one of the panel's
    // children.
    ASSERT_EQ(skin::FindButtonEntry(record_, button), Record().buttonList.Count());
    const Pixels panelShown = Painted(panel);
    // The point (150, 100) lies inside the panel but clear of the button at (20, 20) to (80, 44).
    EXPECT_TRUE(Near(panelShown.At(150, 100), c.expected)) << "veil " << c.veil;
    RECT client{};
    GetClientRect(button, &client);
    // ComposedBackground builds what lies under the button; its corners (0, 0) and (59, 23) of the
    // 60 by 24 client must show the panel's veil.
    const skin::ComposedBackground under(button, client);
    ASSERT_NE(under.Get(), nullptr);
    const Pixels pixels = Pixels::Of(under.Get());
    EXPECT_TRUE(Near(pixels.At(0, 0), c.expected)) << "veil " << c.veil;
    EXPECT_TRUE(Near(pixels.At(59, 23), c.expected)) << "veil " << c.veil;
    DestroyWindow(panel);
  }
}

TEST_F(PanelTest, APanelWithABorderDrawsTwoRoundedLinesInside) {
  HWND panel = Static(10, 10, 100, 80);
  // Only the border is asked for, with no veil colour, so the panel's middle stays the back
  // buffer.
  engine_.SkinPanel(panel, {.border = true});
  const Pixels shown = Painted(panel);
  // 0x80 is kBack's channel value: the outer line is darker than the grey and the inner line
  // lighter.
  EXPECT_LT(control_test::Red(shown.At(50, 0)), 0x80) << "the dark outer line";
  EXPECT_GT(control_test::Red(shown.At(50, 1)), 0x80) << "the light inner line";
  EXPECT_EQ(shown.At(50, 40), kBack);
}

// ---- the group-box caption ----

TEST_F(PanelTest, GroupBoxCaptionIsPlacedByItsAlignmentAndCoversTheFrameLines) {
  constexpr int kWidth = 200;
  // A small box made only to read the caption font, which the loop's boxes also get through Make.
  HWND probe = GroupBox(0, 0, 10, 10);
  const skin::ControlFont font = skin::ReadControlFont(probe);
  const int textWidth = skin::MeasureTextWidth("Caption", font.family, font.size, font.style);
  ASSERT_GT(textWidth, 20);
  const struct {
    DWORD align;
    int left;
  } cases[] = {
      {0, kWidth - textWidth - 10},
      {BS_RIGHT, kWidth - textWidth - 10},
      {BS_LEFT, 10},
      {BS_CENTER, (kWidth - textWidth) / 2},
  };
  for (const auto& c : cases) {
    HWND box = GroupBox(20, 20, kWidth, 100, nullptr, c.align, "Caption");
    // Red text makes the caption the only non-neutral thing in the box, so its span can be found
    // pixel by pixel.
    engine_.SetControlTextColour(box, kRedText);
    SkinPanel(box);
    const Pixels shown = Painted(box);
    int first = kWidth, last = -1;
    // Rows 1 to font.size + 2 form the caption's band; any coloured pixel in it widens the span
    // from first to last.
    for (int y = 1; y < 1 + font.size + 3; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Rgb pixel = shown.At(x, y);
        if (!Neutral(pixel)) {
          first = std::min(first, x);
          last = std::max(last, x);
        } else if (x >= c.left && x < c.left + textWidth) {
          EXPECT_EQ(pixel, kBack) << "a frame line under the caption at " << x << "," << y
                                  << ", align " << c.align;
        }
      }
    }
    for (int y = 1 + font.size + 3; y < 40; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!Neutral(shown.At(x, y))) {
          ADD_FAILURE() << "caption text below its line at " << x << "," << y << ", align "
                        << c.align;
          // Setting y to 40 ends the outer loop too, so one misplaced caption reports a single
          // failure.
          y = 40;
          break;
        }
      }
    }
    EXPECT_GE(first, c.left) << "align " << c.align;
    // The first glyph may start up to 4 pixels inside the measured left edge, and the last may end
    // up to 5 pixels short of the measured width.
    EXPECT_LE(first, c.left + 4) << "align " << c.align;
    EXPECT_LT(last, c.left + textWidth) << "align " << c.align;
    EXPECT_GE(last, c.left + textWidth - 5) << "the last glyph is drawn, align " << c.align;
    // Beside the caption the frame line runs through row 5.
    const int beside = c.left > kWidth / 2 ? c.left - 20 : c.left + textWidth + 20;
    EXPECT_LT(control_test::Red(shown.At(beside, 5)), 0x80) << "align " << c.align;
    DestroyWindow(box);
  }
}

// ---- PanelProc ----

TEST_F(PanelTest, MovingATranslucentPanelRepaintsItAndMovingAnOpaqueOneDoesNot) {
  const struct {
    COLORREF veil;
    int alpha;
    bool paints;
    bool repaints;
  } cases[] = {
      {kGreen, 80, true, true},
      {0, 0, true, true},
      {kGreen, 255, true, false},
      {kGreen, 80, false, false},
  };
  for (const auto& c : cases) {
    HWND panel = Static(10, 10, 100, 80);
    SkinPanel(panel, c.veil, c.alpha, c.paints);
    // Pending paints are run and the panel validated, so any invalid area afterwards comes from
    // the move alone.
    control_test::Pump();
    ValidateRect(panel, nullptr);
    ASSERT_FALSE(Invalidated(panel));
    // SWP_NOREDRAW keeps Windows from invalidating anything itself, so an update region can only
    // come from PanelProc.
    SetWindowPos(panel, nullptr, 30, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    EXPECT_EQ(Invalidated(panel), c.repaints) << "alpha " << c.alpha;
    DestroyWindow(panel);
  }
}

TEST_F(PanelTest, SizingComposesAfreshAndPaintingPassesOnOnlyForPanelsThatKeepTheirOwn) {
  HWND painted = Static(10, 10, 100, 80);
  HWND own = Static(120, 10, 100, 80);
  SkinPanel(painted, kGreen, 80);
  SkinPanel(own, kGreen, 80, false);
  control_test::Pump();
  // The panel was composed when it was shown or painted, so it is no longer due; a size change
  // makes it due again.
  EXPECT_EQ(Panel(painted).needsRepaint, 0) << "showing or painting composed it";
  MoveWindow(painted, 10, 10, 110, 90, FALSE);
  EXPECT_EQ(Panel(painted).needsRepaint, 1);

  const skin::ScopedWindowDc dc(painted);
  control_test::Reached().clear();
  // For a panel whose background the skin paints, PanelProc answers the erase with 1 and does not
  // pass it on; a panel that keeps its own background passes it to its class procedure.
  EXPECT_EQ(SendMessageA(painted, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0), 1);
  EXPECT_EQ(TimesReached(painted, WM_ERASEBKGND), 0);
  SendMessageA(own, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0);
  EXPECT_EQ(TimesReached(own, WM_ERASEBKGND), 1);

  control_test::Reached().clear();
  // The paint is queued with no erase, and each window is updated on its own, so each panel's
  // WM_PAINT handling can be counted separately.
  InvalidateRect(painted, nullptr, FALSE);
  InvalidateRect(own, nullptr, FALSE);
  UpdateWindow(painted);
  UpdateWindow(own);
  EXPECT_EQ(TimesReached(painted, WM_PAINT), 0);
  EXPECT_EQ(TimesReached(own, WM_PAINT), 1);
  // The skin's paint composed the panel afresh and validated it, without the class procedure
  // seeing WM_PAINT.
  EXPECT_EQ(Panel(painted).needsRepaint, 0);
  EXPECT_FALSE(Invalidated(painted));

  // kProbe stands for any message PanelProc does not handle, which must reach the class procedure
  // and return its answer.
  EXPECT_EQ(SendMessageA(painted, kProbe, 0, 0), kProbeAnswer) << "other messages go on";
}

// A panel that cannot be composed at a paint (the process has no GDI handle left) is handed to its
// own procedure to paint, as it would be unskinned, rather than validated with nothing drawn; it
// stays due for composing and is composed at the next paint, whether it had been composed before
// or was just sized.
TEST_F(PanelTest, APanelThatCannotBeComposedIsLeftToItselfAndComposedAtTheNextPaint) {
  for (const bool sized : {false, true}) {
    SCOPED_TRACE(sized ? "just sized" : "composed before");
    HWND panel = Static(10, 10, 100, 80);
    SkinPanel(panel, kGreen, 80);
    control_test::Pump();
    // In the sized case, the resize has already marked the panel due before the failing paint.
    if (sized) MoveWindow(panel, 10, 10, 110, 90, FALSE);
    Cover(panel);
    control_test::Reached().clear();
    {
      // The ballast holds the process's GDI handles only inside this scope, so composing fails for
      // this one paint.
      const runtime::GdiBallast held;
      InvalidateRect(panel, nullptr, FALSE);
      UpdateWindow(panel);
    }
    // The panel's own procedure got this WM_PAINT once and drew the panel as it would unskinned.
    EXPECT_EQ(TimesReached(panel, WM_PAINT), 1) << "the panel's own procedure did not paint";
    EXPECT_EQ(Panel(panel).needsRepaint, 1);

    InvalidateRect(panel, nullptr, FALSE);
    UpdateWindow(panel);
    // Reached was not cleared after the failing paint, so a count still at 1 means this paint
    // never reached the class procedure.
    EXPECT_EQ(TimesReached(panel, WM_PAINT), 1) << "the next paint was not the skin's";
    EXPECT_TRUE(Near(Shown(panel).At(50, 40), Blend(kBack, 0x00FF00, 80)));
    EXPECT_EQ(Panel(panel).needsRepaint, 0);
    DestroyWindow(panel);
  }
}

// The controls inside a panel get the frame's control-colour, owner-draw and repaint handling.
TEST_F(PanelTest, ControlsInsideAPanelGetTheirColoursAndFacesFromIt) {
  HWND panel = Static(10, 10, 250, 200);
  HWND edit = Make("EDIT", 0, 10, 10, 80, 20, panel);
  HWND check = Make("BUTTON", BS_AUTOCHECKBOX, 10, 40, 80, 20, panel, "check");
  HWND push = Make("BUTTON", BS_PUSHBUTTON, 10, 70, 80, 24, panel, "push");
  SkinPanel(panel);
  // The edit's text colour is set before any colour message, so the answered message below can
  // apply it.
  engine_.SetControlTextColour(edit, RGB(1, 2, 3));
  const skin::ScopedWindowDc dc(edit);

  // Without the control veil the messages go on.
  control_test::Reached().clear();
  SendMessageA(panel, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()),
               reinterpret_cast<LPARAM>(edit));
  EXPECT_EQ(TimesReached(panel, WM_CTLCOLOREDIT), 1);
  EXPECT_EQ(GetPropA(edit, skin::property::Kj_dxjb), nullptr);

  skin::ControlVeilGiven = 1;
  const auto brush = reinterpret_cast<HGDIOBJ>(SendMessageA(
      panel, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(edit)));
  // The count stays at 1 from the first send, so this time PanelProc answered the message itself.
  EXPECT_EQ(TimesReached(panel, WM_CTLCOLOREDIT), 1) << "answered";
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  // The brush returned is the one kept on the edit as Kj_dxjb; Kj_wtjb is set beside it.
  EXPECT_EQ(GetPropA(edit, skin::property::Kj_dxjb), brush);
  EXPECT_NE(GetPropA(edit, skin::property::Kj_wtjb), nullptr);
  EXPECT_EQ(GetTextColor(dc.Get()), RGB(1, 2, 3));
  // A check box gets the stock null brush, so its background is not filled.
  EXPECT_EQ(SendMessageA(panel, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc.Get()),
                         reinterpret_cast<LPARAM>(check)),
            reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));
  // The edit's brush is released at the end of the check.
  skin::ReleaseControlBrush(edit);

  // The owner-drawn push button inside the panel gets its face when it repaints.
  Cover(push);
  InvalidateRect(push, nullptr, FALSE);
  UpdateWindow(push);
  EXPECT_FALSE(control_test::Untouched(Shown(push)));

  // An edit's change repaints it with erasing.
  ValidateRect(edit, nullptr);
  SendMessageA(panel, WM_COMMAND, MAKEWPARAM(0, EN_CHANGE), reinterpret_cast<LPARAM>(edit));
  EXPECT_TRUE(Invalidated(edit));
  EXPECT_EQ(TimesReached(panel, WM_COMMAND), 1) << "and the notification goes on";
}

// ---- SetPanelVeilAlpha and SetControlTextColour ----

TEST_F(PanelTest, SetPanelVeilAlphaActsOnlyOnARegisteredPanelWithAVeil) {
  HWND veiled = Static(10, 10, 100, 80);
  HWND plain = Static(120, 10, 100, 80);
  SkinPanel(veiled, kGreen, 80);
  SkinPanel(plain, 0, 80);
  // Skinned as a push button, this button's Hw_lbID is 1, the same number as panel 1's position,
  // yet it must not be taken for that panel.
  HWND button = Make("BUTTON", BS_PUSHBUTTON, 10, 100, 60, 24);
  skin::SkinPushButtons(record_, top_);
  ASSERT_EQ(skin::PropertyInt(button, skin::property::Hw_lbID), 1) << "names panel 1's position";
  // The stray window names the record, with a position of 99, beyond the end of panelList.
  HWND stray = Static(10, 140, 60, 24);
  SetPropA(stray, skin::property::Hw_FuID, skin::PropertyValue(record_));
  SetPropA(stray, skin::property::Hw_lbID, skin::PropertyValue(99));
  control_test::Pump();

  // Only the low byte of 0x1C8 is kept, 0xC8 (200), and the veiled panel is invalidated to show
  // it.
  engine_.SetPanelVeilAlpha(veiled, 0x1C8);
  EXPECT_EQ(Panel(veiled).veilAlpha, 0xC8);
  EXPECT_TRUE(Invalidated(veiled));

  ValidateRect(plain, nullptr);
  // A panel with no veil colour keeps its alpha of 80 and is not invalidated.
  engine_.SetPanelVeilAlpha(plain, 200);
  EXPECT_EQ(Panel(plain).veilAlpha, 80);
  EXPECT_FALSE(Invalidated(plain));

  // Neither the button, nor the stray, nor the popup, nor a null window may change either panel's
  // alpha.
  for (HWND notPanel : {button, stray, top_, static_cast<HWND>(nullptr)}) {
    engine_.SetPanelVeilAlpha(notPanel, 10);
  }
  EXPECT_EQ(Panel(veiled).veilAlpha, 0xC8);
  EXPECT_EQ(Panel(plain).veilAlpha, 80);
}

TEST_F(PanelTest, SetControlTextColourGoesToTheControlOrToTheEditOfACombo) {
  HWND edit = Make("EDIT", 0, 10, 10, 80, 20);
  HWND combo = Make("COMBOBOX", CBS_DROPDOWN, 10, 40, 120, 100);
  HWND listOnly = Make("COMBOBOX", CBS_DROPDOWNLIST, 10, 80, 120, 100);
  // A drop-down combo has an edit child, where its text colour is expected to go.
  HWND comboEdit = FindWindowExA(combo, nullptr, "Edit", nullptr);
  ASSERT_NE(comboEdit, nullptr);

  engine_.SetControlTextColour(edit, 0x0A0B0C);
  engine_.SetControlTextColour(combo, 0x010203);
  engine_.SetControlTextColour(listOnly, 0x040506);
  // A null window is passed as well; the test only expects the call to return.
  engine_.SetControlTextColour(nullptr, 0x070809);

  EXPECT_EQ(skin::ControlTextColour(edit), 0x0A0B0Cu);
  EXPECT_EQ(skin::ControlTextColour(comboEdit), 0x010203u);
  // The colour is kept on the combo's edit, not on the combo itself.
  EXPECT_EQ(GetPropA(combo, skin::property::Kj_Ztys), nullptr);
  EXPECT_EQ(GetPropA(listOnly, skin::property::Kj_Ztys), nullptr) << "a combo box without an edit";
}

// ---- resources ----

TEST_F(PanelTest, AThousandRepaintsLeaveNoGdiObjectsBehind) {
  HWND box = GroupBox(10, 10, 140, 100, nullptr, 0, "Caption");
  HWND bordered = Static(160, 10, 140, 100);
  SkinPanel(box, kGreen, 80);
  engine_.SkinPanel(bordered, {.veilColour = kGreen, .veilAlpha = 120, .border = true});
  const auto round = [&] {
    for (HWND panel : {box, bordered}) {
      skin::PaintPanel(record_, PanelPosition(panel), nullptr);
      skin::PresentPanel(record_, PanelPosition(panel));
    }
  };
  // Five warm-up rounds come first, so objects made on the first paints already exist when the
  // count is taken.
  for (int i = 0; i < 5; ++i) round();
  // The count of live GDI objects after warm-up, which the 250 rounds of two panels, each painted
  // and presented, must leave unchanged.
  const int before = test_support::LiveGdiObjects();
  for (int i = 0; i < 250; ++i) round();  // 1,000 repaints
  EXPECT_EQ(test_support::LiveGdiObjects(), before) << "GDI objects or DCs were leaked";
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes panels and group boxes, twice enlarged ----

TEST_F(PanelTest, ShotOfThePanels) {
  // The test runs only when the environment variable names a PNG file to write; otherwise it is
  // skipped.
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the panels";
  HWND left = GroupBox(5, 5, 100, 70, nullptr, BS_LEFT, "Left");
  HWND centre = GroupBox(110, 5, 100, 70, nullptr, BS_CENTER, "Centre");
  HWND right = GroupBox(215, 5, 100, 70, nullptr, 0, "Right");
  HWND bordered = Static(5, 80, 150, 100);
  // The nested group box lies inside the bordered panel and holds a check box, so the shot shows a
  // veil and a caption within a border.
  HWND nested = GroupBox(10, 10, 120, 60, bordered, BS_LEFT, "Nested");
  Make("BUTTON", BS_AUTOCHECKBOX, 10, 25, 80, 20, nested, "check");
  SkinPanel(left, kGreen, 80);
  SkinPanel(centre);
  SkinPanel(right, 0xFFFFFF, 120);
  engine_.SkinPanel(bordered, {.veilColour = 0x0000FF, .veilAlpha = 60, .border = true});
  SkinPanel(nested, kGreen, 80);
  control_test::Pump();
  // Each panel is painted straight into its window, so the saved image needs no message pump.
  for (HWND panel : {left, centre, right, bordered, nested}) {
    skin::PaintPanel(record_, PanelPosition(panel), nullptr);
  }
  // The saved 320 by 185 area of the popup covers all five panels, enlarged two times.
  control_test::SaveEnlarged(top_, 320, 185, 2, file);
}

}  // namespace
