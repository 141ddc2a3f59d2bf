// Picture buttons and title-bar pictures: which buttons the picture-button operations take and how
// (subclassed once only, pictures and tip replaced on a second call), the looks the face painters
// draw from the stored pictures (state pictures, the normal picture with an effect, pictures that
// do not decode, pictures given while memory stays short), the GDI objects left after many
// repaints, the glyphs that SetTitleButtonPictures replaces and repaints, and the title-button
// strip rectangle.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/injected_faults.h"
#include "skin/controls/button_skin.h"
#include "skin/core/property_names.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/title_buttons.h"
#include "tests/controls/control_fixture.h"
#include "tests/frame/frame_fixture.h"

namespace {

using control_test::Area;
using control_test::kProbe;
using control_test::kProbeAnswer;
using control_test::Recorder;
using frame_test::SolidPng;
using paint_test::Pixels;
using paint_test::Rgb;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr Rgb kBack = 0xC8D8E8;  // the skinned window's back buffer, one colour
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kPurple = 0x800080;

// Bytes that no image decoder takes.
runtime::ByteSet NotAPicture() {
  const std::string bytes = "\x89PNG but not really a picture";
  return {bytes.data(), bytes.size()};
}

// Text of tool `id` of the tooltip `tooltip` over `owner`; empty when there is no such tool.
std::string ToolText(HWND tooltip, HWND owner, UINT_PTR id) {
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.hwnd = owner;
  tool.uId = id;
  if (!SendMessageA(tooltip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool))) return {};
  char text[80] = {};
  tool.lpszText = text;
  SendMessageA(tooltip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

// ---- picture buttons ----

// BUTTON children of the shared popup, over a one-colour back buffer, and the engine whose
// operations make them picture buttons.
class PictureButtonTest : public control_test::PopupTest<Area::kClient> {
 protected:
  PictureButtonTest()
      : PopupTest({.width = 300, .height = 200, .back = control_test::OneColour(kBack)}) {}

  // A 40 x 30 BUTTON child of the shared window with the recorder in front of its class procedure.
  HWND Button(const char* caption, int x, int y, DWORD type = BS_PUSHBUTTON,
              HWND parent = nullptr) {
    HWND button = Child(parent ? parent : top_, x, y, 40, 30, "BUTTON", WS_VISIBLE | type);
    SetWindowTextA(button, caption);
    control_test::PutRecorderInFront(button);
    return button;
  }

  skin::ButtonEntry& Entry(HWND button) {
    return Record().buttonList[skin::FindButtonEntry(record_, button)];
  }

  // The button as RepaintButtonState draws it in owner-draw `state`, then covered again.
  static Pixels LookOf(HWND button, UINT state) {
    skin::RepaintButtonState(button, state, false);
    Pixels look = Shown(button);
    Cover(button);
    return look;
  }

  skin::SkinEngine engine_;
};

// A button is subclassed once only, whether the push-button installer took it before or the first
// call registered it; the second call replaces picture, caption and tip in the same entry and the
// same tooltip tool.
TEST_F(PictureButtonTest, SetIconButtonTwiceReplacesPictureAndTipWithoutSubclassingAgain) {
  for (const bool installedBefore : {false, true}) {
    SCOPED_TRACE(installedBefore ? "installed by the push-button installer" : "a plain button");
    HWND button = Button("", 10, 10);
    if (installedBefore) skin::SkinPushButtons(record_, top_);
    const int installedPosition = skin::FindButtonEntry(record_, button);

    ASSERT_EQ(engine_.SetIconButton(button, SolidPng(8, 8, kRed), true, "first tip"), 1);
    const int position = skin::FindButtonEntry(record_, button);
    ASSERT_GT(position, 0);
    if (installedBefore) {
      EXPECT_EQ(position, installedPosition);
    }
    const int entries = Record().buttonList.Count();
    EXPECT_EQ(Entry(button).kind, skin::ButtonEntryKind::FlatPictureButton);
    EXPECT_EQ(Entry(button).pictureBeside, 1);
    const HWND tooltip = Entry(button).toolTip.GetHandle();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(ToolText(tooltip, button, 1), "first tip");
    // Without a caption the picture stands centred at 0.8 of the height: 24 x 24 at (8, 3).
    EXPECT_EQ(LookOf(button, 0).At(20, 15), kRed);

    SetWindowTextA(button, "");
    ASSERT_EQ(engine_.SetIconButton(button, SolidPng(8, 8, kGreen), true, "second tip"), 1);
    EXPECT_EQ(skin::FindButtonEntry(record_, button), position);
    EXPECT_EQ(Record().buttonList.Count(), entries);
    EXPECT_EQ(Entry(button).toolTip.GetHandle(), tooltip);
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(ToolText(tooltip, button, 1), "second tip");
    EXPECT_EQ(LookOf(button, 0).At(20, 15), kGreen);

    // The previous procedure is still the class's own (with the recorder), and a message reaches
    // it exactly once.
    EXPECT_EQ(Entry(button).previousProc, Recorder);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(button, skin::property::Hw_hProc)), Recorder);
    EXPECT_EQ(skin::PropertyInt(button, skin::property::Hw_lbID), position);
    EXPECT_EQ(skin::PropertyInt(button, skin::property::Hw_FuID), record_);
    control_test::Reached().clear();
    EXPECT_EQ(SendMessageA(button, kProbe, 0, 0), kProbeAnswer);
    EXPECT_EQ(control_test::TimesReached(button, kProbe), 1);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  }
}

TEST_F(PictureButtonTest, IconButtonTakesTheCaptionAndAnEmptyTipKeepsTheOldOne) {
  HWND button = Button("before", 10, 10);
  ASSERT_EQ(engine_.SetIconButton(button, SolidPng(8, 8, kRed), false, "tip"), 1);
  EXPECT_EQ(Entry(button).caption, "before");
  EXPECT_EQ(Entry(button).pictureBeside, 0);
  // A later caption reaches the entry through the skin's procedure.
  SetWindowTextA(button, "after");
  EXPECT_EQ(Entry(button).caption, "after");

  // No tip: the tooltip keeps its text; a first call without a tip makes no tooltip.
  ASSERT_EQ(engine_.SetIconButton(button, SolidPng(8, 8, kRed), false, ""), 1);
  EXPECT_EQ(ToolText(Entry(button).toolTip.GetHandle(), button, 1), "tip");
  HWND quiet = Button("quiet", 60, 10);
  ASSERT_EQ(engine_.SetImageButton(quiet, SolidPng(8, 8, kRed), {}, {}, {}, ""), 1);
  EXPECT_EQ(Entry(quiet).toolTip.GetHandle(), nullptr);
}

TEST_F(PictureButtonTest, ButtonsWithoutASkinnedAncestorOrHeldByAnotherSkinAreLeftAlone) {
  // A button in a window that is not skinned.
  HWND plain = Window("STATIC", WS_POPUP, 0, 0, 100, 100);
  HWND orphan = Button("orphan", 4, 4, BS_PUSHBUTTON, plain);
  // A button that another control family's skin has subclassed: it carries a previous procedure
  // but is no entry of any buttonList.
  HWND held = Button("held", 10, 10);
  SetPropA(held, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(Recorder));
  SetPropA(held, skin::property::Hw_FuID, skin::PropertyValue(record_));
  SetPropA(held, skin::property::Hw_lbID, skin::PropertyValue(1));

  for (HWND button : {orphan, held}) {
    SCOPED_TRACE(button == orphan ? "no skinned ancestor" : "held by another skin");
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    EXPECT_EQ(engine_.SetIconButton(button, SolidPng(8, 8, kRed), true, "tip"), 0);
    EXPECT_EQ(engine_.SetImageButton(button, SolidPng(8, 8, kRed), {}, {}, {}, "tip"), 0);
    EXPECT_EQ(control_test::WindowProc(button), Recorder);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), style);
  }
  EXPECT_EQ(Record().buttonList.Count(), 1);
  EXPECT_EQ(Record().buttonList[1].window, nullptr);
  EXPECT_EQ(GetPropA(orphan, skin::property::Hw_lbID), nullptr);
}

// Each state with a picture of its own shows that picture; the normal picture is shown otherwise.
TEST_F(PictureButtonTest, ImageButtonShowsThePictureOfEachState) {
  HWND button = Button("", 10, 10);
  ASSERT_EQ(engine_.SetImageButton(button, SolidPng(10, 10, kRed), SolidPng(10, 10, kGreen),
                                   SolidPng(10, 10, kBlue), SolidPng(10, 10, kYellow), "tip"),
            1);
  EXPECT_EQ(Entry(button).kind, skin::ButtonEntryKind::PictureButton);
  EXPECT_TRUE(Entry(button).pictures[3].Empty());  // slot 4 is not used
  struct Case {
    UINT state;
    Rgb shown;
  };
  const Case cases[] = {{0, kRed},
                        {ODS_FOCUS, kRed},
                        {ODS_HOTLIGHT, kGreen},
                        {ODS_SELECTED, kBlue},
                        {ODS_DISABLED, kYellow},
                        {ODS_DISABLED | ODS_HOTLIGHT, kYellow}};  // disabled wins
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    const Pixels look = LookOf(button, c.state);
    EXPECT_EQ(look.At(6, 6), c.shown);
    EXPECT_EQ(look.At(30, 25), kBack);  // the rest of the button is the background
  }
}

// With only the normal picture, the hover, pressed and disabled looks are that picture with a drawn
// effect; pictures that do not decode draw as no picture at all, for both kinds.
TEST_F(PictureButtonTest, ImageButtonWithOnlyTheNormalPictureDrawsTheFallbackLooks) {
  HWND normalOnly = Button("", 10, 10);
  ASSERT_EQ(engine_.SetImageButton(normalOnly, SolidPng(10, 10, kRed), {}, {}, {}, "tip"), 1);
  const Pixels plain = LookOf(normalOnly, 0);
  EXPECT_EQ(plain.At(6, 6), kRed);
  for (const UINT state : {ODS_HOTLIGHT, ODS_SELECTED, ODS_DISABLED}) {
    SCOPED_TRACE(testing::Message() << "state " << state);
    const Pixels look = LookOf(normalOnly, state);
    EXPECT_EQ(look.At(6, 6), kRed);
    EXPECT_FALSE(control_test::Same(look, plain)) << "no effect drawn round the picture";
  }

  HWND undecodable = Button("", 60, 10);
  HWND empty = Button("", 110, 10);
  ASSERT_EQ(engine_.SetImageButton(undecodable, NotAPicture(), NotAPicture(), NotAPicture(),
                                   NotAPicture(), "tip"),
            1);
  ASSERT_EQ(engine_.SetImageButton(empty, {}, {}, {}, {}, "tip"), 1);
  for (const UINT state : {0u, unsigned{ODS_HOTLIGHT}, unsigned{ODS_SELECTED},
                           unsigned{ODS_DISABLED}}) {
    SCOPED_TRACE(testing::Message() << "state " << state);
    const Pixels look = LookOf(undecodable, state);
    EXPECT_FALSE(control_test::Untouched(look)) << "nothing painted";
    EXPECT_TRUE(control_test::Same(look, LookOf(empty, state)));
  }

  HWND undecodableIcon = Button("icon", 160, 10);
  HWND emptyIcon = Button("icon", 210, 10);
  ASSERT_EQ(engine_.SetIconButton(undecodableIcon, NotAPicture(), true, "tip"), 1);
  ASSERT_EQ(engine_.SetIconButton(emptyIcon, {}, true, "tip"), 1);
  for (const UINT state : {0u, unsigned{ODS_HOTLIGHT}, unsigned{ODS_DISABLED}}) {
    SCOPED_TRACE(testing::Message() << "icon button, state " << state);
    const Pixels look = LookOf(undecodableIcon, state);
    EXPECT_FALSE(control_test::Untouched(look)) << "nothing painted";
    EXPECT_TRUE(control_test::Same(look, LookOf(emptyIcon, state)));
  }
}

// Memory that stays short while the pictures are given and the button is painted loses none of
// them: the operation reports success, and the first paint once the memory is back shows each
// state's own picture.
TEST_F(PictureButtonTest, PicturesGivenWhileMemoryStaysShortShowOnceItIsBack) {
  using runtime::faults::Injection;
  HWND button = Button("", 10, 10);
  const runtime::ByteSet red = SolidPng(10, 10, kRed), green = SolidPng(10, 10, kGreen),
                         blue = SolidPng(10, 10, kBlue), yellow = SolidPng(10, 10, kYellow);
  {
    const Injection shortage(1, runtime::faults::GdiplusFailure::OutOfMemory,
                             runtime::faults::Lasting::FromThenOn);
    ASSERT_EQ(engine_.SetImageButton(button, red, green, blue, yellow, "tip"), 1);
    skin::RepaintButtonState(button, ODS_HOTLIGHT, false);
    EXPECT_TRUE(shortage.Injected()) << "the paint made no call that could fail";
  }
  const struct {
    UINT state;
    Rgb shown;
  } cases[] = {{0, kRed}, {ODS_HOTLIGHT, kGreen}, {ODS_SELECTED, kBlue}, {ODS_DISABLED, kYellow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    EXPECT_EQ(LookOf(button, c.state).At(6, 6), c.shown);
  }
}

TEST_F(PictureButtonTest, ThousandsOfRepaintsLeaveNoGdiObjectsBehind) {
  HWND icon = Button("icon", 10, 10);
  HWND badIcon = Button("bad", 60, 10);
  HWND image = Button("", 110, 10);
  HWND badImage = Button("", 160, 10);
  ASSERT_EQ(engine_.SetIconButton(icon, SolidPng(8, 8, kPurple), true, "icon"), 1);
  ASSERT_EQ(engine_.SetIconButton(badIcon, NotAPicture(), false, "bad icon"), 1);
  ASSERT_EQ(engine_.SetImageButton(image, SolidPng(10, 10, kRed), SolidPng(10, 10, kGreen),
                                   SolidPng(10, 10, kBlue), SolidPng(10, 10, kYellow), "image"),
            1);
  ASSERT_EQ(engine_.SetImageButton(badImage, NotAPicture(), {}, NotAPicture(), {}, "bad image"), 1);
  const UINT states[] = {0, ODS_FOCUS, ODS_HOTLIGHT, ODS_SELECTED, ODS_DISABLED};
  const auto round = [&] {
    for (HWND button : {icon, badIcon, image, badImage}) {
      for (const UINT state : states) skin::RepaintButtonState(button, state, false);
    }
  };
  for (int i = 0; i < 3; ++i) round();
  const int before = test_support::LiveGdiObjects();
  for (int i = 0; i < 55; ++i) round();  // 1,100 repaints
  EXPECT_EQ(test_support::LiveGdiObjects(), before) << "GDI objects or DCs were leaked";
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes the picture buttons, three times enlarged ----

TEST_F(PictureButtonTest, ShotOfThePictureButtons) {
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the controls";
  skin::AccentColour = 0xDDCA22;
  const runtime::ByteSet icon = frame_test::PatternPng(12, 12, frame_test::PositionPattern);
  const UINT states[] = {0, ODS_HOTLIGHT, ODS_SELECTED, ODS_DISABLED};
  for (int i = 0; i < 4; ++i) {
    HWND beside = Button("icon", 4 + 44 * i, 4);
    HWND above = Button("icon", 4 + 44 * i, 38);
    HWND image = Button("", 4 + 44 * i, 72);
    engine_.SetIconButton(beside, icon, true, "beside");
    engine_.SetIconButton(above, icon, false, "above");
    engine_.SetImageButton(image, icon, {}, {}, {}, "image");
    for (HWND button : {beside, above, image}) skin::RepaintButtonState(button, states[i], false);
  }
  control_test::SaveEnlarged(top_, 180, 106, 3, file);
}

// ---- title-bar pictures and the strip ----

using frame_test::FrameTest;

using frame_test::MakeButton;

class TitleButtonPictureTest : public FrameTest {
 protected:
  // Buttons of the given kinds with the built-in glyphs, as skinning makes them.
  static runtime::CountedArray<skin::TitleButton> Buttons(
      const std::vector<skin::TitleButtonKind>& kinds) {
    const runtime::CountedArray<skin::TitleButton> standard = frame_test::StandardButtons();
    runtime::CountedArray<skin::TitleButton> buttons;
    for (const skin::TitleButtonKind kind : kinds) {
      switch (kind) {
        case skin::TitleButtonKind::Minimize:
          buttons.Append(standard[1]);
          break;
        case skin::TitleButtonKind::MaximizeRestore:
          buttons.Append(standard[2]);
          break;
        case skin::TitleButtonKind::Close:
          buttons.Append(standard[3]);
          break;
        default:
          buttons.Append(MakeButton(kind, SolidPng(4, 4, 0x101010 * static_cast<int>(kind))));
          break;
      }
    }
    return buttons;
  }

  // Pixels of `pixels` outside button k's box that differ from `before`.
  int ChangedOutside(const Pixels& before, const Pixels& pixels, int k) {
    const RECT box = ButtonBox(k);
    int changed = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) {
        const POINT p{x, y};
        changed += !PtInRect(&box, p) && pixels.At(x, y) != before.At(x, y);
      }
    }
    return changed;
  }

  const runtime::ByteSet minimize_ = SolidPng(4, 4, 0x010101);
  const runtime::ByteSet maximize_ = SolidPng(4, 4, 0x020202);
  const runtime::ByteSet restore_ = SolidPng(4, 4, 0x030303);
  const runtime::ByteSet close_ = SolidPng(4, 4, kRed);
};

// Each built-in button the window has takes its pictures; user, help and menu buttons keep theirs.
TEST_F(TitleButtonPictureTest, PicturesGoToTheBuiltInButtonsTheWindowHas) {
  using namespace frame_test;
  const std::vector<std::vector<skin::TitleButtonKind>> layouts = {
      {skin::TitleButtonKind::Minimize, skin::TitleButtonKind::MaximizeRestore,
       skin::TitleButtonKind::Close},
      {skin::TitleButtonKind::Close},
      {skin::TitleButtonKind::Minimize, skin::TitleButtonKind::Close},
      {skin::TitleButtonKind::MaximizeRestore, skin::TitleButtonKind::Close},
      {skin::TitleButtonKind::User, skin::TitleButtonKind::Help, skin::TitleButtonKind::MainMenu,
       skin::TitleButtonKind::Minimize, skin::TitleButtonKind::MaximizeRestore,
       skin::TitleButtonKind::Close},
      {skin::TitleButtonKind::MainMenu, skin::TitleButtonKind::Close},
  };
  for (const std::vector<skin::TitleButtonKind>& kinds : layouts) {
    SCOPED_TRACE(testing::Message() << kinds.size() << " buttons");
    MakeWindow(300, 200, Buttons(kinds));
    const runtime::CountedArray<skin::TitleButton> before = Record().titleButtons;
    ASSERT_EQ(engine_.SetTitleButtonPictures(window_, minimize_, maximize_, restore_, close_), 1);
    for (int k = 1; k <= Record().titleButtons.Count(); ++k) {
      const skin::TitleButton& button = Record().titleButtons[k];
      SCOPED_TRACE(testing::Message()
                   << "button " << k << " of kind " << static_cast<int>(button.kind));
      const skin::TitleButton& old = before[k];
      switch (button.kind) {
        case skin::TitleButtonKind::Minimize:
          EXPECT_EQ(button.image, minimize_);
          break;
        case skin::TitleButtonKind::MaximizeRestore:
          EXPECT_EQ(button.image, maximize_);
          EXPECT_EQ(button.altImage, restore_);
          break;
        case skin::TitleButtonKind::Close:
          EXPECT_EQ(button.image, close_);
          break;
        default:
          EXPECT_EQ(button.image, old.image);
          break;
      }
    }
  }
}

TEST_F(TitleButtonPictureTest, PicturesNotGivenAreKept) {
  MakeWindow(300, 200);
  const runtime::CountedArray<skin::TitleButton> before = Record().titleButtons;
  ASSERT_EQ(engine_.SetTitleButtonPictures(window_, std::nullopt, maximize_, std::nullopt,
                                           std::nullopt),
            1);
  EXPECT_EQ(Record().titleButtons[1].image, before[1].image);
  EXPECT_EQ(Record().titleButtons[2].image, maximize_);
  EXPECT_EQ(Record().titleButtons[2].altImage, before[2].altImage);
  EXPECT_EQ(Record().titleButtons[3].image, before[3].image);

  // Nothing given: every button repainted as it was.
  const Pixels composed = Compose();
  ASSERT_EQ(engine_.SetTitleButtonPictures(window_, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt),
            1);
  EXPECT_TRUE(control_test::Same(Buffer(), composed));
}

// A window with neither a minimize nor a maximize box: only the close button changes, in the back
// buffer and on the screen.
TEST_F(TitleButtonPictureTest, OnAWindowWithNeitherBoxOnlyTheCloseButtonChanges) {
  using namespace frame_test;
  MakeWindow(300, 200, Buttons({skin::TitleButtonKind::MainMenu, skin::TitleButtonKind::Close}));
  ASSERT_EQ(GetWindowLongA(window_, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  const runtime::ByteSet menu = Record().titleButtons[1].image;
  const Pixels composed = Compose();
  ASSERT_EQ(engine_.SetTitleButtonPictures(window_, minimize_, maximize_, restore_, close_), 1);
  EXPECT_EQ(Record().titleButtons[1].image, menu);
  EXPECT_EQ(Record().titleButtons[2].image, close_);

  const RECT box = ButtonBox(2);
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  const Pixels buffer = Buffer();
  EXPECT_EQ(buffer.At(cx, cy), kRed);
  EXPECT_EQ(ChangedOutside(composed, buffer, 2), 0);
  EXPECT_EQ(Screen().At(cx, cy), kRed);
}

TEST_F(TitleButtonPictureTest, HiddenTitleButtonsTakeThePicturesButAreNotPainted) {
  MakeWindow(300, 200, frame_test::StandardButtons(), false);
  const Pixels composed = Compose();
  ASSERT_EQ(engine_.SetTitleButtonPictures(window_, minimize_, maximize_, restore_, close_), 1);
  EXPECT_EQ(Record().titleButtons[3].image, close_);
  EXPECT_TRUE(control_test::Same(Buffer(), composed));
}

TEST_F(TitleButtonPictureTest, WindowsNotSkinnedOrWithoutTitleButtonsAreRefused) {
  HWND unskinned = Window("STATIC", WS_POPUP, 0, 0, 100, 100);
  EXPECT_EQ(engine_.SetTitleButtonPictures(unskinned, minimize_, maximize_, restore_, close_), 0);
  MakeWindow(300, 200, {});
  EXPECT_EQ(engine_.SetTitleButtonPictures(window_, minimize_, maximize_, restore_, close_), 0);
}

TEST_F(TitleButtonPictureTest, ButtonStripRectOfARecordAndOfAWindowWithout) {
  MakeWindow(300, 200);
  Record().buttonStripY = 4;
  skin::LayoutTitleButtons(index_);
  const skin::SkinWindowRecord& record = Record();
  const RECT strip = engine_.GetButtonStripRect(window_);
  EXPECT_EQ(strip.left, record.buttonStripX);
  EXPECT_EQ(strip.top, 4);
  EXPECT_EQ(strip.right, record.buttonStripX + record.buttonStripWidth);
  EXPECT_EQ(strip.bottom, 4 + 22);

  HWND unskinned = Window("STATIC", WS_POPUP, 0, 0, 100, 100);
  const RECT none = engine_.GetButtonStripRect(unskinned);
  EXPECT_EQ(none.left, 0);
  EXPECT_EQ(none.top, 0);
  EXPECT_EQ(none.right, 0);
  EXPECT_EQ(none.bottom, 0);
}

}  // namespace
