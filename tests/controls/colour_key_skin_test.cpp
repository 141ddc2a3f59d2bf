// Colour-keyed controls on real children of a registered window: what keying records and that it
// never keys twice, windows without a skinned top-level ancestor, controls another skin has taken
// already, the messages kept from or passed to the previous procedure, both keyed paints read back
// from the screen (a month calendar painting over the composed background, a static painting on the
// screen), painting with SkinControls 0, and the GDI objects left behind by many repaints.
#include "skin/controls/colour_key_skin.h"

#include <commctrl.h>

#include "skin/controls/control_common.h"
#include "skin/controls/edit_combo_skin.h"
#include "skin/controls/list_skin.h"
#include "skin/controls/panel_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0x20A040;  // a one-colour back buffer
constexpr int kVeilAlpha = 160;

// One engine for the whole program: it shuts GDI+ down when it goes.
skin::SkinEngine& Engine() {
  static auto* const engine = new skin::SkinEngine;
  return *engine;
}

Rgb AsRgb(COLORREF colour) {
  return static_cast<Rgb>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

int CountPixels(const Pixels& shown, bool (*match)(Rgb, Rgb), Rgb want) {
  int count = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) count += match(shown.At(x, y), want);
  }
  return count;
}
bool Equal(Rgb pixel, Rgb want) { return pixel == want; }
bool Close(Rgb pixel, Rgb want) { return static_cast<bool>(Near(pixel, want)); }

// The popup's back buffer holds `pattern`; controls are read through their client DC.
class ColourKeyTest : public PopupTest<Area::kClient> {
 protected:
  explicit ColourKeyTest(Pattern back = OneColour(kBack))
      : PopupTest({.width = 480,
                   .height = 360,
                   .back = std::move(back),
                   .commonControls = ICC_DATE_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES}) {}

  void SetUp() override {
    PopupTest::SetUp();
    skin::ControlVeilAlpha = kVeilAlpha;
    skin::ControlVeilGiven = 0;
  }

  // A child of the shared popup with the recorder in front of its class procedure.
  HWND Control(const char* className, DWORD style, int x, int y, int width, int height,
               const char* text = "") {
    HWND control = Child(top_, x, y, width, height, className, WS_VISIBLE | style);
    SetWindowTextA(control, text);
    PutRecorderInFront(control);
    return control;
  }
  HWND MonthCalendar() {
    HWND calendar = Control(MONTHCAL_CLASSA, 0, 10, 10, 240, 180);
    UpdateWindow(calendar);
    return calendar;
  }
  static COLORREF MonthBackground(HWND calendar) {
    return static_cast<COLORREF>(SendMessageA(calendar, MCM_GETCOLOR, MCSC_MONTHBK, 0));
  }

  // Covers the control, then has it repaint itself whole.
  static Pixels Repainted(HWND control) {
    Cover(control);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return Shown(control);
  }

  static int Keyed(HWND control) { return skin::PropertyInt(control, skin::property::Kj_lbID); }
};

// ---- keying ----

TEST_F(ColourKeyTest, KeyingRecordsTheControlAndSubclassesItOnce) {
  HWND first = Control("STATIC", 0, 10, 10, 100, 20);
  HWND second = Control("STATIC", 0, 10, 40, 100, 20);

  Engine().SkinColourKeyedControl(first, RGB(1, 2, 3));
  Engine().SkinColourKeyedControl(second);
  // Keying again changes nothing, not even the key colour.
  Engine().SkinColourKeyedControl(first, RGB(9, 9, 9));

  const auto& list = Record().colourKeyList;
  ASSERT_EQ(list.Count(), 2);
  struct Case {
    HWND control;
    int position;
    COLORREF key;
  };
  for (const Case& c :
       {Case{first, 1, RGB(1, 2, 3)}, Case{second, 2, GetSysColor(COLOR_BTNFACE)}}) {
    EXPECT_EQ(list[c.position].window, c.control);
    EXPECT_EQ(list[c.position].keyColour, c.key);
    EXPECT_EQ(list[c.position].previousProc, Recorder);
    EXPECT_EQ(Keyed(c.control), c.position);
    EXPECT_EQ(skin::PropertyInt(c.control, skin::property::Kj_FuID), record_);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(c.control, skin::property::Kj_hProc)), Recorder);
    EXPECT_EQ(WindowProc(c.control), skin::ColourKeyProc);
    // The Hw_ properties stay another skin's.
    EXPECT_FALSE(skin::IsSkinnedControl(c.control));
    // A message reaches the class procedure once, with its answer coming back.
    Reached().clear();
    EXPECT_EQ(SendMessageA(c.control, kProbe, 0, 0), kProbeAnswer);
    EXPECT_EQ(TimesReached(c.control, kProbe), 1);
  }
}

TEST_F(ColourKeyTest, AWindowWithoutASkinnedAncestorIsLeftAlone) {
  HWND loose = Window("STATIC", WS_POPUP, 0, 0, 100, 100);
  HWND inside = Child(loose, 0, 0, 50, 20, "STATIC");
  const WNDPROC before = WindowProc(inside);

  for (HWND window : {loose, inside, static_cast<HWND>(nullptr)}) {
    Engine().SkinColourKeyedControl(window);
  }

  for (HWND window : {loose, inside}) {
    EXPECT_EQ(WindowProc(window), before);
    EXPECT_EQ(GetPropA(window, skin::property::Kj_hProc), nullptr);
  }
  EXPECT_EQ(Record().colourKeyList.Count(), 1);
  EXPECT_EQ(Record().colourKeyList[1].window, nullptr);
}

TEST_F(ColourKeyTest, AControlWithChildrenBecomesAPanelThatKeepsTheKeyedPainting) {
  HWND tabs = Control(WC_TABCONTROLA, 0, 10, 10, 300, 200);
  HWND button = Child(tabs, 20, 40, 80, 24, "BUTTON", WS_VISIBLE | BS_PUSHBUTTON);

  Engine().SkinColourKeyedControl(tabs, std::nullopt, RGB(0, 0, 255), 90);

  ASSERT_EQ(Record().panelList.Count(), 1);
  const skin::PanelEntry& panel = Record().panelList[1];
  EXPECT_EQ(panel.window, tabs);
  EXPECT_EQ(panel.paintsBackground, 0);
  EXPECT_EQ(panel.veilColour, RGB(0, 0, 255));
  EXPECT_EQ(panel.veilAlpha, 90);
  // The panel's procedure runs first and hands on to the keyed paint.
  EXPECT_EQ(WindowProc(tabs), skin::PanelProc);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(tabs, skin::property::Hw_hProc)),
            skin::ColourKeyProc);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(tabs, skin::property::Kj_hProc)), Recorder);
  EXPECT_TRUE(skin::IsSkinnedControl(button));
  Reached().clear();
  RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(TimesReached(tabs, WM_PAINT), 1);
}

// A combo box with its edit, a list view with its header: skinned by their installers before being
// keyed, they keep that skin, their children keep theirs, and nothing becomes a panel.
TEST_F(ColourKeyTest, AControlAnotherSkinTookKeepsThatSkin) {
  skin::ControlVeilGiven = 1;
  struct Case {
    const char* className;
    DWORD style;
    void (*install)(int, HWND);
  };
  for (const Case& c : {Case{"COMBOBOX", CBS_DROPDOWN, skin::SkinEditsAndCombos},
                        Case{WC_LISTVIEWA, LVS_REPORT, skin::SkinListControls}}) {
    SCOPED_TRACE(c.className);
    HWND control = Control(c.className, c.style, 10, 10, 200, 120);
    if (c.style == LVS_REPORT) {
      LVCOLUMNA column{LVCF_WIDTH, 0, 80};
      SendMessageA(control, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    }
    HWND inner = FindWindowExA(control, nullptr, nullptr, nullptr);
    ASSERT_NE(inner, nullptr);
    c.install(record_, top_);
    ASSERT_TRUE(skin::IsSkinnedControl(control));
    const WNDPROC skinProc = WindowProc(control);
    const HANDLE properties[] = {GetPropA(control, skin::property::Hw_lbID),
                                 GetPropA(control, skin::property::Hw_FuID),
                                 GetPropA(control, skin::property::Hw_hProc)};
    const WNDPROC innerProc = WindowProc(inner);
    const HANDLE innerHProc = GetPropA(inner, skin::property::Hw_hProc);

    Engine().SkinColourKeyedControl(control, RGB(255, 255, 255), RGB(255, 255, 255), 100);

    EXPECT_EQ(WindowProc(control), skin::ColourKeyProc);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(control, skin::property::Kj_hProc)), skinProc);
    EXPECT_EQ(GetPropA(control, skin::property::Hw_lbID), properties[0]);
    EXPECT_EQ(GetPropA(control, skin::property::Hw_FuID), properties[1]);
    EXPECT_EQ(GetPropA(control, skin::property::Hw_hProc), properties[2]);
    EXPECT_EQ(WindowProc(inner), innerProc);
    EXPECT_EQ(GetPropA(inner, skin::property::Hw_hProc), innerHProc);
    EXPECT_EQ(Record().panelList.Count(), 1);
    EXPECT_EQ(Record().panelList[1].window, nullptr);
    // Messages run through the keying, the other skin and the class procedure, once each.
    Reached().clear();
    EXPECT_EQ(SendMessageA(control, kProbe, 0, 0), kProbeAnswer);
    EXPECT_EQ(TimesReached(control, kProbe), 1);
    DestroyWindow(control);
  }
}

// ---- messages ----

TEST_F(ColourKeyTest, MessagesKeptFromOrPassedToThePreviousProcedure) {
  HWND control = Control("STATIC", 0, 10, 10, 100, 20);
  Engine().SkinColourKeyedControl(control);
  const skin::ScopedWindowDc dc(control);
  struct Case {
    UINT message;
    WPARAM wParam;
    int veilGiven;
    bool reaches;
  };
  const auto erase = reinterpret_cast<WPARAM>(dc.Get());
  for (const Case& c : {Case{WM_ERASEBKGND, erase, 1, false}, Case{WM_ERASEBKGND, erase, 0, true},
                        Case{WM_MOVE, 0, 1, true}, Case{WM_MOUSEMOVE, 0, 1, true},
                        Case{WM_SETTEXT, 0, 0, true}, Case{WM_VSCROLL, 0, 1, true}}) {
    SCOPED_TRACE(c.message);
    skin::ControlVeilGiven = c.veilGiven;
    Reached().clear();
    const LRESULT result = SendMessageA(control, c.message, c.wParam, 0);
    EXPECT_EQ(TimesReached(control, c.message), c.reaches ? 1 : 0);
    if (!c.reaches) {
      EXPECT_EQ(result, 1);
    }
  }

  // Moving a control under the control veil repaints it.
  skin::ControlVeilGiven = 1;
  ValidateRect(control, nullptr);
  SetWindowPos(control, nullptr, 12, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(control, &update, FALSE));
}

TEST_F(ColourKeyTest, AControlWhoseRecordHasGonePaintsAsItsOwn) {
  HWND control = Control("STATIC", 0, 10, 10, 100, 20, "text");
  Engine().SkinColourKeyedControl(control);
  EXPECT_EQ(Repainted(control).At(90, 5), kBack);
  skin::WindowRegistry.Clear();

  Reached().clear();
  const Pixels own = Repainted(control);

  EXPECT_EQ(TimesReached(control, WM_PAINT), 1);
  EXPECT_EQ(own.At(90, 5), AsRgb(GetSysColor(COLOR_BTNFACE)));
}

// ---- painting ----

TEST_F(ColourKeyTest, WithSkinControlsOffAControlPaintsAsBefore) {
  HWND calendar = MonthCalendar();
  HWND label = Control("STATIC", WS_BORDER, 10, 220, 120, 24, "label");
  const Pixels calendarBefore = Repainted(calendar);
  const Pixels labelBefore = Repainted(label);

  skin::SkinControls = 0;
  Engine().SkinColourKeyedControl(calendar, MonthBackground(calendar));
  Engine().SkinColourKeyedControl(label);

  EXPECT_TRUE(Same(Repainted(calendar), calendarBefore));
  EXPECT_TRUE(Same(Repainted(label), labelBefore));
}

TEST_F(ColourKeyTest, AMonthCalendarShowsTheVeiledPictureThroughItsBackground) {
  HWND calendar = MonthCalendar();
  const COLORREF key = MonthBackground(calendar);
  const COLORREF title =
      static_cast<COLORREF>(SendMessageA(calendar, MCM_GETCOLOR, MCSC_TITLEBK, 0));
  ASSERT_NE(key, title);
  const Pixels before = Repainted(calendar);
  const int area = before.Width() * before.Height();
  ASSERT_GT(CountPixels(before, Equal, AsRgb(key)), area / 3);

  Engine().SkinColourKeyedControl(calendar, key);
  Reached().clear();
  const Pixels keyed = Repainted(calendar);

  EXPECT_EQ(TimesReached(calendar, WM_PAINT), 1);
  const Rgb veiled = Blend(kBack, 0xFFFFFF, kVeilAlpha);
  // Where the calendar had its background the veiled picture shows. (Wine draws the white face of
  // the navigation button with another alpha byte, which the key leaves opaque.)
  const int background = CountPixels(before, Equal, AsRgb(key));
  EXPECT_LT(CountPixels(keyed, Equal, AsRgb(key)), background / 20);
  EXPECT_GT(CountPixels(keyed, Close, veiled), background * 9 / 10);
  // The rest stays opaque: the title bar keeps its own colour, the days their text.
  EXPECT_EQ(CountPixels(keyed, Equal, AsRgb(title)), CountPixels(before, Equal, AsRgb(title)));
  EXPECT_EQ(CountPixels(keyed, Equal, 0x000000), CountPixels(before, Equal, 0x000000));
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(calendar, &update, FALSE));
}

// The back buffer's pixels name their place, so a background shifted by the control's border shows.
class ColourKeyOnPatternTest : public ColourKeyTest {
 protected:
  ColourKeyOnPatternTest() : ColourKeyTest(FramePattern) {}
};

// A static paints on the screen itself; its background (the default key colour) is then replaced by
// the picture under its client area, its text stays, and a new text is shown at the next paint.
TEST_F(ColourKeyOnPatternTest, AStaticShowsThePictureUnderItsClientAreaAroundItsText) {
  HWND label = Control("STATIC", WS_BORDER, 30, 40, 120, 24, "label");
  Engine().SkinColourKeyedControl(label);
  const POINT client = [&] {
    POINT origin{0, 0};
    ClientToScreen(label, &origin);
    RECT popup{};
    GetWindowRect(top_, &popup);
    return POINT{origin.x - popup.left, origin.y - popup.top};
  }();

  const Pixels shown = Repainted(label);

  const int blankX = shown.Width() - 3, blankY = shown.Height() - 3;
  EXPECT_EQ(shown.At(blankX, blankY), FramePattern(client.x + blankX, client.y + blankY));
  EXPECT_EQ(shown.At(0, 0), FramePattern(client.x, client.y));
  EXPECT_EQ(CountPixels(shown, Equal, AsRgb(GetSysColor(COLOR_BTNFACE))), 0);
  const int textPixels = CountPixels(shown, Equal, 0x000000);
  EXPECT_GT(textPixels, 10);

  // The static paints into the DC it is given; the keyed paint lets it paint on the screen, so
  // that its paint ends with its update region validated and its new text shown.
  Reached().clear();
  SetWindowTextA(label, "a much longer label");
  InvalidateRect(label, nullptr, TRUE);
  UpdateWindow(label);
  EXPECT_EQ(TimesReached(label, WM_PAINT), 1);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(label, &update, FALSE));
  EXPECT_GT(CountPixels(Shown(label), Equal, 0x000000), textPixels);
}

TEST_F(ColourKeyTest, ManyRepaintsLeaveNoGdiObjectsBehind) {
  HWND calendar = MonthCalendar();
  HWND label = Control("STATIC", 0, 10, 220, 120, 24, "label");
  Engine().SkinColourKeyedControl(calendar, MonthBackground(calendar));
  Engine().SkinColourKeyedControl(label);
  for (HWND control : {calendar, label}) Repainted(control);
  const int tableBefore = skin::MemoryDcTable.Count();
  const int objectsBefore = LiveGdiObjects();

  for (int i = 0; i < 1000; ++i) {
    RedrawWindow(i % 2 ? calendar : label, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }

  EXPECT_EQ(skin::MemoryDcTable.Count(), tableBefore);
  EXPECT_EQ(LiveGdiObjects(), objectsBefore);
}

}  // namespace
