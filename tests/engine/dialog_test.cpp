// A dialog made from a resource template (DialogBoxParam, class #32770), skinned in WM_INITDIALOG:
// the skin draws its frame and controls, the dialog keys (Tab, Enter, Esc) and the default button
// work as in an unskinned dialog, the drawn close button ends it with IDCANCEL, and nothing of it
// outlives it. The dialog runs its modal loop on a thread of its own; the test drives it with real
// input and reads the screen back.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/program_under_test.h"
#include "tests/engine/dialog_template.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/keyboard.h"
#include "tests/support/pictures.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/window_lists.h"

namespace {

using namespace skin_window_test;
using test_support::ChannelsWithin;
using test_support::ClientShot;
using test_support::PressKeys;
using test_support::Rgb;
using test_support::WaitFor;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// The skinned background, far from every system colour.
constexpr COLORREF kBackground = RGB(0x40, 0x60, 0x80);
constexpr Rgb kBackgroundRgb = 0x406080;

// A system colour as 0x00RRGGBB.
Rgb SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// Asked of the dialog on its own thread: the window that has the focus there.
constexpr UINT kAskFocus = WM_APP + 1;

// One run of the dialog, shared between its thread and the test.
struct DialogRun {
  skin::SkinEngine& engine;
  bool skinned = true;                // else the dialog is left as the system makes it
  skin::SkinWindowOptions options;    // SkinWindow's choices
  std::atomic<HWND> dialog{nullptr};  // set once skinned
  std::string name;                   // the edit's text, read when OK was pressed
  bool remembered = false;            // the check box's state then
};

DialogRun* RunOf(HWND dialog) {
  return reinterpret_cast<DialogRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// OK reads the controls back; OK and Cancel end the dialog with their identifier.
INT_PTR OnCommand(HWND dialog, WORD id) {
  if (id == IDOK) {
    char text[64] = "";
    GetDlgItemTextA(dialog, IDC_NAME_EDIT, text, sizeof text);
    RunOf(dialog)->name = text;
    RunOf(dialog)->remembered = IsDlgButtonChecked(dialog, IDC_REMEMBER_BOX) == BST_CHECKED;
  }
  if (id != IDOK && id != IDCANCEL) return FALSE;
  EndDialog(dialog, id);
  return TRUE;
}

INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      if (RunOf(dialog)->skinned) RunOf(dialog)->engine.SkinWindow(dialog, RunOf(dialog)->options);
      RunOf(dialog)->dialog = dialog;
      return TRUE;  // the focus goes to the first tab stop, the edit
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam));
    case kAskFocus:
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, reinterpret_cast<LONG_PTR>(GetFocus()));
      return TRUE;
    default:
      return FALSE;
  }
}

// DialogBoxParam on a thread of its own, from construction until it returns. A dialog still open
// when the object goes is cancelled.
class ModalDialog {
 public:
  explicit ModalDialog(DialogRun& run)
      : run_(run), thread_([this] {
          threadId_ = GetCurrentThreadId();
          result_ = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SKINNED_DIALOG),
                                    nullptr, TestDialogProc, reinterpret_cast<LPARAM>(&run_));
          windowsLeft_ = static_cast<int>(test_support::ThreadWindows(threadId_).size());
          ended_ = true;
        }) {}
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;
  ~ModalDialog() {
    if (!ended_ && run_.dialog) PostMessageA(run_.dialog, WM_COMMAND, IDCANCEL, 0);
    thread_.join();
  }

  // Whether DialogBoxParam returned within `milliseconds`.
  bool Ended(int milliseconds = 5000) const {
    return WaitFor([this] { return ended_.load(); }, milliseconds);
  }
  // What DialogBoxParam returned; the windows its thread still had then.
  [[nodiscard]] INT_PTR Result() const { return result_; }
  [[nodiscard]] int WindowsLeft() const { return windowsLeft_; }

 private:
  DialogRun& run_;
  std::atomic<bool> ended_{false};
  INT_PTR result_ = 0;
  int windowsLeft_ = -1;
  DWORD threadId_ = 0;
  std::thread thread_;
};

class DialogTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    skin::BackgroundColour = kBackground;
    // The pointer starts in a corner of the screen, away from where the dialog opens.
    test_support::MovePointer(
        {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
  }

  // Waits until the dialog is shown, active and painted by the skin; call under
  // ASSERT_NO_FATAL_FAILURE.
  void WaitUntilShown(const DialogRun& run) {
    ASSERT_TRUE(WaitFor([&] { return run.dialog && IsWindowVisible(run.dialog); }))
        << "the dialog did not open";
    dialog_ = run.dialog;
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog_; })) << "not active";
    if (!run.skinned) return;
    ASSERT_TRUE(WaitFor([&] { return ChannelsWithin(BodyPixel(), kBackgroundRgb, 8); }))
        << "the body is not the skin's background";
  }

  // A pixel of the dialog's body, below the title bar and left of the buttons, away from the
  // controls.
  Rgb BodyPixel() const {
    RECT client{};
    GetClientRect(dialog_, &client);
    return ClientShot(dialog_).At(20, client.bottom - 20);
  }

  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  bool BoxTicked() const {
    return SendMessageA(Item(IDC_REMEMBER_BOX), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  HWND Focused() const { return reinterpret_cast<HWND>(SendMessageA(dialog_, kAskFocus, 0, 0)); }
  // Whether the control answers to the dialog manager as the default push button.
  bool IsDefault(int id) const {
    return (SendMessageA(Item(id), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
  }
  // The middle of the drawn close button, the strip's last button, on the screen.
  POINT CloseButtonOnScreen() {
    const RECT strip = engine_.GetButtonStripRect(dialog_);
    POINT point{strip.right - 20, (strip.top + strip.bottom) / 2};
    ClientToScreen(dialog_, &point);
    return point;
  }

  HWND dialog_ = nullptr;
};

// The body and title bar show the skin's background, not the dialog's system colour; the caption,
// the close button's glyph and the push buttons are the skin's drawing.
TEST_F(DialogTest, TheSkinDrawsTheFrameTheCloseButtonAndTheControls) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  ASSERT_TRUE(program_under_test::WaitUntilSettled(dialog_)) << "the dialog kept changing";
  const ClientShot shot(dialog_);
  const RECT strip = engine_.GetButtonStripRect(dialog_);
  ASSERT_FALSE(IsRectEmpty(&strip)) << "no drawn title buttons";

  // Left of the caption, in the title bar, and below the controls: the skin's background.
  EXPECT_TRUE(ChannelsWithin(shot.At(8, 12), kBackgroundRgb, 24)) << std::hex << shot.At(8, 12);
  EXPECT_TRUE(ChannelsWithin(BodyPixel(), kBackgroundRgb, 8)) << std::hex << BodyPixel();
  // The caption and the close glyph: light pixels on the dark background.
  const auto lightPixels = [&](const RECT& area) {
    int light = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        light += ChannelsWithin(shot.At(x, y), 0xE0E0E0, 48);
      }
    }
    return light;
  };
  EXPECT_GT(lightPixels({20, 4, strip.left - 4, 24}), 30) << "no caption";
  EXPECT_GT(lightPixels(strip), 10) << "no close glyph";
  // The push buttons are the skin's: no system button face at their corners, which show the
  // background through the rounded outline; OK, the default button, has an outline of its own.
  const Rgb systemFace = SystemColour(COLOR_BTNFACE);
  const auto onButton = [&](int id, int x, int y) {
    RECT button{};
    GetWindowRect(Item(id), &button);
    POINT point{button.left + x, button.top + y};
    ScreenToClient(dialog_, &point);
    return shot.At(point.x, point.y);
  };
  for (const int id : {IDOK, IDCANCEL}) {
    EXPECT_FALSE(ChannelsWithin(onButton(id, 0, 0), systemFace, 6)) << "a system-drawn button";
  }
  RECT ok{};
  GetClientRect(Item(IDOK), &ok);
  EXPECT_FALSE(
      ChannelsWithin(onButton(IDOK, 0, ok.bottom / 2), onButton(IDCANCEL, 0, ok.bottom / 2), 24))
      << "OK's outline is not the default button's";
}

// The keys of a dialog, from the focus in the edit: what has the focus before the last key, and
// what DialogBoxParam returns after it.
struct KeyCase {
  const char* name;
  std::vector<WORD> moves;  // keys pressed first, one at a time
  int focusedId;            // the control focused after them
  WORD last;                // then this key
  INT_PTR result;
};

void PrintTo(const KeyCase& keys, std::ostream* out) { *out << keys.name; }

class DialogKeys : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, MoveTheFocusAndEndTheDialog) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  ASSERT_EQ(Focused(), Item(IDC_NAME_EDIT));
  for (const WORD key : GetParam().moves) {
    const HWND before = Focused();
    PressKeys({key});
    ASSERT_TRUE(WaitFor([&] { return Focused() != before; })) << "key " << key << " moved nothing";
  }
  EXPECT_EQ(Focused(), Item(GetParam().focusedId));
  PressKeys({GetParam().last});
  ASSERT_TRUE(modal.Ended()) << "the dialog is still open";
  EXPECT_EQ(modal.Result(), GetParam().result);
  EXPECT_EQ(modal.WindowsLeft(), 0);
  EXPECT_FALSE(IsWindow(dialog_));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, DialogKeys,
    ::testing::Values(KeyCase{"EnterInTheEdit", {}, IDC_NAME_EDIT, VK_RETURN, IDOK},
                      KeyCase{"EscapeInTheEdit", {}, IDC_NAME_EDIT, VK_ESCAPE, IDCANCEL},
                      KeyCase{"EnterOnTheCheckBox", {VK_TAB}, IDC_REMEMBER_BOX, VK_RETURN, IDOK},
                      KeyCase{"EnterOnOk", {VK_TAB, VK_TAB}, IDOK, VK_RETURN, IDOK},
                      KeyCase{
                          "EnterOnCancel", {VK_TAB, VK_TAB, VK_TAB}, IDCANCEL, VK_RETURN, IDCANCEL},
                      KeyCase{"EnterAfterTheTabOrderWrapped",
                              {VK_TAB, VK_TAB, VK_TAB, VK_TAB},
                              IDC_NAME_EDIT,
                              VK_RETURN,
                              IDOK},
                      KeyCase{"EscapeOnOk", {VK_TAB, VK_TAB}, IDOK, VK_ESCAPE, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

// Text typed into the edit and the check box ticked with the space bar reach the dialog's own
// procedure, which reads them when Enter presses OK.
TEST_F(DialogTest, TypedTextAndTheTickedBoxReachTheDialogOnEnter) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  PressKeys({'A', 'B', 'C'});
  ASSERT_TRUE(WaitFor([&] { return GetWindowTextLengthA(Item(IDC_NAME_EDIT)) == 3; }));
  PressKeys({VK_TAB, VK_SPACE});
  ASSERT_TRUE(WaitFor([&] { return BoxTicked(); }));
  PressKeys({VK_RETURN});
  ASSERT_TRUE(modal.Ended());
  EXPECT_EQ(modal.Result(), IDOK);
  EXPECT_EQ(run.name, "abc");
  EXPECT_TRUE(run.remembered);
}

// Which push button is the default, OK's and Cancel's answer to WM_GETDLGCODE, at each stop of
// the tab order.
struct DefaultAt {
  int focusedId;  // by identifier: the two dialogs' windows differ
  bool ok, cancel;
};

// The default push button follows the focus round the tab order as it does in the same dialog
// unskinned: a focused push button is the default one, and OK is again once the focus leaves them.
TEST_F(DialogTest, TheDefaultButtonFollowsTheFocusAsInTheUnskinnedDialog) {
  const auto tour = [&](bool skinned, std::vector<DefaultAt>& stops) {
    DialogRun run{engine_, skinned};
    const ModalDialog modal(run);
    ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
    for (int stop = 0; stop < 5; ++stop) {
      if (stop > 0) {
        const HWND before = Focused();
        PressKeys({VK_TAB});
        ASSERT_TRUE(WaitFor([&] { return Focused() != before; }));
      }
      stops.push_back({GetDlgCtrlID(Focused()), IsDefault(IDOK), IsDefault(IDCANCEL)});
    }
    PressKeys({VK_ESCAPE});
    ASSERT_TRUE(modal.Ended());
  };
  std::vector<DefaultAt> unskinned, skinned;
  ASSERT_NO_FATAL_FAILURE(tour(false, unskinned));
  ASSERT_NO_FATAL_FAILURE(tour(true, skinned));
  ASSERT_EQ(skinned.size(), unskinned.size());
  for (size_t stop = 0; stop < skinned.size(); ++stop) {
    SCOPED_TRACE(testing::Message() << "stop " << stop);
    EXPECT_EQ(skinned[stop].focusedId, unskinned[stop].focusedId);
    EXPECT_EQ(skinned[stop].ok, unskinned[stop].ok);
    EXPECT_EQ(skinned[stop].cancel, unskinned[stop].cancel);
  }
  // What holds for every dialog: OK is the default at the start, Cancel once it has the focus.
  EXPECT_TRUE(skinned[0].ok);
  EXPECT_FALSE(skinned[0].cancel);
  EXPECT_TRUE(skinned[3].cancel);
  EXPECT_FALSE(skinned[3].ok);
}

TEST_F(DialogTest, TheDrawnCloseButtonEndsTheDialogWithCancel) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  test_support::ClickAt(CloseButtonOnScreen());
  ASSERT_TRUE(modal.Ended()) << "the dialog is still open";
  EXPECT_EQ(modal.Result(), IDCANCEL);
  EXPECT_EQ(modal.WindowsLeft(), 0);
}

// The drawn frame's bottom-right corner offers sizing only when the dialog is sizable: a dialog
// with a modal frame is not, unless the caller says so. The pointer rests there; the key typed
// after it shows that the move has been dealt with.
struct SizingCase {
  const char* name;
  std::optional<bool> sizable;
  const char* cursor;  // the system cursor shown on the corner
};

void PrintTo(const SizingCase& sizing, std::ostream* out) { *out << sizing.name; }

class DialogSizing : public DialogTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(DialogSizing, TheCornerOffersSizingOnlyWhenSizable) {
  DialogRun run{engine_, true, {.sizable = GetParam().sizable}};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  RECT client{};
  GetClientRect(dialog_, &client);
  POINT corner{client.right - 6, client.bottom - 6};  // in the corner zone, inside the rounding
  ClientToScreen(dialog_, &corner);
  test_support::MovePointer(corner);
  PressKeys({'Z'});
  ASSERT_TRUE(WaitFor([&] { return GetWindowTextLengthA(Item(IDC_NAME_EDIT)) == 1; }));
  CURSORINFO shown{};
  shown.cbSize = sizeof shown;
  ASSERT_TRUE(GetCursorInfo(&shown));
  EXPECT_EQ(shown.hCursor, LoadCursorA(nullptr, GetParam().cursor));
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(modal.Ended());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, DialogSizing,
                         ::testing::Values(SizingCase{"ModalFrame", std::nullopt, IDC_ARROW},
                                           SizingCase{"SizableByChoice", true, IDC_SIZENWSE}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keyboard focus shows on a skinned check box and push button once Tab brings it there (on the
// screen, where the control is), and goes with the focus: the control then looks exactly as it did
// before, with nothing of a focus rectangle left over the skin.
TEST_F(DialogTest, TabShowsTheFocusOnTheSkinnedControlsAndTakesItAway) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  ASSERT_TRUE(program_under_test::WaitUntilSettled(dialog_)) << "the dialog kept changing";
  // The control's pixels as the screen shows them.
  const auto look = [&](int id) {
    RECT area{};
    GetWindowRect(Item(id), &area);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&area), 2);
    const ClientShot shot(dialog_);
    std::vector<Rgb> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(shot.At(x, y));
    }
    return pixels;
  };
  const auto differing = [](const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += !ChannelsWithin(a[i], b[i], 16);
    return count;
  };
  // Each control's look before the focus first comes: the tab order runs edit, box, OK, Cancel.
  const int order[] = {IDC_REMEMBER_BOX, IDOK, IDCANCEL};
  std::vector<std::vector<Rgb>> plain;
  for (const int id : order) plain.push_back(look(id));
  for (size_t stop = 0; stop < std::size(order); ++stop) {
    const int id = order[stop];
    SCOPED_TRACE(testing::Message() << "control " << id);
    const HWND before = Focused();
    PressKeys({VK_TAB});
    ASSERT_TRUE(WaitFor([&] { return Focused() != before; }));
    ASSERT_EQ(Focused(), Item(id));
    EXPECT_TRUE(WaitFor([&] { return differing(look(id), plain[stop]) > 20; }))
        << "no focus shown: " << differing(look(id), plain[stop]) << " pixels changed";
  }
  PressKeys({VK_TAB});  // back to the edit: no control keeps a trace of the focus
  ASSERT_TRUE(WaitFor([&] { return Focused() == Item(IDC_NAME_EDIT); }));
  for (size_t stop = 0; stop < std::size(order); ++stop) {
    SCOPED_TRACE(testing::Message() << "control " << order[stop]);
    EXPECT_TRUE(WaitFor([&] { return differing(look(order[stop]), plain[stop]) == 0; }))
        << differing(look(order[stop]), plain[stop]) << " pixels differ once the focus has gone";
  }
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(modal.Ended());
}

// Space on the focused check box ticks it, and the skin shows the tick at once where its box is
// drawn; a second Space clears it, and the box looks as it did before.
TEST_F(DialogTest, SpaceTicksTheSkinnedCheckBoxWhereTheSkinDrawsIt) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  PressKeys({VK_TAB});
  ASSERT_TRUE(WaitFor([&] { return Focused() == Item(IDC_REMEMBER_BOX); }));
  ASSERT_TRUE(program_under_test::WaitUntilSettled(dialog_)) << "the dialog kept changing";
  RECT box{};  // the drawn box: the control's first 13 x 13 pixels, standing in its middle
  GetWindowRect(Item(IDC_REMEMBER_BOX), &box);
  MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&box), 2);
  box = {box.left + 2, (box.top + box.bottom) / 2 - 4, box.left + 11,
         (box.top + box.bottom) / 2 + 4};
  const ClientShot clear(dialog_);
  const auto changed = [&] { return ClientShot(dialog_).Differences(clear, box); };

  PressKeys({VK_SPACE});
  ASSERT_TRUE(WaitFor([&] { return BoxTicked(); }));
  EXPECT_TRUE(WaitFor([&] { return changed() > 10; })) << "no tick drawn: " << changed();
  PressKeys({VK_SPACE});
  ASSERT_TRUE(WaitFor([&] { return !BoxTicked(); }));
  EXPECT_TRUE(WaitFor([&] { return changed() == 0; })) << "the tick stayed: " << changed();
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(modal.Ended());
}

// Alt+Space opens the system menu (the popup menu window, class #32768) at the drawn caption: its
// top-left corner just below the drawn icon's bottom-left, where the system opens it under its own
// caption. Escape closes it, and the dialog goes on.
TEST_F(DialogTest, AltSpaceOpensTheSystemMenuBelowTheDrawnIcon) {
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  const auto menuShown = [] {
    for (const HWND window : test_support::TopLevelWindows()) {
      if (IsWindowVisible(window) && test_support::ClassOf(window) == "#32768") return window;
    }
    return HWND{nullptr};
  };
  test_support::PressChord({VK_MENU, VK_SPACE});
  HWND menu = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (menu = menuShown()) != nullptr; })) << "no menu";
  RECT placed{};
  GetWindowRect(menu, &placed);
  const RECT icon = engine_.GetCaptionIconRect(dialog_);
  POINT below{icon.left, icon.bottom};
  ClientToScreen(dialog_, &below);
  EXPECT_EQ(placed.left, below.x);
  EXPECT_EQ(placed.top, below.y);
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitFor([&] { return menuShown() == nullptr; })) << "the menu stayed";
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(modal.Ended());
}

// The system's high-contrast mode: the skin steps aside. The body shows the system's window colour
// with no pixel of the skin's background or picture left, and the push buttons are the system's
// again, the default one still answering as such. Once the mode goes off the dialog looks exactly
// as before. After a first round has made what the system keeps for drawing its own buttons, a
// second leaves exactly as many GDI objects as there were before it.
TEST_F(DialogTest, HighContrastLeavesTheDialogToTheSystemUntilItGoesOff) {
  // A checkered picture in the top-left corner, of colours the system's never are.
  static constexpr Rgb kSquares[] = {0xFF8000, 0x00FF80};
  skin::BackgroundPictureMode = skin::PictureMode::TopLeft;
  skin::BackgroundPicture =
      test_support::PatternPng(60, 60, [](int x, int y) { return kSquares[(x / 6 + y / 6) % 2]; });
  const auto skinColoured = [](const ClientShot& shot) {
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        for (const Rgb colour : {kBackgroundRgb, kSquares[0], kSquares[1]}) {
          count += ChannelsWithin(shot.At(x, y), colour, 8);
        }
      }
    }
    return count;
  };
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
  ASSERT_TRUE(program_under_test::WaitUntilSettled(dialog_)) << "the dialog kept changing";
  const ClientShot skinned(dialog_);
  ASSERT_GT(skinColoured(skinned), 1000) << "the skin does not show";
  const Rgb windowRgb = SystemColour(COLOR_WINDOW);
  const auto switchMode = [&](bool on) {
    engine_.highContrast = on;
    SendMessageA(dialog_, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  };
  const auto round = [&] {
    switchMode(true);
    ASSERT_TRUE(WaitFor([&] { return BodyPixel() == windowRgb; })) << std::hex << BodyPixel();
    ASSERT_TRUE(program_under_test::WaitUntilSettled(dialog_)) << "the dialog kept changing";
    EXPECT_EQ(skinColoured(ClientShot(dialog_)), 0) << "the skin's background or picture shows";
    EXPECT_EQ(GetWindowLongPtrA(Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongPtrA(Item(IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_TRUE(IsDefault(IDOK));

    switchMode(false);
    EXPECT_TRUE(WaitFor([&] { return ClientShot(dialog_).Differences(skinned) == 0; }))
        << ClientShot(dialog_).Differences(skinned) << " pixels differ from the skinned dialog";
    EXPECT_EQ(GetWindowLongPtrA(Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_TRUE(IsDefault(IDOK));
  };
  ASSERT_NO_FATAL_FAILURE(round());
  const int objects = test_support::LiveGdiObjects();
  ASSERT_NO_FATAL_FAILURE(round());
  EXPECT_EQ(test_support::LiveGdiObjects(), objects);
  PressKeys({VK_RETURN});
  ASSERT_TRUE(modal.Ended());
  EXPECT_EQ(modal.Result(), IDOK);
}

// A dialog skinned while the mode is on opens plain, OK its default push button drawn by the
// system; the skin takes it once the mode goes off.
TEST_F(DialogTest, ADialogSkinnedWhileHighContrastIsOnOpensPlain) {
  engine_.highContrast = true;
  DialogRun run{engine_};
  const ModalDialog modal(run);
  ASSERT_TRUE(WaitFor([&] { return run.dialog && IsWindowVisible(run.dialog); })) << "not open";
  dialog_ = run.dialog;
  const Rgb windowRgb = SystemColour(COLOR_WINDOW);
  EXPECT_TRUE(WaitFor([&] { return BodyPixel() == windowRgb; })) << std::hex << BodyPixel();
  EXPECT_EQ(GetWindowLongPtrA(Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  engine_.highContrast = false;
  SendMessageA(dialog_, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_TRUE(WaitFor([&] { return ChannelsWithin(BodyPixel(), kBackgroundRgb, 8); }))
      << std::hex << BodyPixel();
  EXPECT_TRUE(IsDefault(IDOK));
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(modal.Ended());
}

// After a first round has made what the system keeps for good, a dialog skinned, driven and
// closed leaves exactly as many GDI objects alive as there were before it.
TEST_F(DialogTest, NoGdiObjectOutlivesTheDialog) {
  const auto round = [&](bool byCloseButton) {
    DialogRun run{engine_};
    const ModalDialog modal(run);
    ASSERT_NO_FATAL_FAILURE(WaitUntilShown(run));
    PressKeys({'X', VK_TAB, VK_SPACE, VK_TAB});
    ASSERT_TRUE(WaitFor([&] { return Focused() == Item(IDOK); }));
    if (byCloseButton) {
      test_support::ClickAt(CloseButtonOnScreen());
    } else {
      PressKeys({VK_RETURN});
    }
    ASSERT_TRUE(modal.Ended());
  };
  ASSERT_NO_FATAL_FAILURE(round(false));
  const int before = test_support::LiveGdiObjects();
  for (const bool byCloseButton : {false, true}) {
    SCOPED_TRACE(byCloseButton ? "closed by the drawn button" : "ended by Enter");
    ASSERT_NO_FATAL_FAILURE(round(byCloseButton));
    EXPECT_EQ(test_support::LiveGdiObjects(), before);
  }
}

}  // namespace
