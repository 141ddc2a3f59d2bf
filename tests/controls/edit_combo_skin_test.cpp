// The edit and combo box skin on real Edit and ComboBox children of a registered window: what the
// installer takes (once), the messages kept from or passed to the previous procedure, the edit's
// frame ring at rest, hot and focused, the combo box's drop button and cut-out children, the hover
// protocol across both families, the veil under typed text, and the GDI objects left behind.
#include "skin/controls/edit_combo_skin.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/compose_background.h"
#include "tests/controls/control_fixture.h"
#include "tests/frame/frame_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr int kVeilAlpha = 160;

// The back buffer: stripes three pixels wide, so that a background shifted sideways shows.
Rgb Backdrop(int x, int) { return (x / 3) % 2 ? 0x605040 : 0xC0D0B0; }

bool Bluish(Rgb pixel) { return Blue(pixel) - Red(pixel) > 20; }

// ---- the skinned window: it answers its edits' WM_CTLCOLOREDIT under the veil as the frame does ----

void ReleaseBrushOf(HWND control) {
  if (const HANDLE brush = RemovePropA(control, skin::property::Kj_dxjb)) DeleteObject(brush);
  if (const HANDLE bitmap = RemovePropA(control, skin::property::Kj_wtjb)) DeleteObject(bitmap);
}

LRESULT CALLBACK TopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLOREDIT && skin::ControlVeilGiven) {
    const auto edit = reinterpret_cast<HWND>(lParam);
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    ReleaseBrushOf(edit);
    const HBITMAP background = skin::ControlBackgroundBitmap(edit);
    const HBRUSH brush = CreatePatternBrush(background);
    SetPropA(edit, skin::property::Kj_dxjb, brush);
    SetPropA(edit, skin::property::Kj_wtjb, background);
    return reinterpret_cast<LRESULT>(brush);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

const char* TopClass() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TopProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "QuizmoorEditComboTestWindow";
    return RegisterClassA(&windowClass);
  }();
  return atom ? "QuizmoorEditComboTestWindow" : nullptr;
}

// Edits and combo boxes on the shared popup of the test class, over the striped back buffer.
class EditComboSkinTest : public PopupTest<Area::kWholeWindow> {
 protected:
  EditComboSkinTest()
      : PopupTest({.width = 400,
                   .height = 300,
                   .back = Backdrop,
                   .className = TopClass(),
                   .style = WS_CLIPCHILDREN}) {}

  void SetUp() override {
    PopupTest::SetUp();
    skin::ControlVeilGiven = 0;
    skin::ControlVeilAlpha = kVeilAlpha;
  }
  void TearDown() override {
    SetFocus(top_);
    PopupTest::TearDown();
  }

  // An Edit child of the shared window with a 2-pixel client edge and the recorder in front.
  HWND Edit(int x, int y, int width, int height, DWORD style = ES_AUTOHSCROLL) {
    HWND edit = Window("Edit", WS_CHILD | WS_VISIBLE | style, x, y, width, height, top_,
                       WS_EX_CLIENTEDGE);
    PutRecorderInFront(edit);
    return edit;
  }
  // A ComboBox child of type `type` holding `items`, with the recorder in front of it and of its
  // edit.
  HWND Combo(DWORD type, int x, int y, int width, int height,
             std::vector<const char*> items = {"first", "second", "third"}) {
    HWND box = Window("ComboBox", WS_CHILD | WS_VISIBLE | type, x, y, width, height, top_);
    for (const char* item : items) {
      SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    PutRecorderInFront(box);
    if (HWND edit = InnerEdit(box)) PutRecorderInFront(edit);
    return box;
  }
  static HWND InnerEdit(HWND box) { return FindWindowExA(box, nullptr, "Edit", nullptr); }

  void Install() { skin::SkinEditsAndCombos(record_, top_); }

  skin::EditEntry& EditEntryOf(HWND edit) {
    return Record().editList[skin::FindEditEntry(record_, edit)];
  }

  // The back buffer under the control's window pixel (x, y).
  Rgb Under(HWND control, int x, int y) const {
    const POINT origin = OriginInClient(top_, control);
    return Backdrop(origin.x + x, origin.y + y);
  }
  // What the skin lays under an edit's frame or text at window pixel (x, y).
  Rgb Base(HWND control, int x, int y) const {
    return skin::ControlVeilGiven ? Blend(Under(control, x, y), 0xFFFFFF, kVeilAlpha) : 0xFFFFFF;
  }

  // The window and its children painted by themselves, as they show after creation.
  static void Settle(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  // The client area's place in window coordinates.
  static RECT ClientInWindow(HWND window) {
    RECT bounds{}, client{};
    GetWindowRect(window, &bounds);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int left = origin.x - bounds.left, top = origin.y - bounds.top;
    return {left, top, left + client.right, top + client.bottom};
  }
};

// ---- installing ----

TEST_F(EditComboSkinTest, InstallerTakesEditsCombosAndUnderTheVeilTheComboEdit) {
  for (const int veil : {0, 1}) {
    SCOPED_TRACE(veil ? "veil" : "no veil");
    skin::WindowRegistry.Clear();
    record_ = Register(top_, back_.Dc());
    skin::ControlVeilGiven = veil;
    HWND edit = Edit(4, 4, 100, 24);
    HWND box = Combo(CBS_DROPDOWN, 4, 40, 120, 120);
    HWND list = Combo(CBS_DROPDOWNLIST, 4, 80, 120, 120);
    SetPropA(edit, skin::property::Kj_Ztys, skin::PropertyValue(RGB(9, 9, 9)));
    Install();

    const HWND inner = InnerEdit(box);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(WindowProc(edit), skin::EditSkinProc);
    EXPECT_EQ(WindowProc(box), skin::ComboSkinProc);
    EXPECT_EQ(WindowProc(list), skin::ComboSkinProc);
    EXPECT_EQ(WindowProc(inner) == skin::EditSkinProc, veil == 1);
    EXPECT_EQ(Record().editList.Count(), 1 + veil);
    EXPECT_EQ(Record().comboList.Count(), 2);
    EXPECT_EQ(skin::FindEditEntry(record_, inner), veil ? 2 : 0);

    for (HWND control : veil ? std::vector{edit, box, list, inner} : std::vector{edit, box, list}) {
      EXPECT_EQ(skin::PropertyInt(control, skin::property::Hw_FuID), record_);
      EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(control, skin::property::Hw_hProc)), Recorder);
    }
    EXPECT_EQ(Position(edit), 1);
    EXPECT_EQ(Position(box), 1);
    EXPECT_EQ(Position(list), 2);
    EXPECT_EQ(Record().comboList[2].window, list);
    EXPECT_EQ(Record().editList[1].previousProc, Recorder);
    EXPECT_EQ(GetPropA(edit, skin::property::Kj_Ztys), nullptr) << "the text colour starts black";
    DestroyWindow(edit);
    DestroyWindow(box);
    DestroyWindow(list);
  }
}

TEST_F(EditComboSkinTest, ABoxWithASelectionShowsTheSelectedTextFromTheStart) {
  struct Case {
    const char* name;
    DWORD type;
    int selection;
    const char* shown;
  };
  const Case cases[] = {
      {"drop-down box, no selection", CBS_DROPDOWN, -1, "typed"},
      {"drop-down box, second item", CBS_DROPDOWN, 1, "second"},
      {"simple box, third item", CBS_SIMPLE, 2, "third"},
      {"drop-down list, first item", CBS_DROPDOWNLIST, 0, "first"},
  };
  std::vector<HWND> boxes;
  int y = 4;
  for (const Case& c : cases) {
    HWND box = Combo(c.type, 4, y, 120, c.type == CBS_SIMPLE ? 90 : 120);
    SendMessageA(box, CB_SETCURSEL, c.selection, 0);
    if (HWND edit = InnerEdit(box)) SetWindowTextA(edit, "typed");
    boxes.push_back(box);
    y += 100;
  }
  Install();
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(runtime::WindowText(boxes[i]), cases[i].shown) << cases[i].name;
  }
}

TEST_F(EditComboSkinTest, RunningTheInstallerAgainSubclassesNothingTwice) {
  skin::ControlVeilGiven = 1;
  HWND edit = Edit(4, 4, 100, 24);
  HWND box = Combo(CBS_DROPDOWN, 4, 40, 120, 120);
  HWND list = Combo(CBS_DROPDOWNLIST, 4, 80, 120, 120);
  // Subclassed by another skin already: its previous procedure is kept in Hw_hProc.
  HWND foreign = Edit(4, 120, 100, 24);
  SetPropA(foreign, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(ClassProcs()[foreign]));
  const HWND inner = InnerEdit(box);

  Install();
  Install();

  EXPECT_EQ(Record().editList.Count(), 2);  // the edit and the combo box's edit
  EXPECT_EQ(Record().comboList.Count(), 2);
  EXPECT_EQ(skin::FindEditEntry(record_, foreign), 0);
  EXPECT_EQ(WindowProc(foreign), Recorder);
  for (HWND control : {edit, box, list, inner}) {
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(control, skin::property::Hw_hProc)), Recorder);
    // A message reaches the class procedure once, not through a skin procedure twice.
    EXPECT_EQ(SendMessageA(control, kProbe, 0, 0), kProbeAnswer);
    EXPECT_EQ(TimesReached(control, kProbe), 1);
  }
  EXPECT_EQ(Position(inner), 2);
  EXPECT_EQ(Position(list), 2);
}

// ---- the messages ----

TEST_F(EditComboSkinTest, MessagesKeptFromOrPassedToThePreviousProcedure) {
  skin::ControlVeilGiven = 1;
  HWND edit = Edit(4, 4, 100, 24);
  HWND box = Combo(CBS_DROPDOWN, 4, 40, 120, 120);
  Install();
  const HWND inner = InnerEdit(box);
  const Picture surface(200, 40, [](int, int) { return 0; });
  const auto dc = reinterpret_cast<WPARAM>(surface.Dc());

  EXPECT_EQ(SendMessageA(edit, WM_ERASEBKGND, dc, 0), 1);
  EXPECT_EQ(GetBkMode(surface.Dc()), TRANSPARENT);
  EXPECT_EQ(SendMessageA(box, WM_ERASEBKGND, dc, 0), 1);
  SendMessageA(edit, WM_NCPAINT, 1, 0);
  SendMessageA(box, WM_NCPAINT, 1, 0);
  InvalidateRect(box, nullptr, FALSE);
  UpdateWindow(box);
  for (HWND control : {edit, box}) {
    EXPECT_EQ(TimesReached(control, WM_ERASEBKGND), 0);
    EXPECT_EQ(TimesReached(control, WM_NCPAINT), 0);
  }
  EXPECT_EQ(TimesReached(box, WM_PAINT), 0);

  // The combo box answers its edit's colour message with the veiled background as a brush.
  SetTextColor(surface.Dc(), RGB(1, 2, 3));
  SetPropA(inner, skin::property::Kj_Ztys, skin::PropertyValue(RGB(200, 0, 0)));
  const auto brush = SendMessageA(box, WM_CTLCOLOREDIT, dc, reinterpret_cast<LPARAM>(inner));
  EXPECT_NE(brush, 0);
  EXPECT_EQ(reinterpret_cast<HANDLE>(brush), GetPropA(inner, skin::property::Kj_dxjb));
  EXPECT_NE(GetPropA(inner, skin::property::Kj_wtjb), nullptr);
  EXPECT_EQ(GetTextColor(surface.Dc()), RGB(200, 0, 0));
  EXPECT_EQ(TimesReached(box, WM_CTLCOLOREDIT), 0);
  skin::ControlVeilGiven = 0;
  SendMessageA(box, WM_CTLCOLOREDIT, dc, reinterpret_cast<LPARAM>(inner));
  EXPECT_EQ(TimesReached(box, WM_CTLCOLOREDIT), 1);

  // Everything else goes on, with its result.
  for (HWND control : {edit, box, inner}) {
    EXPECT_EQ(SendMessageA(control, kProbe, 0, 0), kProbeAnswer);
  }
  SendMessageA(edit, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  SendMessageA(box, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(TimesReached(edit, WM_MOUSEMOVE), 1);
  EXPECT_EQ(TimesReached(box, WM_MOUSEMOVE), 1);
}

TEST_F(EditComboSkinTest, TextThatMovesOverTheVeilInvalidatesTheEdit) {
  HWND plain = Edit(4, 4, 100, 24);
  HWND scrolled = Edit(4, 40, 120, 80, ES_MULTILINE | WS_VSCROLL);
  HWND box = Combo(CBS_DROPDOWN, 200, 4, 120, 120);
  skin::ControlVeilGiven = 1;
  Install();
  const HWND inner = InnerEdit(box);
  struct Case {
    const char* name;
    HWND control;
    UINT message;
    WPARAM wParam;
    int veil;
    bool invalid;
  };
  const Case cases[] = {
      {"key, veil", plain, WM_KEYDOWN, VK_SHIFT, 1, true},
      {"key, no veil", plain, WM_KEYDOWN, VK_SHIFT, 0, false},
      {"key, scroll bar", scrolled, WM_KEYDOWN, VK_SHIFT, 1, false},
      {"scroll, veil", scrolled, WM_VSCROLL, SB_ENDSCROLL, 1, true},
      {"scroll, no veil", scrolled, WM_VSCROLL, SB_ENDSCROLL, 0, false},
      {"move, veil", plain, WM_MOVE, 0, 1, true},
      {"move, no veil", plain, WM_MOVE, 0, 0, false},
      {"combo edit notifies a change", box, WM_COMMAND, MAKEWPARAM(0, EN_CHANGE), 1, true},
      {"combo edit notifies a scroll", box, WM_COMMAND, MAKEWPARAM(0, EN_HSCROLL), 1, true},
      {"combo edit gains focus", box, WM_COMMAND, MAKEWPARAM(0, EN_SETFOCUS), 1, false},
      {"combo edit changes, no veil", box, WM_COMMAND, MAKEWPARAM(0, EN_CHANGE), 0, false},
  };
  for (const Case& c : cases) {
    const HWND edit = c.control == box ? inner : c.control;
    skin::ControlVeilGiven = c.veil;
    ValidateRect(edit, nullptr);
    SendMessageA(c.control, c.message, c.wParam,
                 c.message == WM_COMMAND ? reinterpret_cast<LPARAM>(inner) : 0);
    EXPECT_EQ(GetUpdateRect(edit, nullptr, FALSE) != 0, c.invalid) << c.name;
  }

  // Selecting with the mouse: a move with the button down invalidates, one after it does not.
  skin::ControlVeilGiven = 1;
  SendMessageA(plain, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(EditEntryOf(plain).mouseDown, 1);
  ValidateRect(plain, nullptr);
  SendMessageA(plain, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 5));
  EXPECT_NE(GetUpdateRect(plain, nullptr, FALSE), 0);
  SendMessageA(plain, WM_LBUTTONUP, 0, MAKELPARAM(20, 5));
  EXPECT_EQ(EditEntryOf(plain).mouseDown, 0);
  ValidateRect(plain, nullptr);
  SendMessageA(plain, WM_MOUSEMOVE, 0, MAKELPARAM(22, 5));
  EXPECT_EQ(GetUpdateRect(plain, nullptr, FALSE), 0);
}

// ---- the edit's frame ----

// A 100 by 24 edit with a 2-pixel client edge: the ring is 2 pixels wide all round.
TEST_F(EditComboSkinTest, FrameRingAtRestHotAndFocused) {
  HWND edit = Edit(10, 10, 100, 24);
  Install();
  constexpr int kWidth = 100, kMid = 12;
  struct Case {
    const char* name;
    int veil;
    bool focus, hot;
    int outerAlpha;  // outline on the outer pixel row: black at 80, or the accent at 180
    bool outerAccent;
    bool innerLit;   // the 2-pixel hot outline covers the inner row as well
  };
  const Case cases[] = {
      {"rest", 0, false, false, 80, false, false},
      {"focused", 0, true, false, 180, true, false},
      {"hot", 0, false, true, 180, true, true},
      {"hot and focused", 0, true, true, 180, true, true},
      {"rest, veil", 1, false, false, 80, false, false},
      {"focused, veil", 1, true, false, 180, true, false},
      {"hot, veil", 1, false, true, 180, true, true},
  };
  const RECT client = ClientInWindow(edit);
  ASSERT_EQ(client.left, 2);
  ASSERT_EQ(client.top, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    skin::ControlVeilGiven = c.veil;
    Cover(edit);
    skin::PaintEditFrame(edit, c.focus, c.hot);
    const Pixels shown = Shown(edit);
    const Rgb outline = c.outerAccent ? kAccentRgb : 0x000000;
    // Left, right, top and bottom edges: the outer and the inner pixel.
    const struct {
      int outerX, outerY, innerX, innerY;
    } edges[] = {{0, kMid, 1, kMid}, {kWidth - 1, kMid, kWidth - 2, kMid}, {50, 0, 50, 1},
                 {50, 23, 50, 22}};
    for (const auto& e : edges) {
      EXPECT_TRUE(Near(shown.At(e.outerX, e.outerY),
                       Blend(Base(edit, e.outerX, e.outerY), outline, c.outerAlpha)))
          << "outer " << e.outerX << "," << e.outerY;
      const Rgb base = Base(edit, e.innerX, e.innerY);
      EXPECT_TRUE(Near(shown.At(e.innerX, e.innerY),
                       c.innerLit ? Blend(base, kAccentRgb, 180) : base))
          << "inner " << e.innerX << "," << e.innerY;
    }
    // The client area is the edit's own.
    for (int y = client.top; y < client.bottom; ++y) {
      for (int x = client.left; x < client.right; ++x) {
        ASSERT_EQ(shown.At(x, y), kSentinel) << "painted inside at " << x << "," << y;
      }
    }
  }
}

// WM_NCPAINT: the skin's ring, and nothing of the system's frame over it.
TEST_F(EditComboSkinTest, NonClientPaintDrawsTheRingOnly) {
  HWND plain = Edit(10, 10, 100, 24);
  Install();
  Cover(plain);
  SendMessageA(plain, WM_NCPAINT, 1, 0);
  const Pixels shown = Shown(plain);
  const RECT client = ClientInWindow(plain);
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const bool inside = x >= client.left && x < client.right && y >= client.top && y < client.bottom;
      const bool outer = x == 0 || y == 0 || x == shown.Width() - 1 || y == shown.Height() - 1;
      const Rgb want = inside ? kSentinel : outer ? Blend(0xFFFFFF, 0, 80) : 0xFFFFFF;
      ASSERT_TRUE(Near(shown.At(x, y), want, inside ? 0 : 3)) << x << "," << y;
    }
  }
}

// The ring surrounds client area and both scroll bars; the system paints the bars and the corner.
TEST_F(EditComboSkinTest, EditWithBothScrollBarsLeavesThemToTheSystem) {
  HWND edit = Edit(10, 10, 150, 90, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL);
  Install();
  SCROLLBARINFO vertical{sizeof vertical}, horizontal{sizeof horizontal};
  ASSERT_TRUE(GetScrollBarInfo(edit, OBJID_VSCROLL, &vertical));
  ASSERT_TRUE(GetScrollBarInfo(edit, OBJID_HSCROLL, &horizontal));
  RECT bounds{};
  GetWindowRect(edit, &bounds);
  const auto local = [&](RECT r) {
    OffsetRect(&r, -bounds.left, -bounds.top);
    return r;
  };
  const RECT vBar = local(vertical.rcScrollBar), hBar = local(horizontal.rcScrollBar);
  const RECT client = ClientInWindow(edit);

  Cover(edit);
  SendMessageA(edit, WM_NCPAINT, 1, 0);
  const Pixels shown = Shown(edit);
  // The ring: the outline on the outer pixels, white inside it, round the bars too.
  EXPECT_TRUE(Near(shown.At(0, 45), Blend(0xFFFFFF, 0, 80)));
  EXPECT_TRUE(Near(shown.At(149, 45), Blend(0xFFFFFF, 0, 80)));
  EXPECT_TRUE(Near(shown.At(148, 45), 0xFFFFFF));
  EXPECT_TRUE(Near(shown.At(75, 88), 0xFFFFFF));
  // The bars and the corner box between them are the system's.
  const auto painted = [&](RECT r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) count += shown.At(x, y) != kSentinel;
    }
    return count == (r.right - r.left) * (r.bottom - r.top);
  };
  EXPECT_TRUE(painted(vBar));
  EXPECT_TRUE(painted(hBar));
  EXPECT_TRUE(painted(RECT{vBar.left, hBar.top, vBar.right, hBar.bottom})) << "corner box";
  EXPECT_EQ(shown.At(client.left + 5, client.top + 5), kSentinel);
}

// ---- the combo box ----

TEST_F(EditComboSkinTest, DropButtonWidthsAndNoButtonForASimpleBox) {
  struct Case {
    const char* name;
    DWORD type;
    int buttonWidth;  // 0: none
  };
  const Case cases[] = {
      {"simple", CBS_SIMPLE, 0}, {"drop-down", CBS_DROPDOWN, 18}, {"drop-down list", CBS_DROPDOWNLIST, 17}};
  int y = 4;
  std::vector<HWND> boxes;
  for (const Case& c : cases) {
    boxes.push_back(Combo(c.type, 10, y, 140, c.type == CBS_SIMPLE ? 90 : 150, {}));
    y += 100;
  }
  Install();
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const HWND box = boxes[i];
    Settle(box);
    skin::PaintCombo(record_, Position(box), false);
    const Pixels shown = Shown(box);
    const int width = shown.Width(), height = shown.Height();
    // The accent gradient fills the button, and only the button.
    int left = width, right = -1, top = height, bottom = -1;
    for (int py = 0; py < height; ++py) {
      for (int px = 0; px < width; ++px) {
        if (!Bluish(shown.At(px, py))) continue;
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
      }
    }
    if (cases[i].buttonWidth == 0) {
      EXPECT_EQ(right, -1) << "a button was drawn";
      continue;
    }
    const int bx = width - cases[i].buttonWidth - 2;
    EXPECT_EQ(left, bx + 1);
    EXPECT_EQ(right, width - 4);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, height - 4);
    // Its rounded outline, black at 80 on white, at the left edge halfway down.
    EXPECT_TRUE(Near(shown.At(bx, height / 2), Blend(0xFFFFFF, 0, 80), 4));
    EXPECT_TRUE(Near(shown.At(bx - 1, 4), 0xFFFFFF) || cases[i].type == CBS_DROPDOWN);
    // The box's own outline.
    EXPECT_TRUE(Near(shown.At(0, height / 2), Blend(0xFFFFFF, 0, 80)));
    EXPECT_TRUE(Near(shown.At(width - 1, height / 2), Blend(0xFFFFFF, 0, 80)));
  }
}

TEST_F(EditComboSkinTest, TheChildrenOfABoxKeepTheirOwnPixels) {
  skin::ControlVeilGiven = 1;
  HWND dropDown = Combo(CBS_DROPDOWN, 10, 4, 140, 150);
  HWND simple = Combo(CBS_SIMPLE, 10, 60, 140, 120);
  Install();
  for (HWND box : {dropDown, simple}) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      children.push_back(child);
    }
    ASSERT_EQ(children.size(), box == simple ? 2u : 1u);
    Cover(box);
    for (HWND child : children) Cover(child);
    skin::PaintCombo(record_, Position(box), false);
    const Pixels shown = Shown(box);
    for (HWND child : children) {
      const RECT r = skin::RectInParent(child);
      const bool list = child != InnerEdit(box);
      const int inset = list ? 2 : 0;
      for (int y = r.top + inset; y < r.bottom - inset; ++y) {
        for (int x = r.left + inset; x < r.right - inset; ++x) {
          ASSERT_EQ(shown.At(x, y), kSentinel) << "over a child at " << x << "," << y;
        }
      }
      // The list's 2-pixel margin is the skin's veil.
      if (list) {
        EXPECT_TRUE(Near(shown.At(r.left + 1, r.top + 10), Base(box, r.left + 1, r.top + 10)));
      }
    }
    // Around the children, the veiled background.
    EXPECT_TRUE(Near(shown.At(1, 1), Base(box, 1, 1)));
  }
}

TEST_F(EditComboSkinTest, ADropDownListDrawsItsTextInTheTextColour) {
  HWND list = Combo(CBS_DROPDOWNLIST, 10, 10, 160, 150, {"MMMM"});
  HWND dropDown = Combo(CBS_DROPDOWN, 10, 60, 160, 150, {"MMMM"});
  Install();
  for (HWND box : {list, dropDown}) {
    SendMessageA(box, CB_SETCURSEL, 0, 0);
    SetPropA(box, skin::property::Kj_Ztys, skin::PropertyValue(RGB(255, 0, 0)));
  }
  skin::PaintCombo(record_, Position(list), false);
  const Pixels shown = Shown(list);
  int red = 0, outside = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const Rgb pixel = shown.At(x, y);
      if (Red(pixel) < 180 || Green(pixel) > 120) continue;
      ++red;
      outside += x < 2 || x >= shown.Width() - 15;
    }
  }
  EXPECT_GT(red, 20);
  EXPECT_EQ(outside, 0);

  // A drop-down box shows its text in its edit, not drawn by the skin.
  Cover(InnerEdit(dropDown));
  skin::PaintCombo(record_, Position(dropDown), false);
  const Pixels other = Shown(dropDown);
  for (int y = 0; y < other.Height(); ++y) {
    for (int x = 0; x < other.Width(); ++x) {
      const Rgb pixel = other.At(x, y);
      ASSERT_FALSE(Red(pixel) >= 180 && Green(pixel) <= 120) << x << "," << y;
    }
  }
}

// ---- the hover protocol and focus ----

TEST_F(EditComboSkinTest, EachChangeOfControlDrawsTheHoverLookOnce) {
  HWND edit = Edit(10, 10, 100, 24);
  HWND other = Edit(10, 50, 100, 24);
  HWND box = Combo(CBS_DROPDOWNLIST, 10, 90, 140, 150);
  Install();
  const auto move = [](HWND control) { SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(30, 5)); };
  // The edit's inner ring pixel is accent only when hot; the box's outline is accent when lit.
  const auto editHot = [&](HWND control) {
    return Near(Shown(control).At(1, 12), Blend(0xFFFFFF, kAccentRgb, 180));
  };
  const auto boxLit = [&] {
    const Pixels shown = Shown(box);
    return Near(shown.At(0, shown.Height() / 2), Blend(0xFFFFFF, kAccentRgb, 200));
  };
  const auto untouched = [&](HWND control) { return Shown(control).At(0, 12) == kSentinel; };

  move(edit);
  EXPECT_TRUE(editHot(edit));
  EXPECT_EQ(Record().hotEntry, Position(edit));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Edit);
  EXPECT_EQ(Record().hotParent, top_);
  Cover(edit);
  move(edit);
  EXPECT_TRUE(untouched(edit)) << "a move within the edit drew again";

  move(other);
  EXPECT_TRUE(editHot(other));
  move(box);
  EXPECT_TRUE(boxLit());
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Combo);
  EXPECT_EQ(Record().hotEntry, Position(box));
  Cover(box);
  move(box);
  EXPECT_EQ(Shown(box).At(0, 5), kSentinel);

  // Position 1 of the combo list is not position 1 of the edit list.
  ASSERT_EQ(Position(box), Position(edit));
  move(edit);
  EXPECT_TRUE(editHot(edit));
  // Nor is the same edit position hot under another parent.
  Cover(edit);
  Record().hotParent = box;
  move(edit);
  EXPECT_TRUE(editHot(edit));

  // Leaving: plain again, and the next move draws the hover look again.
  SendMessageA(edit, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Record().hotEntry, 0);
  EXPECT_TRUE(Near(Shown(edit).At(1, 12), 0xFFFFFF));
  move(edit);
  EXPECT_TRUE(editHot(edit));
  // The box's leave comes late, after the edit has lit up: the edit stays the hot control.
  SendMessageA(box, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Record().hotEntry, Position(edit));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Edit);
  EXPECT_TRUE(Near(Shown(box).At(0, 5), Blend(0xFFFFFF, 0, 80)));
  move(box);
  SendMessageA(box, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Record().hotEntry, 0);

  // A paint while the mouse rests over the edit draws its plain frame; the edit stays the hot
  // control, so the next move draws nothing.
  move(edit);
  InvalidateRect(edit, nullptr, TRUE);
  UpdateWindow(edit);
  EXPECT_TRUE(Near(Shown(edit).At(1, 12), 0xFFFFFF));
  Cover(edit);
  move(edit);
  EXPECT_TRUE(untouched(edit));
}

TEST_F(EditComboSkinTest, FocusLightsTheOutline) {
  HWND edit = Edit(10, 10, 100, 24);
  HWND other = Edit(10, 50, 100, 24);
  HWND list = Combo(CBS_DROPDOWNLIST, 10, 90, 140, 150);
  Install();
  const Rgb focusedEdge = Blend(0xFFFFFF, kAccentRgb, 180);
  const Rgb plainEdge = Blend(0xFFFFFF, 0, 80);

  SetFocus(edit);
  EXPECT_EQ(EditEntryOf(edit).focused, 1);
  EXPECT_TRUE(Near(Shown(edit).At(0, 12), focusedEdge));
  SetFocus(other);
  EXPECT_EQ(EditEntryOf(edit).focused, 0);
  UpdateWindow(edit);
  EXPECT_TRUE(Near(Shown(edit).At(0, 12), plainEdge));

  SetFocus(list);
  const skin::ComboEntry& entry = Record().comboList[Position(list)];
  EXPECT_EQ(entry.focused, 1);
  const Pixels shown = Shown(list);
  EXPECT_TRUE(Near(shown.At(0, shown.Height() / 2), Blend(0xFFFFFF, kAccentRgb, 200)));
  SetFocus(edit);
  EXPECT_EQ(entry.focused, 0);
}

// ---- the veil ----

TEST_F(EditComboSkinTest, VeilClientAreaCoversTheClientAreaOnly) {
  skin::ControlVeilGiven = 1;
  HWND edit = Edit(13, 10, 100, 24);
  Install();
  const RECT client = ClientInWindow(edit);
  Cover(edit);
  skin::VeilClientArea(edit, nullptr, false);
  Pixels shown = Shown(edit);
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const bool inside = x >= client.left && x < client.right && y >= client.top && y < client.bottom;
      if (inside) {
        ASSERT_TRUE(Near(shown.At(x, y), Base(edit, x, y))) << x << "," << y;
      } else {
        ASSERT_EQ(shown.At(x, y), kSentinel) << x << "," << y;
      }
    }
  }
  const Picture into(96, 20, [](int, int) { return kSentinel; });
  skin::VeilClientArea(edit, into.Dc(), true);
  const Pixels drawn = Pixels::Of(into.Dc());
  EXPECT_TRUE(Near(drawn.At(0, 0), Base(edit, client.left, client.top)));
  EXPECT_TRUE(Near(drawn.At(95, 19), Base(edit, client.left + 95, client.top + 19)));
}

// Typing past the right edge scrolls the text sideways, deleting it scrolls it back. After every
// key the edit must show what a full repaint shows: the text over the veiled background, with no
// stale pixels of earlier text or of a background moved along with it.
TEST_F(EditComboSkinTest, TypingIntoAVeiledEditLeavesNoStalePixels) {
  skin::ControlVeilGiven = 1;
  HWND edit = Edit(13, 10, 100, 24);
  HWND box = Combo(CBS_DROPDOWN | CBS_AUTOHSCROLL, 13, 60, 120, 150, {});
  Install();
  for (HWND target : {edit, InnerEdit(box)}) {
    SCOPED_TRACE(target == edit ? "edit" : "combo box's edit");
    Settle(target);
    const auto key = [&](UINT virtualKey, char character) {
      SendMessageA(target, WM_KEYDOWN, virtualKey, 0);
      SendMessageA(target, WM_CHAR, static_cast<unsigned char>(character), 0);
      SendMessageA(target, WM_KEYUP, virtualKey, 0);
      UpdateWindow(target);
      const Pixels typed = Shown(target);
      Settle(target);
      return Same(typed, Shown(target));
    };
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(key('A' + i, static_cast<char>('A' + i))) << i;
    ASSERT_EQ(GetWindowTextLengthA(target), 24);
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(key(VK_BACK, '\b')) << i;
    ASSERT_EQ(GetWindowTextLengthA(target), 0);

    // Empty again: the veiled background alone.
    const Pixels shown = Shown(target);
    const RECT client = ClientInWindow(target);
    int stale = 0;
    for (int y = client.top; y < client.bottom; ++y) {
      for (int x = client.left; x < client.right; ++x) {
        stale += !Near(shown.At(x, y), Base(target, x, y));
      }
    }
    EXPECT_EQ(stale, 0);
  }
}

// ---- leaks ----

TEST_F(EditComboSkinTest, AThousandRepaintsLeaveNoGdiObjectsBehind) {
  skin::ControlVeilGiven = 1;
  HWND edit = Edit(10, 10, 100, 24);
  HWND scrolled = Edit(10, 40, 150, 90, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL);
  HWND box = Combo(CBS_DROPDOWN, 200, 10, 140, 150);
  HWND list = Combo(CBS_DROPDOWNLIST, 200, 50, 140, 150, {"MMMM"});
  Install();
  SendMessageA(list, CB_SETCURSEL, 0, 0);
  const HWND inner = InnerEdit(box);
  const Picture surface(100, 30, [](int, int) { return 0; });
  // Each repaint in turn: frames (hot, focused, plain), the scroll-bar edit's non-client area, the
  // two combo boxes (hot and not), the brush under the combo box's edit, the veil both ways.
  const auto repaint = [&](int i) {
    switch (i % 8) {
      case 0: skin::PaintEditFrame(edit, false, true); break;
      case 1: skin::PaintEditFrame(edit, true, false); break;
      case 2: SendMessageA(scrolled, WM_NCPAINT, 1, 0); break;
      case 3: skin::PaintCombo(record_, Position(box), i % 16 == 3); break;
      case 4: skin::PaintCombo(record_, Position(list), i % 16 == 4); break;
      case 5:
        SendMessageA(box, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(surface.Dc()),
                     reinterpret_cast<LPARAM>(inner));
        break;
      case 6: skin::VeilClientArea(edit, surface.Dc(), true); break;
      default: skin::VeilClientArea(edit, nullptr, false); break;
    }
  };
  for (int i = 0; i < 16; ++i) repaint(i);
  const int before = LiveGdiObjects();
  for (int i = 0; i < 1000; ++i) repaint(i);
  EXPECT_EQ(LiveGdiObjects(), before);
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes the skinned controls, twice enlarged ----

TEST_F(EditComboSkinTest, ShotOfTheSkinnedControls) {
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the controls";
  skin::AccentColour = 0xDDCA22;
  skin::ControlVeilGiven = 1;
  HWND rest = Edit(6, 6, 120, 24);
  HWND hot = Edit(6, 36, 120, 24);
  HWND focused = Edit(6, 66, 120, 24);
  HWND scrolled = Edit(6, 96, 120, 70, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL);
  HWND dropDown = Combo(CBS_DROPDOWN, 140, 6, 120, 150);
  HWND list = Combo(CBS_DROPDOWNLIST, 140, 36, 120, 150, {"选项 Option"});
  HWND simple = Combo(CBS_SIMPLE, 140, 66, 120, 100);
  SetWindowTextA(rest, "rest");
  SetWindowTextA(hot, "hot");
  SetWindowTextA(focused, "focused");
  SetWindowTextA(scrolled, "multi-line\r\nwith scroll bars");
  SendMessageA(list, CB_SETCURSEL, 0, 0);
  Install();
  RedrawWindow(top_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                                           RDW_UPDATENOW);
  SetFocus(focused);
  Pump();
  SendMessageA(hot, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  SendMessageA(dropDown, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  static_cast<void>(simple);
  SaveEnlarged(top_, 270, 175, 2, file);
}

}  // namespace
