// The button skin on real BUTTON children of a registered window: which buttons the installers take
// and how, the fonts they store, the hover protocol, the messages kept from or passed to the
// previous procedure, messages after the record has gone, the check box and radio button looks read
// back from the controls, and the GDI objects left behind.
#include "skin/controls/button_skin.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gdiplus/font.h"
#include "gdiplus/image.h"
#include "resources/pictures.h"
#include "runtime/fatal_error.h"
#include "runtime/scoped_gdi.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"
#include "tests/support/pointer.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0xC8D8E8;  // the skinned window's back buffer, one colour

// ---- reading controls ----

// A compiled-in picture's pixel as 0xAARRGGBB.
class Decoded {
 public:
  explicit Decoded(const unsigned char* picture) {
    EXPECT_TRUE(bitmap_.LoadFromBytes(runtime::ByteSet::FromLayout(picture)));
  }
  gdip::ARGB At(int x, int y) const { return bitmap_.GdipBitmapGetPixel(x, y); }

 private:
  gdip::Bitmap bitmap_;
};

// BUTTON children of the shared popup, over a one-colour back buffer.
class ButtonSkinTest : public PopupTest<Area::kClient> {
 protected:
  ButtonSkinTest() : PopupTest({.width = 400, .height = 300, .back = OneColour(kBack)}) {}

  // A BUTTON child of `parent` (default: the shared window) of button type `type`, with the
  // recorder in front of its class procedure and the Tahoma font unless `withFont` is false.
  HWND Button(DWORD type, const char* caption, int x, int y, int width = 120, int height = 21,
              HWND parent = nullptr, bool withFont = true) {
    HWND button = Child(parent ? parent : top_, x, y, width, height, "BUTTON", WS_VISIBLE | type);
    SetWindowTextA(button, caption);
    if (withFont) SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    PutRecorderInFront(button);
    return button;
  }

  // Both installers, in the order skinning runs them.
  void Install(HWND window = nullptr, int record = 0) {
    skin::SkinPushButtons(record ? record : record_, window ? window : top_);
    skin::SkinCheckBoxesAndRadios(record ? record : record_, window ? window : top_);
  }

  skin::ButtonEntry& Entry(HWND button) {
    return Record().buttonList[skin::FindButtonEntry(record_, button)];
  }

  // The control as RepaintButtonState draws it in `state`, then covered again.
  static Pixels LookOf(HWND control, UINT state) {
    skin::RepaintButtonState(control, state, false);
    Pixels look = Shown(control);
    Cover(control);
    return look;
  }

  runtime::OwnedFont font_{CreateFontA(-15, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0,
                                       0, 0, 0, "Tahoma")};
};

// ---- installing ----

TEST_F(ButtonSkinTest, InstallersTakeEachButtonTypeAsItsKind) {
  using Kind = skin::ButtonEntryKind;
  struct Case {
    DWORD type;
    bool installed;
    Kind kind;
    DWORD typeAfter;
  };
  const Case cases[] = {
      {BS_PUSHBUTTON, true, Kind::PushButton, BS_OWNERDRAW},
      {BS_DEFPUSHBUTTON, true, Kind::PushButton, BS_OWNERDRAW},
      {BS_USERBUTTON, true, Kind::PushButton, BS_OWNERDRAW},
      {BS_CHECKBOX, true, Kind::CheckBox, BS_CHECKBOX},
      {BS_AUTOCHECKBOX, true, Kind::CheckBox, BS_AUTOCHECKBOX},
      {BS_PUSHBOX, true, Kind::CheckBox, BS_PUSHBOX},
      {BS_AUTORADIOBUTTON, true, Kind::RadioButton, BS_AUTORADIOBUTTON},
      {BS_OWNERDRAW, false, Kind::PushButton, BS_OWNERDRAW},
      {BS_RADIOBUTTON, false, Kind::PushButton, BS_RADIOBUTTON},
      {BS_3STATE, false, Kind::PushButton, BS_3STATE},
      {BS_AUTO3STATE, false, Kind::PushButton, BS_AUTO3STATE},
      {BS_GROUPBOX, false, Kind::PushButton, BS_GROUPBOX},
  };
  std::vector<HWND> buttons;
  std::vector<LONG_PTR> styles;
  for (const Case& c : cases) {
    const std::string caption = "type " + std::to_string(c.type);
    buttons.push_back(Button(c.type, caption.c_str(), 4, 4 + 22 * static_cast<int>(buttons.size())));
    styles.push_back(GetWindowLongPtrA(buttons.back(), GWL_STYLE));
  }
  Install();

  int installed = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Case& c = cases[i];
    HWND button = buttons[i];
    SCOPED_TRACE("type " + std::to_string(c.type));
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), (styles[i] & ~0xF) | c.typeAfter);
    const int position = skin::FindButtonEntry(record_, button);
    if (!c.installed) {
      EXPECT_EQ(position, 0);
      EXPECT_EQ(WindowProc(button), Recorder);
      EXPECT_EQ(GetPropA(button, skin::property::Hw_hProc), nullptr);
      EXPECT_EQ(GetPropA(button, skin::property::Hw_lbID), nullptr);
      continue;
    }
    ++installed;
    ASSERT_GT(position, 0);
    const skin::ButtonEntry& entry = Record().buttonList[position];
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.caption, "type " + std::to_string(c.type));
    EXPECT_EQ(skin::PropertyInt(button, skin::property::Hw_lbID), position);
    EXPECT_EQ(skin::PropertyInt(button, skin::property::Hw_FuID), record_);
    EXPECT_EQ(entry.previousProc, Recorder);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(button, skin::property::Hw_hProc)), Recorder);
    EXPECT_EQ(WindowProc(button), skin::ButtonSkinProc);
  }
  // The first one registered filled the blank entry.
  EXPECT_EQ(Record().buttonList.Count(), installed);
  EXPECT_NE(Record().buttonList[1].window, nullptr);
}

TEST_F(ButtonSkinTest, NothingIsRegisteredWithoutButtonsOrWhileControlsAreNotSkinned) {
  Child(top_, 4, 4, 80, 20, "STATIC");
  Install();
  ASSERT_EQ(Record().buttonList.Count(), 1);
  EXPECT_EQ(Record().buttonList[1].window, nullptr);

  skin::SkinControls = 0;
  HWND push = Button(BS_PUSHBUTTON, "push", 4, 30);
  HWND check = Button(BS_CHECKBOX, "check", 4, 56);
  Install();
  ASSERT_EQ(Record().buttonList.Count(), 1);
  EXPECT_EQ(Record().buttonList[1].window, nullptr);
  for (HWND button : {push, check}) {
    EXPECT_EQ(WindowProc(button), Recorder);
    EXPECT_EQ(GetPropA(button, skin::property::Hw_FuID), nullptr);
  }
  EXPECT_EQ(GetWindowLongPtrA(push, GWL_STYLE) & 0xF, BS_PUSHBUTTON);
}

// ---- fonts ----

TEST_F(ButtonSkinTest, TheControlFontIsReadAndLeftToItsOwner) {
  // Larger than, and unlike, the system font that a control's DC holds by default.
  const runtime::OwnedFont font(CreateFontA(-24, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE,
                                            DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma"));
  gdip::Font byName;
  ASSERT_TRUE(byName.CreateFontByName("Tahoma", 24));
  gdip::FontFamily family;
  ASSERT_TRUE(byName.GdipGetFamily(family));
  const std::string familyName = family.GetFamilyName();
  ASSERT_NE(familyName, "");

  HWND push = Button(BS_PUSHBUTTON, "push", 4, 4, 120, 30, nullptr, false);
  HWND check = Button(BS_AUTOCHECKBOX, "check", 4, 40, 120, 30, nullptr, false);
  for (HWND button : {push, check}) {
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  }
  Install();
  for (HWND button : {push, check}) {
    const skin::ButtonEntry& entry = Entry(button);
    EXPECT_EQ(entry.fontFamily, familyName);
    EXPECT_EQ(entry.fontSize, 24);
    EXPECT_EQ(entry.fontStyle & 2, 2);  // italic
    // The font was only read: it still exists and the button still uses it.
    LOGFONTA read{};
    EXPECT_EQ(GetObjectA(font.Get(), sizeof read, &read), static_cast<int>(sizeof read));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)), font.Get());
  }
}

TEST_F(ButtonSkinTest, PushButtonsWithAnUnreadableFontTakeTheDefault) {
  // GDI+ makes no font of a vertical face: no family and size 0.
  const runtime::OwnedFont font(CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                            DEFAULT_CHARSET, 0, 0, 0, 0, "@Tahoma"));
  HWND push = Button(BS_PUSHBUTTON, "push", 4, 4, 120, 21, nullptr, false);
  HWND check = Button(BS_CHECKBOX, "check", 4, 30, 120, 21, nullptr, false);
  for (HWND button : {push, check}) {
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  }
  const skin::ControlFont unreadable = skin::ReadControlFont(push);
  ASSERT_EQ(unreadable.family, "");
  ASSERT_EQ(unreadable.size, 0);
  Install();
  EXPECT_EQ(Entry(push).fontFamily, "宋体");
  EXPECT_EQ(Entry(push).fontSize, 12);
  EXPECT_EQ(Entry(check).fontFamily, "");  // check boxes keep what was read
  EXPECT_EQ(Entry(check).fontSize, 0);
}

// ---- the hover protocol ----

TEST_F(ButtonSkinTest, EachChangeOfControlDrawsTheHoverLookOnce) {
  HWND check = Button(BS_AUTOCHECKBOX, "check", 4, 4);
  HWND push = Button(BS_PUSHBUTTON, "push", 4, 40, 90, 28);
  Install();
  const int checkPosition = skin::FindButtonEntry(record_, check);
  const int pushPosition = skin::FindButtonEntry(record_, push);
  const Pixels checkHot = LookOf(check, ODS_HOTLIGHT);
  const Pixels pushHot = LookOf(push, ODS_HOTLIGHT);
  ASSERT_FALSE(Same(checkHot, LookOf(check, 0)));
  ASSERT_FALSE(Same(pushHot, LookOf(push, 0)));
  const auto move = [](HWND control, int x) {
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(x, 5));
  };

  move(check, 3);
  EXPECT_TRUE(Same(Shown(check), checkHot));
  EXPECT_EQ(Record().hotEntry, checkPosition);
  EXPECT_EQ(Record().entryUnderMouse, checkPosition);
  Cover(check);
  move(check, 10);
  move(check, 30);
  EXPECT_TRUE(Untouched(Shown(check))) << "a move within the control drew again";

  move(push, 3);
  EXPECT_TRUE(Same(Shown(push), pushHot));
  EXPECT_TRUE(Untouched(Shown(check)));
  EXPECT_EQ(Record().hotEntry, pushPosition);
  Cover(push);
  move(push, 20);
  EXPECT_TRUE(Untouched(Shown(push)));

  move(check, 3);
  EXPECT_TRUE(Same(Shown(check), checkHot));
  EXPECT_TRUE(Untouched(Shown(push)));
  Cover(check);

  // The same position drawn hot by another control family is another control.
  Record().hotFamily = skin::ControlFamily::Combo;
  move(check, 4);
  EXPECT_TRUE(Same(Shown(check), checkHot));
  EXPECT_EQ(Record().hotFamily, skin::ControlFamily::Button);
  Cover(check);

  // Releasing the mouse button lets the next move draw the hover look again.
  SendMessageA(check, WM_LBUTTONUP, 0, MAKELPARAM(4, 5));
  EXPECT_EQ(Record().hotEntry, 0);
  move(check, 4);
  EXPECT_TRUE(Same(Shown(check), checkHot));
  EXPECT_EQ(TimesReached(check, WM_MOUSEMOVE), 6);  // every move is passed on
}

TEST_F(ButtonSkinTest, LeavingRepaintsThePlainOrFocusedLook) {
  HWND push = Button(BS_PUSHBUTTON, "push", 4, 4, 90, 28);
  Install();
  const Pixels focused = LookOf(push, ODS_FOCUS);
  const Pixels plain = LookOf(push, 0);
  ASSERT_FALSE(Same(focused, plain));

  SendMessageA(push, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(Entry(push).focused, 1);
  SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  SendMessageA(push, WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(Same(Shown(push), focused));
  EXPECT_EQ(Record().hotEntry, 0);

  SendMessageA(push, WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(Entry(push).focused, 0);
  Cover(push);
  SendMessageA(push, WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(Same(Shown(push), plain));
  for (UINT message : {WM_SETFOCUS, WM_KILLFOCUS, WM_MOUSELEAVE}) {
    EXPECT_GE(TimesReached(push, message), 1) << message;
  }
}

// ---- the other messages ----

TEST_F(ButtonSkinTest, MessagesKeptFromOrPassedToThePreviousProcedure) {
  HWND push = Button(BS_PUSHBUTTON, "push", 4, 4, 90, 28);
  Install();
  SetPropA(push, skin::property::Kj_Ztys, skin::PropertyValue(RGB(0, 0xAB, 0)));
  const Picture target(4, 4, [](int, int) { return 0; });

  // A double click reaches the button only as its first click.
  EXPECT_EQ(SendMessageA(push, WM_LBUTTONDBLCLK, 0, 0), 0);
  EXPECT_EQ(TimesReached(push, WM_LBUTTONDBLCLK), 0);
  // Nothing is erased; the DC gets the button's text colour and its old one comes back.
  SetTextColor(target.Dc(), RGB(0x12, 0x34, 0x56));
  SetBkMode(target.Dc(), OPAQUE);
  EXPECT_EQ(SendMessageA(push, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Dc()), 0),
            RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(GetTextColor(target.Dc()), RGB(0, 0xAB, 0));
  EXPECT_EQ(GetBkMode(target.Dc()), TRANSPARENT);
  SetTextColor(target.Dc(), RGB(0, 0, 0));
  EXPECT_EQ(SendMessageA(push, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Dc()), 0), 0);
  EXPECT_EQ(TimesReached(push, WM_ERASEBKGND), 0);
  EXPECT_EQ(SendMessageA(push, WM_NCPAINT, 1, 0), 1);
  EXPECT_EQ(TimesReached(push, WM_NCPAINT), 0);

  // The caption follows the text, also when it is cleared with a null text.
  SetWindowTextA(push, "renamed");
  EXPECT_EQ(Entry(push).caption, "renamed");
  SendMessageA(push, WM_SETTEXT, 0, 0);
  EXPECT_EQ(Entry(push).caption, "");
  EXPECT_EQ(TimesReached(push, WM_SETTEXT), 2);

  // A move invalidates the whole control.
  ValidateRect(push, nullptr);
  SendMessageA(push, WM_MOVE, 0, 0);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(push, &update, FALSE));
  EXPECT_EQ(update.right - update.left, 90);
  EXPECT_EQ(TimesReached(push, WM_MOVE), 1);

  // Anything else goes to the previous procedure, whose answer comes back.
  EXPECT_EQ(SendMessageA(push, kProbe, 0, 0), kProbeAnswer);
  // Owner-drawn push buttons paint through WM_DRAWITEM: their WM_PAINT is passed on.
  UpdateWindow(push);
  EXPECT_EQ(TimesReached(push, WM_PAINT), 1);
}

TEST_F(ButtonSkinTest, CheckChangesAndPaintsShowTheSkinnedLook) {
  HWND check = Button(BS_AUTOCHECKBOX, "", 4, 4);
  HWND radio = Button(BS_AUTORADIOBUTTON, "", 4, 40, 120, 20);
  HWND push = Button(BS_PUSHBUTTON, "", 4, 70, 90, 28);
  Install();
  const Pixels checkPlain = LookOf(check, 0);

  struct Case {
    const char* what;
    HWND control;
    UINT message;
    WPARAM wParam;
    bool repainted;
  };
  const Case cases[] = {
      {"press on a check box", check, WM_LBUTTONDOWN, MK_LBUTTON, true},
      {"space on a check box", check, WM_KEYDOWN, VK_SPACE, true},
      {"another key on a check box", check, WM_KEYDOWN, 'A', false},
      {"press on a radio button", radio, WM_LBUTTONDOWN, MK_LBUTTON, true},
      {"press on a push button", push, WM_LBUTTONDOWN, MK_LBUTTON, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cover(c.control);
    Reached().clear();
    EXPECT_EQ(SendMessageA(c.control, c.message, c.wParam, MAKELPARAM(3, 3)), 0);
    EXPECT_EQ(TimesReached(c.control, c.message), 1);
    const Pixels shown = Shown(c.control);
    ReleaseCapture();
    if (c.repainted) {
      // The whole area, over whatever the class procedure drew for the press.
      EXPECT_TRUE(Near(shown.At(shown.Width() - 2, 1), kBack));
      EXPECT_TRUE(Near(shown.At(1, shown.Height() - 2), kBack));
    } else {
      EXPECT_TRUE(Untouched(shown));
    }
  }

  // BM_SETCHECK is passed on and shows the checked picture; WM_PAINT is answered by the skin.
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(Near(Shown(check).At(0, 4), 0x185184)) << "checked frame";
  SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
  Cover(check);
  Reached().clear();
  InvalidateRect(check, nullptr, TRUE);
  UpdateWindow(check);
  EXPECT_TRUE(Same(Shown(check), checkPlain));
  EXPECT_EQ(TimesReached(check, WM_PAINT), 0);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(check, &update, FALSE)) << "the paint left the control invalid";
}

// ---- after the record has gone ----

TEST_F(ButtonSkinTest, MessagesAfterTheRecordHasGoneReachThePreviousProcedure) {
  // Another registered window, record 2, with its own check box.
  HWND other = Window("STATIC", WS_POPUP, 0, 0, 200, 100);
  const Picture otherBack(200, 100, [](int, int) { return 0x808080; });
  const int otherRecord = Register(other, otherBack.Dc());
  HWND otherCheck = Button(BS_AUTOCHECKBOX, "theirs", 4, 4, 120, 21, other);
  HWND mine = Button(BS_AUTOCHECKBOX, "mine", 4, 4);
  Install(other, otherRecord);
  Install();

  // This window's record goes; the other one moves to position 1 and its check box with it, while
  // `mine` still says record 1 at position 1, which now names the other window's check box.
  skin::RemoveRecord(record_);
  ASSERT_EQ(skin::PropertyInt(otherCheck, skin::property::Hw_FuID), 1);
  ASSERT_EQ(skin::PropertyInt(mine, skin::property::Hw_FuID), 1);
  ASSERT_EQ(skin::PropertyInt(mine, skin::property::Hw_lbID), 1);
  SetWindowTextA(mine, "still mine");
  EXPECT_EQ(skin::WindowRegistry[1].buttonList[1].caption, "theirs");
  SendMessageA(mine, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(skin::WindowRegistry[1].hotEntry, 0);
  EXPECT_EQ(SendMessageA(mine, kProbe, 0, 0), kProbeAnswer);
  EXPECT_EQ(TimesReached(mine, WM_SETTEXT), 1);

  // With no record at all the procedure only passes messages on, a double click too.
  skin::WindowRegistry.Clear();
  SendMessageA(mine, WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_EQ(TimesReached(mine, WM_LBUTTONDBLCLK), 1);
  EXPECT_EQ(SendMessageA(otherCheck, kProbe, 0, 0), kProbeAnswer);
}

using ButtonSkinDeathTest = ButtonSkinTest;

TEST_F(ButtonSkinDeathTest, AListPositionOutsideTheListIsFatal) {
  HWND check = Button(BS_AUTOCHECKBOX, "check", 4, 4);
  Install();
  SetPropA(check, skin::property::Hw_lbID, skin::PropertyValue(7));
  EXPECT_EXIT(SendMessageA(check, kProbe, 0, 0),
              testing::ExitedWithCode(runtime::kFatalExitCode), "position 7 outside 1..1");
}

// ---- the painters ----

// A check box 21 pixels high: its picture lies at y1 = 4.
TEST_F(ButtonSkinTest, CheckBoxShowsItsPicturesOverTheBackground) {
  HWND check = Button(BS_AUTOCHECKBOX, "", 4, 4, 60, 21);
  Install();
  constexpr int kTop = 4;
  const Decoded clear(resources::CheckBoxImage), checked(resources::CheckBoxCheckedImage);

  skin::PaintCheckBox(check, 0);
  Pixels shown = Shown(check);
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 13; ++x) {
      const gdip::ARGB pixel = clear.At(x, y);
      ASSERT_TRUE(Near(shown.At(x, kTop + y), Blend(kBack, pixel & 0xFFFFFF, pixel >> 24), 2))
          << x << "," << y;
    }
  }
  EXPECT_TRUE(Near(shown.At(1, kTop + 1), 0xDEDFD6, 2));
  EXPECT_TRUE(Near(shown.At(6, kTop - 1), kBack)) << "above the picture";
  EXPECT_TRUE(Near(shown.At(14, kTop + 6), kBack)) << "right of the picture";

  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  skin::PaintCheckBox(check, 0);
  shown = Shown(check);
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 13; ++x) {
      ASSERT_TRUE(Near(shown.At(x, kTop + y), checked.At(x, y) & 0xFFFFFF, 2)) << x << "," << y;
    }
  }
  EXPECT_TRUE(Near(shown.At(0, kTop), 0x185184, 0)) << "frame RGB(24, 81, 132)";
  EXPECT_TRUE(Near(shown.At(12, kTop + 12), 0x185184, 0));
  EXPECT_TRUE(Near(shown.At(9, kTop + 3), 0x246E75, 0)) << "check mark RGB(36, 110, 117)";
}

// ---- the focus cue and the UI state ----

// Wine keeps no UI state (WM_QUERYUISTATE answers 0 whatever was set): in front of the class
// procedure a stand-in keeps it as the system does, set and cleared by WM_UPDATEUISTATE.
UINT& UiState() {
  static UINT state = 0;
  return state;
}
std::optional<LRESULT> KeepUiState(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_QUERYUISTATE) return UiState();
  if (message != WM_UPDATEUISTATE) return std::nullopt;
  if (LOWORD(wParam) == UIS_SET) UiState() |= HIWORD(wParam);
  if (LOWORD(wParam) == UIS_CLEAR) UiState() &= ~UINT{HIWORD(wParam)};
  return 0;
}

// A click gives a check box the focus but, while the window hides focus cues (as after mouse
// input), no cue: it looks as it did before. The key that clears the state (WM_UPDATEUISTATE from
// the dialog manager) shows the cue at once, and setting the state hides it again.
TEST_F(ButtonSkinTest, AClickShowsNoFocusCueUntilTheUiStateShowsThem) {
  HWND box = Button(BS_CHECKBOX, "focus", 20, 20, 120, 24);
  SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecorderAnswering<KeepUiState>));
  Install();
  UiState() = UISF_HIDEFOCUS;
  SetFocus(top_);
  skin::RepaintButtonState(box, 0, false);
  const Pixels plain = Shown(box);

  POINT middle{60, 12};
  ClientToScreen(box, &middle);
  test_support::ClickAt(middle);
  test_support::MovePointer({middle.x + 200, middle.y + 200});  // off it: no hover look
  ASSERT_TRUE(test_support::WaitFor([&] { return GetFocus() == box; })) << "not focused";
  EXPECT_TRUE(test_support::WaitFor([&] { return Same(Shown(box), plain); }))
      << "a focus cue after the click";

  SendMessageA(box, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  EXPECT_FALSE(Same(Shown(box), plain)) << "no focus cue once the state shows them";
  SendMessageA(box, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  EXPECT_TRUE(Same(Shown(box), plain)) << "the cue stayed once the state hides them";
}

// A push button's face, drawn focused, shows the cue only while the UI state does not hide it.
TEST_F(ButtonSkinTest, APushButtonDrawnFocusedFollowsTheUiState) {
  HWND push = Button(BS_PUSHBUTTON, "focus", 20, 20, 120, 24);
  SetWindowLongPtrA(push, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecorderAnswering<KeepUiState>));
  Install();
  UiState() = UISF_HIDEFOCUS;
  const Pixels plain = LookOf(push, 0);
  EXPECT_TRUE(Same(LookOf(push, ODS_FOCUS), plain));
  UiState() = 0;
  EXPECT_FALSE(Same(LookOf(push, ODS_FOCUS), plain));
  EXPECT_TRUE(Same(LookOf(push, ODS_FOCUS | ODS_NOFOCUSRECT), plain));
}

TEST_F(ButtonSkinTest, OnlyTheHotBitGivesTheHoverTint) {
  HWND check = Button(BS_AUTOCHECKBOX, "", 4, 4, 60, 21);
  HWND radio = Button(BS_AUTORADIOBUTTON, "", 4, 40, 60, 20);
  Install();
  struct Case {
    HWND control;
    void (*paint)(HWND, UINT);
    int x, y;  // inside the mark, near the start of the accent wash
  };
  for (const Case& c : {Case{check, skin::PaintCheckBox, 3, 6}, Case{radio, skin::PaintRadioButton, 5, 7}}) {
    c.paint(c.control, 0);
    const Pixels plain = Shown(c.control);
    c.paint(c.control, ODS_FOCUS | ODS_SELECTED);
    EXPECT_TRUE(Same(Shown(c.control), plain)) << "a state bit other than the hot one counted";
    c.paint(c.control, ODS_HOTLIGHT);
    const Pixels hot = Shown(c.control);
    // The accent (blue) wash over the mark; the background beside it untouched.
    const Rgb before = plain.At(c.x, c.y), after = hot.At(c.x, c.y);
    EXPECT_GT(Blue(after) - Red(after), Blue(before) - Red(before) + 40)
        << std::hex << before << " -> " << after;
    EXPECT_EQ(hot.At(40, 10), plain.At(40, 10));
  }
}

// A radio button 20 pixels high: y0 = 4, the dot's box is (5, 7, 6, 6).
TEST_F(ButtonSkinTest, RadioButtonShowsItsDotOnlyWhenChecked) {
  HWND radio = Button(BS_AUTORADIOBUTTON, "", 4, 4, 60, 20);
  Install();
  skin::PaintRadioButton(radio, 0);
  const Pixels clear = Shown(radio);
  // A light shaded disc inside a dark ring.
  const Rgb disc = clear.At(8, 10);
  EXPECT_GT(Red(disc), 150);
  EXPECT_LT(std::abs(Red(disc) - Blue(disc)), 12);
  EXPECT_LT(std::min(Red(clear.At(1, 10)), Red(clear.At(2, 10))), Red(kBack) - 40) << "ring";
  EXPECT_TRUE(Near(clear.At(20, 10), kBack));

  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  skin::PaintRadioButton(radio, 0);
  const Pixels checked = Shown(radio);
  // Teal towards the dot's edge, lighter at its centre.
  const Rgb dot = checked.At(6, 10);
  EXPECT_GT(Green(dot) - Red(dot), 40) << std::hex << dot;
  EXPECT_GT(Blue(dot) - Red(dot), 40) << std::hex << dot;
  EXPECT_GT(Red(checked.At(8, 10)), Red(dot));
  for (int y = 0; y < checked.Height(); ++y) {
    for (int x = 0; x < checked.Width(); ++x) {
      if (x >= 4 && x <= 12 && y >= 6 && y <= 14) continue;
      ASSERT_EQ(checked.At(x, y), clear.At(x, y)) << "outside the dot at " << x << "," << y;
    }
  }
}

TEST_F(ButtonSkinTest, ARadioButtonLowerThanItsRingIsClipped) {
  HWND radio = Button(BS_AUTORADIOBUTTON, "", 4, 4, 60, 10);  // y0 = -1
  Install();
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  Cover(radio);
  skin::PaintRadioButton(radio, ODS_HOTLIGHT);
  const Pixels shown = Shown(radio);
  EXPECT_EQ(shown.Height(), 10);
  EXPECT_FALSE(Untouched(shown));
  EXPECT_TRUE(Near(shown.At(30, 5), kBack));
}

TEST_F(ButtonSkinTest, CaptionIsDrawnBesideTheMarkInTheTextColour) {
  HWND check = Button(BS_AUTOCHECKBOX, "MMMM", 4, 4, 90, 21);
  HWND radio = Button(BS_AUTORADIOBUTTON, "MMMM", 4, 40, 90, 20);
  Install();
  struct Case {
    HWND control;
    void (*paint)(HWND, UINT);
    int left;  // the caption's layout box starts here
  };
  for (const Case& c : {Case{check, skin::PaintCheckBox, 17}, Case{radio, skin::PaintRadioButton, 18}}) {
    SetPropA(c.control, skin::property::Kj_Ztys, skin::PropertyValue(RGB(255, 0, 0)));
    c.paint(c.control, 0);
    const Pixels shown = Shown(c.control);
    int red = 0, leftOfBox = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        const Rgb pixel = shown.At(x, y);
        if (Red(pixel) < 180 || Green(pixel) > 120) continue;
        ++red;
        leftOfBox += x < c.left;
      }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(leftOfBox, 0);
  }
}

TEST_F(ButtonSkinTest, RepaintingLeavesNoGdiObjectsBehind) {
  HWND check = Button(BS_AUTOCHECKBOX, "check", 4, 4);
  HWND radio = Button(BS_AUTORADIOBUTTON, "radio", 4, 30);
  HWND push = Button(BS_PUSHBUTTON, "push", 4, 60, 90, 28);
  Install();
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  const auto round = [&] {
    for (HWND control : {check, radio, push}) {
      skin::RepaintButtonState(control, 0, true);
      SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
      SendMessageA(control, WM_MOUSELEAVE, 0, 0);
      InvalidateRect(control, nullptr, TRUE);
      UpdateWindow(control);
      skin::ReadControlFont(control);
    }
  };
  for (int i = 0; i < 5; ++i) round();
  const int before = LiveGdiObjects();
  for (int i = 0; i < 50; ++i) round();
  EXPECT_EQ(LiveGdiObjects(), before);
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes the skinned buttons, three times enlarged ----

TEST_F(ButtonSkinTest, ShotOfTheSkinnedButtons) {
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the controls";
  skin::AccentColour = 0xDDCA22;
  struct Row {
    DWORD type;
    UINT check;
    UINT state;
    int height;
  };
  const Row rows[] = {
      {BS_AUTOCHECKBOX, BST_UNCHECKED, 0, 21},       {BS_AUTOCHECKBOX, BST_CHECKED, 0, 21},
      {BS_AUTOCHECKBOX, BST_UNCHECKED, ODS_HOTLIGHT, 21}, {BS_AUTOCHECKBOX, BST_CHECKED, ODS_HOTLIGHT, 20},
      {BS_AUTORADIOBUTTON, BST_UNCHECKED, 0, 20},    {BS_AUTORADIOBUTTON, BST_CHECKED, 0, 20},
      {BS_AUTORADIOBUTTON, BST_UNCHECKED, ODS_HOTLIGHT, 21}, {BS_AUTORADIOBUTTON, BST_CHECKED, ODS_HOTLIGHT, 10},
      {BS_PUSHBUTTON, BST_UNCHECKED, 0, 26},         {BS_PUSHBUTTON, BST_UNCHECKED, ODS_HOTLIGHT, 26},
      {BS_PUSHBUTTON, BST_UNCHECKED, ODS_FOCUS, 26},
  };
  constexpr int kWidth = 140;
  std::vector<HWND> controls;
  int y = 4;
  for (const Row& row : rows) {
    controls.push_back(Button(row.type, "选项 Option", 4, y, kWidth - 8, row.height));
    y += row.height + 3;
  }
  Install();
  for (size_t i = 0; i < controls.size(); ++i) {
    if (rows[i].check) SendMessageA(controls[i], BM_SETCHECK, rows[i].check, 0);
    skin::RepaintButtonState(controls[i], rows[i].state, false);
  }
  SaveEnlarged(top_, kWidth, y, 3, file);
}

}  // namespace
