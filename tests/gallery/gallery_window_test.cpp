// The gallery window built in this process, skinned as gallery.exe skins it: every control taken by
// its skin exactly once (inside group boxes, the panel and the tab control too), the hover look
// moving across control families with real pointer moves, the containers, keyed controls, picture
// buttons and title bar as the gallery dresses them, no stale pixels after typing, keyboard
// scrolling and expanding, and no GDI objects or memory DCs left behind by many repaints.
#include "gallery/gallery_window.h"

#include <commctrl.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "resources/pictures.h"
#include "runtime/byte_set.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"
#include "runtime/text.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/colour_key_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/memory_dc_table.h"
#include "skin/paint/owner_lookup.h"
#include "skin/paint/scoped_dc.h"
#include "tests/gallery/gallery_environment.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/places.h"
#include "tests/support/pump.h"

namespace {

using gallery_test::GalleryEnvironment;
using paint_test::Picture;
using paint_test::Pixels;
using paint_test::Rgb;

constexpr Rgb kSentinel = 0x123456;  // what a covered control shows until something paints it

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GalleryEnvironment);

using test_support::LiveGdiObjects;
using test_support::Pump;
using test_support::WaitFor;

// Key releases this thread has taken from its queue while a Press runs (bit 31 of the flags: the
// key is going up).
int releasesTaken = 0;

LRESULT CALLBACK CountRelease(int code, WPARAM key, LPARAM flags) {
  if (code == HC_ACTION && (flags & 0x80000000)) ++releasesTaken;
  return CallNextHookEx(nullptr, code, key, flags);
}

// A keyboard hook on this thread for as long as the object lives.
class ScopedKeyboardHook {
 public:
  explicit ScopedKeyboardHook(HOOKPROC procedure)
      : hook_(SetWindowsHookExA(WH_KEYBOARD, procedure, nullptr, GetCurrentThreadId())) {}
  ScopedKeyboardHook(const ScopedKeyboardHook&) = delete;
  ScopedKeyboardHook& operator=(const ScopedKeyboardHook&) = delete;
  ~ScopedKeyboardHook() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  [[nodiscard]] bool Hooked() const { return hook_ != nullptr; }

 private:
  HHOOK hook_;
};

// Presses and releases each virtual key in turn, as the keyboard would, each one handled before the
// next: the queue has run until this thread took the key's release and dispatched what it brought.
void Press(std::initializer_list<WORD> keys) {
  const ScopedKeyboardHook hook(CountRelease);
  ASSERT_TRUE(hook.Hooked());
  for (const WORD key : keys) {
    const int before = releasesTaken;
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    EXPECT_TRUE(WaitFor([&] { return releasesTaken > before; })) << "key " << key << " not taken";
  }
}

// The whole control window as it shows now (frame included), read through its window DC.
Pixels Shown(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  const Picture copy(rect.right - rect.left, rect.bottom - rect.top, [](int, int) { return 0; });
  {
    const skin::ScopedWholeWindowDc dc(control);
    BitBlt(copy.Dc(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, dc.Get(), 0, 0, SRCCOPY);
  }
  return Pixels::Of(copy.Dc());
}

// Paints the whole control window in kSentinel behind the control's back.
void Cover(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  const RECT whole{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  const runtime::OwnedBrush brush(CreateSolidBrush(RGB(0x12, 0x34, 0x56)));
  const skin::ScopedWholeWindowDc dc(control);
  FillRect(dc.Get(), &whole, brush.Get());
}

int PixelsNotSentinel(const Pixels& shown) {
  int count = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) count += shown.At(x, y) != kSentinel;
  }
  return count;
}

// Of the pixels that `drawn` shows painted over the cover, how many `now` shows otherwise.
int ChangedWhereDrawn(const Pixels& drawn, const Pixels& now) {
  if (drawn.Width() != now.Width() || drawn.Height() != now.Height()) return 0;
  int count = 0;
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      count += drawn.At(x, y) != kSentinel && drawn.At(x, y) != now.At(x, y);
    }
  }
  return count;
}

bool IsLight(Rgb pixel) {
  return (pixel & 0xFF) >= 0xC0 && ((pixel >> 8) & 0xFF) >= 0xC0 && (pixel >> 16) >= 0xC0;
}

// How many pixels of `shown` at x >= `left` pass `test`.
template <typename Test>
int Count(const Pixels& shown, Test test, int left = 0) {
  int count = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = left; x < shown.Width(); ++x) count += test(shown.At(x, y));
  }
  return count;
}

// A left click where the pointer is; the caller waits for what it does.
void Click() {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

template <typename Entry>
std::set<HWND> Registered(const runtime::CountedArray<Entry>& list) {
  std::set<HWND> windows;
  for (const Entry& entry : list) {
    if (entry.window) windows.insert(entry.window);
  }
  return windows;
}

class GalleryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = GalleryEnvironment::Window();
    ASSERT_TRUE(GalleryEnvironment::ParkPointer()) << "a control or title button stayed lit";
  }

  HWND Control(gallery::ControlId id) const { return gallery::FindControl(window_, id); }
  HWND ChildOf(gallery::ControlId id, const char* className) const {
    return FindWindowExA(Control(id), nullptr, className, nullptr);
  }
  skin::SkinWindowRecord& Record() const {
    return skin::WindowRegistry[skin::FindRecordIndex(window_)];
  }

  // The pointer to (x, y) of the control's window, the queue run until the control's skin has
  // handled a move over it (the entry under the mouse, cleared first, names the control again).
  void PointAt(HWND control, int x, int y) const {
    RECT rect{};
    GetWindowRect(control, &rect);
    Record().entryUnderMouse = 0;
    SetCursorPos(rect.left + x, rect.top + y);
    EXPECT_TRUE(WaitFor([&] {
      return Record().entryUnderMouse == skin::PropertyInt(control, skin::property::Hw_lbID);
    })) << "the move did not reach the control";
  }

  // The keyboard focus in `control` of the active gallery, the pointer away from it.
  void Focus(HWND control) const {
    SetForegroundWindow(window_);
    SetFocus(control);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_ && GetFocus() == control; }));
  }

  // How many pixels of the control change when it is repainted afresh from scratch (frame and
  // children too): what an earlier paint left stale. The caret is hidden for both readings.
  static int StalePixels(HWND control) {
    HideCaret(control);
    Pump();
    const Pixels before = Shown(control);
    RedrawWindow(control, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const Pixels after = Shown(control);
    ShowCaret(control);
    return before.Differences(after);
  }

  HWND window_ = nullptr;
};

// ---- the set-up ----

TEST_F(GalleryWindow, IsDressedWithTheControlVeilAtItsDefaultAlpha) {
  EXPECT_EQ(skin::SkinControls, 1);
  EXPECT_EQ(skin::ControlVeilGiven, 1);
  EXPECT_EQ(skin::ControlVeilAlpha, 160);
  ASSERT_GT(skin::FindRecordIndex(window_), 0);
  EXPECT_EQ(Record().titleBarHeight, 110);
  EXPECT_EQ(Record().statusBarHeight, 25);
  EXPECT_EQ(Record().menuButton, 1);
}

TEST_F(GalleryWindow, EverySkinTakesEachOfItsControlsOnce) {
  using namespace gallery;
  const skin::SkinWindowRecord& record = Record();
  struct Family {
    const char* name;
    std::set<HWND> registered;
    std::set<HWND> expected;
  };
  const Family families[] = {
      // Those in the containers too, and the picture buttons, which were push buttons first.
      {"buttons",
       Registered(record.buttonList),
       {Control(kOkButton), Control(kCancelButton), Control(kGridCheckBox), Control(kSaveCheckBox),
        Control(kEasyRadio), Control(kMediumRadio), Control(kHardRadio), Control(kTabCheckBox),
        Control(kTabFirstRadio), Control(kTabSecondRadio), Control(kTabButton),
        Control(kIconBesideButton), Control(kIconAboveButton), Control(kImageButton),
        Control(kPlainImageButton), Control(kGroupCheckBox), Control(kDayRadio),
        Control(kNightRadio), Control(kGroupSaveCheckBox), Control(kNestedCheckBox),
        Control(kNestedButton)}},
      // With the veil given, the edits inside the two combo boxes that have one are taken too.
      {"edits",
       Registered(record.editList),
       {Control(kSingleLineEdit), Control(kMultiLineEdit), Control(kVerticalUpDownBuddy),
        Control(kHorizontalUpDownBuddy), ChildOf(kDropDownCombo, "Edit"),
        ChildOf(kSimpleCombo, "Edit"), Control(kGroupEdit)}},
      {"combo boxes",
       Registered(record.comboList),
       {Control(kDropDownCombo), Control(kDropDownListCombo), Control(kSimpleCombo)}},
      {"list controls",
       Registered(record.listControlList),
       {Control(kListBox), Control(kOwnerDrawListBox), ChildOf(kSimpleCombo, "ComboLBox"),
        Control(kListView), Control(kTreeView), Control(kIpAddress), Control(kDateTimePicker)}},
      {"trackbars",
       Registered(record.trackbarList),
       {Control(kHorizontalTrackbar), Control(kVerticalTrackbar), Control(kPanelTrackbar)}},
      {"progress bars",
       Registered(record.progressList),
       {Control(kHorizontalProgress), Control(kVerticalProgress), Control(kPanelProgress)}},
      {"up-downs",
       Registered(record.upDownList),
       {Control(kVerticalUpDown), Control(kHorizontalUpDown)}},
      {"headers",
       Registered(record.headerList),
       {Control(kHeader), ChildOf(kListView, WC_HEADERA)}},
      // The tab control holds controls, so its keying made it a panel as well.
      {"panels",
       Registered(record.panelList),
       {Control(kVeiledGroupBox), Control(kPlainGroupBox), Control(kBorderPanel),
        Control(kNestedGroupBox), Control(kTabControl)}},
  };
  std::set<HWND> everyControl;
  size_t entries = 0;
  for (const Family& family : families) {
    SCOPED_TRACE(family.name);
    EXPECT_EQ(family.expected.count(nullptr), 0u) << "a control is missing from the gallery";
    EXPECT_EQ(family.registered, family.expected);
    // Registered once: one entry per control, subclassed once (its previous procedure is not the
    // skin procedure it has now).
    int listed = 0;
    for (const HWND control : family.registered) {
      EXPECT_EQ(skin::PropertyInt(control, skin::property::Hw_FuID),
                skin::FindRecordIndex(window_));
      EXPECT_NE(GetPropA(control, skin::property::Hw_hProc),
                reinterpret_cast<HANDLE>(GetWindowLongPtrA(control, GWLP_WNDPROC)));
      ++listed;
    }
    entries += listed;
    everyControl.insert(family.registered.begin(), family.registered.end());
  }
  EXPECT_EQ(everyControl.size(), entries) << "a control is in the lists of two skins";

  // The keyed controls carry their own properties, so the tab control is in both lists; each is
  // keyed once: the procedure it had before keying is not the keying procedure.
  const std::set<HWND> keyed{Control(kToolbar), Control(kTabControl), Control(kMonthCalendar)};
  EXPECT_EQ(keyed.count(nullptr), 0u) << "a keyed control is missing from the gallery";
  EXPECT_EQ(Registered(record.colourKeyList), keyed);
  for (const HWND control : keyed) {
    EXPECT_EQ(skin::PropertyInt(control, skin::property::Kj_FuID), skin::FindRecordIndex(window_));
    EXPECT_NE(GetPropA(control, skin::property::Kj_hProc),
              reinterpret_cast<HANDLE>(&skin::ColourKeyProc));
  }
}

// ---- the hover protocol across families ----

// The pointer goes from a check box to a list box to a trackbar to a header, on to a check box in a
// group box, a push button in the panel's group box and an icon button, and within each. Each
// control draws its hover look when the pointer arrives, nothing more while it moves within (the
// header: within one item), and its plain look again when the pointer has gone on to the next.
TEST_F(GalleryWindow, TheHoverLookIsDrawnOncePerControlAcrossFamilies) {
  struct Stop {
    const char* name;
    gallery::ControlId control;
    POINT arrive, within;  // window coordinates of the control
  };
  const Stop stops[] = {
      {"check box", gallery::kSaveCheckBox, {6, 10}, {60, 12}},
      {"list box", gallery::kListBox, {60, 40}, {120, 90}},
      {"trackbar", gallery::kHorizontalTrackbar, {30, 22}, {180, 30}},
      {"header", gallery::kHeader, {20, 12}, {50, 8}},  // both in the first item, 80 wide
      {"check box in a group box", gallery::kGroupCheckBox, {6, 10}, {60, 12}},
      {"push button in a nested group box", gallery::kNestedButton, {10, 10}, {70, 18}},
      {"icon button", gallery::kIconBesideButton, {20, 16}, {180, 18}},
  };
  HWND previous = nullptr;
  Pixels previousHot = Shown(window_);
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    const HWND control = Control(stop.control);
    Cover(control);
    PointAt(control, stop.arrive.x, stop.arrive.y);
    const Pixels hot = Shown(control);
    EXPECT_GT(PixelsNotSentinel(hot), 40) << "no hover look drawn on arrival";

    Cover(control);
    PointAt(control, stop.within.x, stop.within.y);
    EXPECT_EQ(PixelsNotSentinel(Shown(control)), 0) << "a move within the control drew again";

    if (previous) {
      // The system may deliver the leave after the move into the next control.
      EXPECT_TRUE(WaitFor([&] { return ChangedWhereDrawn(previousHot, Shown(previous)) > 10; }))
          << "the control left before still shows its hover look";
    }
    // The cover goes before the pointer moves on.
    RedrawWindow(control, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    previous = control;
    previousHot = hot;
  }
  EXPECT_TRUE(GalleryEnvironment::ParkPointer()) << "the last control stayed lit";
  EXPECT_GT(ChangedWhereDrawn(previousHot, Shown(previous)), 10)
      << "the last control still shows its hover look";
}

// ---- containers, keyed controls, picture buttons, title bar ----

TEST_F(GalleryWindow, ContainersAreThePanelsTheGalleryAskedFor) {
  using namespace gallery;
  struct Expected {
    const char* name;
    ControlId container;
    bool groupBox, veiled, border;
    bool paintsBackground;
  };
  const Expected containers[] = {
      {"veiled group box", kVeiledGroupBox, true, true, false, true},
      {"plain group box", kPlainGroupBox, true, false, false, true},
      {"bordered panel", kBorderPanel, false, true, true, true},
      {"group box in the panel", kNestedGroupBox, true, false, false, true},
      // Keyed: it keeps its own painting, only its children are skinned, on a white veil.
      {"tab control", kTabControl, false, true, false, false},
  };
  for (const Expected& expected : containers) {
    SCOPED_TRACE(expected.name);
    const int k = skin::PropertyInt(Control(expected.container), skin::property::Hw_lbID);
    ASSERT_GE(k, 1);
    const skin::PanelEntry& panel = Record().panelList[k];
    ASSERT_EQ(panel.window, Control(expected.container));
    EXPECT_EQ(panel.groupBox != 0, expected.groupBox);
    EXPECT_EQ(panel.veilColour != 0, expected.veiled);
    EXPECT_EQ(panel.border != 0, expected.border);
    EXPECT_EQ(panel.paintsBackground != 0, expected.paintsBackground);
  }
}

// Each group box draws its caption over the skin in its light text colour, where its alignment
// style puts it: left, centred, right (the style of the one in the panel says BS_RIGHT).
TEST_F(GalleryWindow, GroupBoxCaptionsStandWhereTheirAlignmentPutsThem) {
  struct Caption {
    const char* name;
    gallery::ControlId box;
    int third;  // 0 left, 1 centre, 2 right
  };
  for (const Caption& caption : {Caption{"left", gallery::kVeiledGroupBox, 0},
                                 Caption{"centre", gallery::kPlainGroupBox, 1},
                                 Caption{"right", gallery::kNestedGroupBox, 2}}) {
    SCOPED_TRACE(caption.name);
    const HWND box = Control(caption.box);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    const Pixels shown = Shown(box);
    // The light pixels of the caption strip, above the first control inside.
    int light = 0;
    long long sumX = 0;
    for (int y = 0; y < 18; ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        if (!IsLight(shown.At(x, y))) continue;
        ++light;
        sumX += x;
      }
    }
    ASSERT_GT(light, 30) << "no caption in the light text colour";
    EXPECT_EQ(static_cast<int>(sumX / light) * 3 / shown.Width(), caption.third);
  }
}

// The keyed controls show the veiled skin where they paint their key colour: hardly a pixel of
// that colour is left on the screen, while what they draw in other colours (day numbers, button
// texts, page frame) stays.
TEST_F(GalleryWindow, KeyedControlsShowTheSkinWhereTheyPaintTheirKeyColour) {
  struct Keyed {
    const char* name;
    gallery::ControlId control;
    Rgb key;
  };
  const Rgb buttonFace = GetSysColor(COLOR_BTNFACE);
  const Rgb faceAsShown = ((buttonFace & 0xFF) << 16) | (buttonFace & 0xFF00) | (buttonFace >> 16);
  for (const Keyed& keyed : {Keyed{"month calendar", gallery::kMonthCalendar, 0xFFFFFF},
                             Keyed{"toolbar", gallery::kToolbar, faceAsShown},
                             Keyed{"tab control", gallery::kTabControl, faceAsShown}}) {
    SCOPED_TRACE(keyed.name);
    const HWND control = Control(keyed.control);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    const Pixels shown = Shown(control);
    const int area = shown.Width() * shown.Height();
    EXPECT_LT(Count(shown, [&](Rgb pixel) { return pixel == keyed.key; }), area / 30);
    EXPECT_GT(Count(shown, [](Rgb pixel) { return pixel != kSentinel && (pixel & 0xFF) < 0x60 &&
                                                  ((pixel >> 8) & 0xFF) < 0x60 &&
                                                  (pixel >> 16) < 0x60; }),
              40)
        << "the control's own dark drawing is gone";
  }
}

TEST_F(GalleryWindow, PictureButtonsHaveTheirKindsAndPictures) {
  const int record = skin::FindRecordIndex(window_);
  const auto entry = [&](gallery::ControlId id) -> const skin::ButtonEntry& {
    const int k = skin::FindButtonEntry(record, Control(id));
    EXPECT_GE(k, 1);
    return Record().buttonList[k >= 1 ? k : 1];
  };
  const skin::ButtonEntry& beside = entry(gallery::kIconBesideButton);
  EXPECT_EQ(beside.kind, skin::ButtonEntryKind::FlatPictureButton);
  EXPECT_NE(beside.pictureBeside, 0);
  EXPECT_FALSE(beside.pictures[0].Empty());
  EXPECT_EQ(beside.caption, "收藏这道题");
  const skin::ButtonEntry& above = entry(gallery::kIconAboveButton);
  EXPECT_EQ(above.kind, skin::ButtonEntryKind::FlatPictureButton);
  EXPECT_EQ(above.pictureBeside, 0);
  EXPECT_EQ(above.caption, "设置");

  // Slots 1, 2, 3 and 5: normal, hover, pressed, disabled.
  for (const auto& [id, statePictures] :
       {std::pair{gallery::kImageButton, true}, std::pair{gallery::kPlainImageButton, false}}) {
    const skin::ButtonEntry& image = entry(id);
    EXPECT_EQ(image.kind, skin::ButtonEntryKind::PictureButton);
    EXPECT_FALSE(image.pictures[0].Empty());
    for (const int slot : {1, 2, 4}) {
      EXPECT_EQ(image.pictures[slot].Empty(), !statePictures) << slot;
    }
  }
}

// The title strip: the gallery's own buttons (the panel's veil, the next skin) left of the
// main-menu, minimize and close buttons, whose glyphs the gallery replaced.
TEST_F(GalleryWindow, TheTitleBarHasTheGallerysButtonsAndGlyphs) {
  const auto& buttons = Record().titleButtons;
  ASSERT_EQ(buttons.Count(), 5);
  for (const auto& [k, tip] : {std::pair{1, "换一种面纱浓淡"}, std::pair{2, "换一套皮肤"}}) {
    EXPECT_EQ(buttons[k].kind, skin::TitleButtonKind::User) << k;
    EXPECT_EQ(buttons[k].tip, tip) << k;
    EXPECT_FALSE(buttons[k].image.Empty()) << k;
  }
  EXPECT_EQ(buttons[3].kind, skin::TitleButtonKind::MainMenu);
  EXPECT_EQ(buttons[4].kind, skin::TitleButtonKind::Minimize);
  EXPECT_EQ(buttons[5].kind, skin::TitleButtonKind::Close);
  for (const auto& [k, builtIn] :
       {std::pair{4, resources::MinimizeButtonImage}, std::pair{5, resources::CloseButtonImage}}) {
    EXPECT_FALSE(buttons[k].image.Empty()) << k;
    EXPECT_FALSE(buttons[k].image == runtime::ByteSet::FromLayout(builtIn)) << k;
  }
}

// A real click on the gallery's title button gives the panel the next veil alpha and repaints it;
// after the last alpha comes the first again.
TEST_F(GalleryWindow, TheGallerysTitleButtonStepsThePanelVeil) {
  const HWND panel = Control(gallery::kBorderPanel);
  const int k = skin::PropertyInt(panel, skin::property::Hw_lbID);
  ASSERT_GE(k, 1);
  ASSERT_EQ(Record().panelList[k].veilAlpha, gallery::kPanelVeilAlphas[0]);
  const gdip::RectF button = Record().titleButtons[1].rect;
  POINT centre{static_cast<LONG>(button.X + button.Width / 2),
               static_cast<LONG>(button.Y + button.Height / 2)};
  ClientToScreen(window_, &centre);
  constexpr int kSteps = static_cast<int>(std::size(gallery::kPanelVeilAlphas));
  for (int step = 1; step <= kSteps; ++step) {
    SCOPED_TRACE(step);
    const Pixels before = Shown(panel);
    SetCursorPos(centre.x, centre.y);
    Click();
    EXPECT_TRUE(WaitFor([&] {
      return Record().panelList[k].veilAlpha == gallery::kPanelVeilAlphas[step % kSteps];
    })) << "the click did not step the veil";
    EXPECT_TRUE(WaitFor([&] {
      return before.Differences(Shown(panel)) > before.Width() * before.Height() / 8;
    })) << "the panel was not repainted with its new veil";
  }
}

// Check boxes and radio buttons write their captions in a light colour on the dark picture, in the
// window and in the containers.
TEST_F(GalleryWindow, ChoiceCaptionsAreLightOnThePicture) {
  for (const gallery::ControlId id : {gallery::kGridCheckBox, gallery::kEasyRadio,
                                      gallery::kGroupCheckBox, gallery::kNightRadio,
                                      gallery::kNestedCheckBox}) {
    SCOPED_TRACE(id);
    const HWND control = Control(id);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    // Right of the box or circle, which is pale itself.
    EXPECT_GT(Count(Shown(control), IsLight, 20), 20);
  }
}

// ---- no stale pixels ----

TEST_F(GalleryWindow, TypingIntoTheVeiledEditLeavesNoStalePixels) {
  const HWND edit = Control(gallery::kSingleLineEdit);
  Focus(edit);
  Press({VK_END, 'A', 'B', 'C', 'D', VK_BACK, VK_BACK, VK_BACK, VK_HOME, VK_DELETE, VK_DELETE});
  EXPECT_EQ(runtime::WindowText(edit), "里输入文字a");
  EXPECT_EQ(StalePixels(edit), 0);
}

TEST_F(GalleryWindow, ScrollingTheVeiledListBoxWithArrowKeysLeavesNoStalePixels) {
  const HWND list = Control(gallery::kListBox);
  Focus(list);
  Press({VK_HOME});
  for (int i = 0; i < 14; ++i) Press({VK_DOWN});
  Press({VK_UP, VK_NEXT});
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0) << "the list did not scroll";
  EXPECT_EQ(StalePixels(list), 0);
  Press({VK_HOME});
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
  EXPECT_EQ(StalePixels(list), 0);
}

TEST_F(GalleryWindow, ExpandingATreeItemLeavesNoStalePixels) {
  const HWND tree = Control(gallery::kTreeView);
  // The collapsed part: the paper's second child.
  const auto next = [&](LPARAM item, WPARAM relation) {
    return SendMessageA(tree, TVM_GETNEXTITEM, relation, item);
  };
  const LPARAM paper = next(0, TVGN_ROOT);
  const LPARAM collapsed = next(next(paper, TVGN_CHILD), TVGN_NEXT);
  char text[64] = "";
  TVITEMA item{};
  item.mask = TVIF_TEXT | TVIF_STATE;
  item.hItem = reinterpret_cast<HTREEITEM>(collapsed);
  item.pszText = text;
  item.cchTextMax = sizeof text;
  item.stateMask = TVIS_EXPANDED;
  ASSERT_TRUE(SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  ASSERT_STREQ(text, gallery::kCollapsedTreeItem);
  ASSERT_EQ(item.state & TVIS_EXPANDED, 0u);

  Focus(tree);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, collapsed);
  Pump();
  Press({VK_RIGHT});  // opens the selected item, as a user does
  EXPECT_EQ(SendMessageA(tree, TVM_GETITEMSTATE, collapsed, TVIS_EXPANDED) & TVIS_EXPANDED,
            TVIS_EXPANDED);
  EXPECT_EQ(StalePixels(tree), 0);

  Press({VK_LEFT});  // and closes it again
  EXPECT_EQ(SendMessageA(tree, TVM_GETITEMSTATE, collapsed, TVIS_EXPANDED) & TVIS_EXPANDED, 0);
  EXPECT_EQ(StalePixels(tree), 0);
}

// ---- leaks ----

// ---- a move to a screen of another DPI ----

// WM_DPICHANGED, as the system sends it when the window moves to a screen of 144 DPI, then back to
// one of 96: every control stands at its place scaled, those with a font in one made for the DPI,
// and back where it was, each old font deleted (counting fonts would count the bold one wine's
// month calendar makes anew, and keeps, at each WM_SETFONT). Left out: the up-downs and their
// buddies, which share a width the up-down takes its own part of; the calendar, which fits itself;
// and the drop-down combo boxes, whose height follows their font.
TEST_F(GalleryWindow, ControlsFollowTheWindowToAScreenOfAnotherDpiAndBack) {
  using test_support::PlaceOf;
  constexpr UINT kDpi = 144;
  const std::set<gallery::ControlId> sizedByThemselves = {
      gallery::kVerticalUpDown,        gallery::kVerticalUpDownBuddy, gallery::kHorizontalUpDown,
      gallery::kHorizontalUpDownBuddy, gallery::kMonthCalendar,       gallery::kDropDownCombo,
      gallery::kDropDownListCombo};
  const auto fontHeight = [](HWND control) {
    LOGFONTA font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    return handle && GetObjectA(handle, sizeof font, &font) ? font.lfHeight : 0;
  };
  struct Sample {
    HWND control;
    test_support::Place place;
    bool hasFont;
  };
  std::vector<Sample> at96;
  for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
    if (sizedByThemselves.count(static_cast<gallery::ControlId>(id))) continue;
    const HWND control = Control(static_cast<gallery::ControlId>(id));
    at96.push_back({control, PlaceOf(control), fontHeight(control) != 0});
  }
  RECT before{};
  GetWindowRect(window_, &before);
  const auto fontOf = [&] {
    return reinterpret_cast<HGDIOBJ>(SendMessageA(Control(gallery::kListBox), WM_GETFONT, 0, 0));
  };
  const HGDIOBJ fontAt96 = fontOf();
  const auto changeDpi = [&](UINT dpi) {
    const RECT suggested{before.left, before.top,
                         before.left + MulDiv(before.right - before.left, dpi, 96),
                         before.top + MulDiv(before.bottom - before.top, dpi, 96)};
    SendMessageA(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
  };

  changeDpi(kDpi);
  for (const Sample& sample : at96) {
    SCOPED_TRACE(GetDlgCtrlID(sample.control));
    EXPECT_EQ(PlaceOf(sample.control), test_support::ScaledPlace(sample.place, kDpi));
    if (sample.hasFont) EXPECT_EQ(fontHeight(sample.control), -runtime::Scaled(12, kDpi));
  }
  EXPECT_EQ(SendMessageA(Control(gallery::kListView), LVM_GETCOLUMNWIDTH, 0, 0),
            runtime::Scaled(90, kDpi));
  EXPECT_EQ(GetObjectType(fontAt96), 0u) << "the font made for 96 DPI was kept";
  const HGDIOBJ fontAt144 = fontOf();

  changeDpi(96);
  for (const Sample& sample : at96) {
    SCOPED_TRACE(GetDlgCtrlID(sample.control));
    EXPECT_EQ(PlaceOf(sample.control), sample.place);
    if (sample.hasFont) EXPECT_EQ(fontHeight(sample.control), -12);
  }
  EXPECT_EQ(GetObjectType(fontAt144), 0u) << "the font made for 144 DPI was kept";
  RECT after{};
  GetWindowRect(window_, &after);
  EXPECT_TRUE(EqualRect(&after, &before));
}

TEST_F(GalleryWindow, ManyRepaintsOfEveryControlLeaveNoGdiObjectsOrMemoryDcs) {
  // Containers are repainted without their children, which are in the list themselves.
  struct Repainted {
    HWND control;
    UINT children;
  };
  std::vector<Repainted> controls;
  for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
    const HWND control = Control(static_cast<gallery::ControlId>(id));
    const bool container = FindWindowExA(control, nullptr, nullptr, nullptr) &&
                           skin::FindChildEntryIndex(skin::FindRecordIndex(window_), control);
    controls.push_back({control, static_cast<UINT>(container ? RDW_NOCHILDREN : RDW_ALLCHILDREN)});
  }
  const auto repaintAll = [&] {
    for (const auto& [control, children] : controls) {
      RedrawWindow(control, nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | children);
    }
    Pump(0);
  };
  for (int round = 0; round < 5; ++round) repaintAll();
  const int capacity = LiveGdiObjects();
  const int memoryDcs = skin::MemoryDcTable.Count();
  // Each round repaints all 51 controls whole (7 to 40 ms each under wine, the containers and keyed
  // controls the slowest); a leak of one object per paint of any control would show 60 times over.
  // The skins' own tests repaint each painter a thousand times and more.
  for (int round = 0; round < 60; ++round) repaintAll();
  EXPECT_EQ(LiveGdiObjects(), capacity);
  EXPECT_EQ(skin::MemoryDcTable.Count(), memoryDcs);
}

}  // namespace
