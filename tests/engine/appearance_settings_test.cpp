// The appearance settings: user title buttons, the caption style, a window's own picture, the
// program-wide background with its repaint of visible windows, the control options, status panes
// and the status-bar style; and that the operations on a window leave unskinned windows alone.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "skin/core/property_names.h"
#include "skin/frame/frame_paint.h"
#include "skin/paint/pictures.h"
#include "tests/engine/picture_fixture.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/paint/paint_fixture.h"

namespace {

using Mode = skin::PictureMode;

using namespace skin_window_test;
using paint_test::Near;
using paint_test::Pixels;
using paint_test::Rgb;
using picture_test::Decoded;
using picture_test::PictureOf;
using picture_test::PixelsNear;
using picture_test::RgbOf;
using picture_test::SolidPicture;

// gtest owns the registered environment and runs its SetUp before any test; keeping the result in
// a namespace-scope constant makes the registration happen at static initialization.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Three separate empty routines, so that each title button's handler can be told apart by its
// address.
void CALLBACK FirstRoutine() {}
void CALLBACK SecondRoutine() {}
void CALLBACK ThirdRoutine() {}

// Blue on the left half, yellow on the right: its mean is neither, so a faded edge shows.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
// A 400×200 picture: x 0–199 is blue and x 200–399 is yellow, so column 0 and column 399 each show
// one half.
runtime::ByteSet TwoColourPicture() {
  return PictureOf(400, 200, {{0, 0, 200, 200, kBlue}, {200, 0, 200, 200, kYellow}});
}

using AppearanceTest = SkinTest;

TEST_F(AppearanceTest, OperationsOnAWindowThatIsNotSkinnedReturn0AndChangeNothing) {
  const runtime::ByteSet picture = SolidPicture(10, 10, RGB(1, 2, 3));
  // Returns the results of the four per-window operations in a fixed order, so one vector
  // comparison checks all of them.
  const auto callAll = [&](HWND window) {
    return std::vector<int>{
        engine_.AddTitleButton(window, picture, "tip", FirstRoutine),
        engine_.SetCaptionStyle(window, {.fontName = "Arial",
                                         .fontSize = 30,
                                         .textColour = 1,
                                         .shadowColour = 2,
                                         .bold = false}),
        engine_.SetWindowPicture(window, picture, skin::PictureMode::Stretched),
        engine_.SetStatusBarStyle(window, {.invertText = false,
                                           .halo = true,
                                           .textColour = 5,
                                           .haloColour = 6,
                                           .fontName = "Arial",
                                           .fontSize = 30}),
    };
  };
  // The window gets a 22-pixel status bar, so that SetStatusBarStyle is refused only because of
  // the lookup and not for lack of a bar.
  const int recordIndex = Skinned({.statusBarHeight = 22});
  const HWND skinned = Record(recordIndex).window;
  // A full copy taken before any call, compared field by field at the end.
  const skin::SkinWindowRecord before = Record(recordIndex);

  // Never skinned: no record and no Hw_lbID.
  const HWND stranger = TopLevel();
  EXPECT_EQ(callAll(stranger), std::vector<int>(4, 0));
  // SetStatusPane is checked only on the stranger: it finds its record by window handle, so a
  // wrong Hw_lbID does not stop it (shown in the status pane test).
  EXPECT_EQ(engine_.SetStatusPane(stranger, 1, "text", std::nullopt, std::nullopt), 0);
  // A Hw_lbID of 0 or beyond the registry names no record.
  for (const int index : {0, 2, 99}) {
    SCOPED_TRACE(testing::Message() << "Hw_lbID " << index);
    SetPropA(skinned, skin::property::Hw_lbID, skin::PropertyValue(index));
    EXPECT_EQ(callAll(skinned), std::vector<int>(4, 0));
  }
  // The true index is put back before the record is read, so Record and later lookups reach it
  // again.
  SetPropA(skinned, skin::property::Hw_lbID, skin::PropertyValue(recordIndex));

  const skin::SkinWindowRecord& after = Record(recordIndex);
  EXPECT_EQ(after.titleButtons.Count(), before.titleButtons.Count());
  EXPECT_EQ(after.buttonStripWidth, before.buttonStripWidth);
  EXPECT_EQ(after.captionFontName, before.captionFontName);
  EXPECT_EQ(after.captionFontSize, before.captionFontSize);
  EXPECT_EQ(after.captionColour, before.captionColour);
  // The window never had a picture, and no rejected SetWindowPicture call gave it one.
  EXPECT_TRUE(after.picture.Empty());
  EXPECT_EQ(after.pictureMode, before.pictureMode);
  EXPECT_EQ(after.statusHalo, before.statusHalo);
  EXPECT_EQ(after.statusFontSize, before.statusFontSize);
  // The tooltip holds one tool for each title button, so an unchanged tool count means no tool was
  // added.
  EXPECT_EQ(ToolCount(after.toolTip.GetHandle()), before.titleButtons.Count());
}

TEST_F(AppearanceTest, UserTitleButtonsStandLeftOfTheOthersTheLatestLeftmost) {
  // These styles give the window built-in minimize and close buttons.
  const int recordIndex = Skinned({}, WS_POPUP | WS_MINIMIZEBOX);  // minimize and close
  const HWND window = Record(recordIndex).window;
  const int stripWidth = Record(recordIndex).buttonStripWidth;
  const runtime::ByteSet pictures[] = {SolidPicture(26, 18, RGB(255, 0, 0)),
                                       SolidPicture(26, 18, RGB(0, 255, 0)),
                                       SolidPicture(26, 18, RGB(0, 0, 255))};
  EXPECT_EQ(engine_.AddTitleButton(window, pictures[0], "first", FirstRoutine), 1);
  EXPECT_EQ(engine_.AddTitleButton(window, pictures[1], "second", SecondRoutine), 1);
  EXPECT_EQ(engine_.AddTitleButton(window, pictures[2], "third", ThirdRoutine), 1);

  const skin::SkinWindowRecord& record = Record(recordIndex);
  // Each user button adds 27 pixels, its 26-pixel width plus the 1-pixel gap between neighbours;
  // for three buttons that is 3 × 27 = 81.
  EXPECT_EQ(record.buttonStripWidth, stripWidth + 81);
  using Kind = skin::TitleButtonKind;
  struct Expected {
    Kind kind;
    const char* tip;
    skin::TitleButtonHandler handler;
  };
  // The newest user button comes first. The built-in buttons keep their own tips and have no
  // handler.
  const Expected expected[] = {{Kind::User, "third", ThirdRoutine},
                               {Kind::User, "second", SecondRoutine},
                               {Kind::User, "first", FirstRoutine},
                               {Kind::Minimize, "最小化", nullptr},
                               {Kind::Close, "关闭", nullptr}};
  ASSERT_EQ(record.titleButtons.Count(), 5);
  EXPECT_EQ(ToolCount(record.toolTip.GetHandle()), 5);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(testing::Message() << "button " << k);
    const skin::TitleButton& button = record.titleButtons[k];
    EXPECT_EQ(button.kind, expected[k - 1].kind);
    EXPECT_EQ(button.tip, expected[k - 1].tip);
    EXPECT_EQ(button.handler, expected[k - 1].handler);
    // Tool ids follow the button positions, so tool k carries the tip of titleButtons[k].
    EXPECT_EQ(ToolText(record.toolTip.GetHandle(), window, k), expected[k - 1].tip);
    if (k <= 3) {
      EXPECT_EQ(button.width, 26);
      EXPECT_EQ(button.height, 18);
      // The order is reversed: button 1 has the third picture (pictures[2]) and button 3 has the
      // first.
      EXPECT_EQ(button.image, pictures[3 - k]);
      // Only one image was given, so no alternate image exists.
      EXPECT_TRUE(button.altImage.Empty());
    }
    // Laid out left to right, 27 pixels apart.
    if (k > 1) {
      EXPECT_EQ(button.rect.X - record.titleButtons[k - 1].rect.X, 27);
    }
  }
}

TEST_F(AppearanceTest, TheCaptionStyleTakesOnlyTheGivenValues) {
  const int recordIndex = Skinned();
  const HWND window = Record(recordIndex).window;
  struct Case {
    const char* name;
    std::optional<runtime::Text> fontName;
    std::optional<int> fontSize;
    std::optional<COLORREF> colour, shadow;
    std::optional<bool> bold;
  };
  const Case cases[] = {
      {"nothing", {}, {}, {}, {}, {}},
      {"font name", "Arial", {}, {}, {}, {}},
      {"font size", {}, 20, {}, {}, {}},
      {"text colour", {}, {}, RGB(1, 2, 3), {}, {}},
      {"shadow colour", {}, {}, {}, RGB(4, 5, 6), {}},
      {"not bold", {}, {}, {}, {}, false},
      {"everything", "Tahoma", 9, 0, 0xFFFFFF, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same stored style, so each value_or below can name its fallback.
    skin::SkinWindowRecord& record = Record(recordIndex);
    record.captionFontName = "宋体";
    record.captionFontSize = 12;
    record.captionColour = 0xFFFFFF;
    record.captionShadowColour = 0x808080;
    // captionBold is stored as 1 and compared with true, so any non-zero value counts as bold.
    record.captionBold = 1;
    EXPECT_EQ(engine_.SetCaptionStyle(window, {.fontName = c.fontName,
                                               .fontSize = c.fontSize,
                                               .textColour = c.colour,
                                               .shadowColour = c.shadow,
                                               .bold = c.bold}),
              1);
    // A value that is given replaces the stored one; a value that is not given leaves it as it
    // was.
    EXPECT_EQ(record.captionFontName, c.fontName.value_or("宋体"));
    EXPECT_EQ(record.captionFontSize, c.fontSize.value_or(12));
    EXPECT_EQ(record.captionColour, c.colour.value_or(0xFFFFFF));
    EXPECT_EQ(record.captionShadowColour, c.shadow.value_or(0x808080));
    EXPECT_EQ(record.captionBold, c.bold.value_or(true));
  }
  // Nothing has been composed, so nothing was painted.
  EXPECT_EQ(Record(recordIndex).backBufferDc, nullptr);
}

TEST_F(AppearanceTest, TheCaptionIsRepaintedInTheNewStyle) {
  const int recordIndex = Skinned();
  const HWND window = Record(recordIndex).window;
  // A wide run of M's fills the caption region being sampled.
  SetWindowTextA(window, "MMMMMMMM");
  // Composing the frame first gives the window a back buffer that the style change can repaint.
  skin::PaintFrame(engine_.Shared(), recordIndex, false);
  const skin::SkinWindowRecord& record = Record(recordIndex);
  const RECT caption{29, 8, 29 + 100, 8 + 20};  // the text's first hundred pixels
  // Before the change no pixel is close to red, so red pixels afterwards can only come from the
  // new style.
  ASSERT_EQ(PixelsNear(record, caption, 0xFF0000), 0);

  EXPECT_EQ(engine_.SetCaptionStyle(window, {.fontSize = 16, .textColour = RGB(255, 0, 0)}), 1);
  // More than 20 red pixels show that SetCaptionStyle recomposed the caption by itself, without
  // another PaintFrame call.
  EXPECT_GT(PixelsNear(record, caption, 0xFF0000), 20) << "the caption was not repainted";
}

TEST_F(AppearanceTest, AWindowPictureTakesItsMeanColourAndIsPreparedForItsMode) {
  const int recordIndex = Skinned();
  const HWND window = Record(recordIndex).window;
  const runtime::ByteSet bytes = TwoColourPicture();
  // The mean is computed the way the engine is expected to compute it, so the cases can compare
  // against it.
  const COLORREF mean = skin::MeanPictureColour(bytes, {}, skin::kMeanColourSamples);

  // Empty bytes are refused: the picture stays empty and the mode keeps its prior value,
  // FadedRight.
  EXPECT_EQ(engine_.SetWindowPicture(window, {}, skin::PictureMode::FadedLeft), 0);
  EXPECT_TRUE(Record(recordIndex).picture.Empty());
  EXPECT_EQ(Record(recordIndex).pictureMode, skin::PictureMode::FadedRight);

  struct Case {
    const char* name;
    std::optional<Mode> mode;
    Mode expectedMode;
    // A value of 0 in both fields means the stored picture must equal the given bytes exactly.
    COLORREF left, right;  // 0: the bytes themselves
  };
  // The cases run in order: "no mode" keeps FadedLeft only because the case before it set that
  // mode.
  const Case cases[] = {
      {"faded left", Mode::FadedLeft, Mode::FadedLeft, mean, kYellow},
      {"no mode: still faded left", std::nullopt, Mode::FadedLeft, mean, kYellow},
      {"faded right", Mode::FadedRight, Mode::FadedRight, kBlue, mean},
      {"top left: the bytes", Mode::TopLeft, Mode::TopLeft, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is cleared first, so finding it at 1 shows that this call set it.
    Record(recordIndex).needsFullRepaint = 0;
    EXPECT_EQ(engine_.SetWindowPicture(window, bytes, c.mode), 1);
    const skin::SkinWindowRecord& record = Record(recordIndex);
    EXPECT_EQ(record.pictureMode, c.expectedMode);
    // Whatever the mode, the window's background colour becomes the picture's mean.
    EXPECT_EQ(record.backgroundColour, mean);
    EXPECT_EQ(record.needsFullRepaint, 1);
    if (!c.left) {
      EXPECT_EQ(record.picture, bytes);
      continue;
    }
    const Decoded picture(record.picture);
    ASSERT_TRUE(picture.Ok());
    // Row 10 at columns 0 and 399 samples the two outer edges: the faded side moves toward the
    // mean, and the other side keeps its own colour, within a tolerance of 4.
    EXPECT_TRUE(Near(picture.At(0, 10), RgbOf(c.left), 4));
    EXPECT_TRUE(Near(picture.At(399, 10), RgbOf(c.right), 4));
  }
}

TEST_F(AppearanceTest, TheSkinBackgroundSetsThePictureColoursAndMode) {
  const runtime::ByteSet bytes = TwoColourPicture();
  const COLORREF mean = skin::MeanPictureColour(bytes, {}, skin::kMeanColourSamples);
  const picture_test::TemporaryFile file(SolidPicture(50, 40, RGB(90, 80, 70)));
  // The expected colour for the file case is the solid colour with 0xFF in the top byte.
  const COLORREF fileMean = 0xFF000000 | RGB(90, 80, 70);
  const runtime::ByteSet oldPicture = SolidPicture(8, 8, RGB(1, 1, 1));
  constexpr COLORREF kOldBackground = RGB(0x65, 0x43, 0x21);
  constexpr COLORREF kOldAccent = RGB(0x12, 0x34, 0x56);
  constexpr COLORREF kGiven = RGB(200, 10, 100);
  // The accent is reset to this value whenever no accent is given, even when nothing else is
  // given.
  constexpr COLORREF kDefaultAccent = 0xDDCA22;
  // An accent given as this value copies the background colour that results from the call.
  constexpr COLORREF kFromBackground = skin::kAccentFromBackground;

  enum class Kept { kOld, kNone, kBytes, kFadedRight, kFadedLeft, kFilePng };
  struct Case {
    const char* name;
    std::optional<runtime::Text> file;
    std::optional<runtime::ByteSet> bytes;
    std::optional<COLORREF> colour, accent;
    std::optional<Mode> mode;
    COLORREF expectedBackground, expectedAccent;
    Mode expectedMode;
    Kept picture;
  };
  // The cases show the rules: a colour on its own drops the picture; bytes without a mode give
  // TopLeft; a file takes precedence over bytes; an empty file name counts as no file.
  const Case cases[] = {
      {"nothing: only the accent returns to its default",
       {},
       {},
       {},
       {},
       {},
       kOldBackground,
       kDefaultAccent,
       Mode::Centred,
       Kept::kOld},
      {"nothing but an accent",
       {},
       {},
       {},
       RGB(1, 2, 3),
       {},
       kOldBackground,
       RGB(1, 2, 3),
       Mode::Centred,
       Kept::kOld},
      {"a colour alone: no picture",
       {},
       {},
       kGiven,
       {},
       {},
       kGiven,
       kDefaultAccent,
       Mode::Centred,
       Kept::kNone},
      {"a colour alone, accent from it",
       {},
       {},
       kGiven,
       kFromBackground,
       {},
       kGiven,
       kGiven,
       Mode::Centred,
       Kept::kNone},
      {"bytes: mean colour, top left",
       {},
       bytes,
       {},
       {},
       {},
       mean,
       kDefaultAccent,
       Mode::TopLeft,
       Kept::kBytes},
      {"bytes, stretched",
       {},
       bytes,
       {},
       RGB(7, 8, 9),
       Mode::Stretched,
       mean,
       RGB(7, 8, 9),
       Mode::Stretched,
       Kept::kBytes},
      {"bytes, accent from the mean",
       {},
       bytes,
       {},
       kFromBackground,
       {},
       mean,
       mean,
       Mode::TopLeft,
       Kept::kBytes},
      {"bytes, right band faded into the mean",
       {},
       bytes,
       {},
       {},
       Mode::FadedRight,
       mean,
       kDefaultAccent,
       Mode::FadedRight,
       Kept::kFadedRight},
      {"bytes and a colour, left band faded into the colour",
       {},
       bytes,
       kGiven,
       kFromBackground,
       Mode::FadedLeft,
       kGiven,
       kGiven,
       Mode::FadedLeft,
       Kept::kFadedLeft},
      {"a file wins over bytes",
       file.Name(),
       bytes,
       {},
       kFromBackground,
       {},
       fileMean,
       fileMean,
       Mode::TopLeft,
       Kept::kFilePng},
      {"an empty file name names no file",
       "",
       bytes,
       {},
       {},
       Mode::Stretched,
       mean,
       kDefaultAccent,
       Mode::Stretched,
       Kept::kBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four globals are reset before every case, so each result comes from this one call.
    skin::BackgroundColour = kOldBackground;
    skin::AccentColour = kOldAccent;
    skin::BackgroundPicture = oldPicture;
    skin::BackgroundPictureMode = skin::PictureMode::Centred;
    engine_.SetSkinBackground({.fileName = c.file,
                               .bytes = c.bytes,
                               .backgroundColour = c.colour,
                               .accentColour = c.accent,
                               .mode = c.mode});
    EXPECT_EQ(skin::BackgroundColour, c.expectedBackground);
    EXPECT_EQ(skin::AccentColour, c.expectedAccent);
    EXPECT_EQ(skin::BackgroundPictureMode, c.expectedMode);
    const runtime::ByteSet& picture = skin::BackgroundPicture;
    switch (c.picture) {
      case Kept::kOld:
        EXPECT_EQ(picture, oldPicture);
        break;
      case Kept::kNone:
        EXPECT_TRUE(picture.Empty());
        break;
      case Kept::kBytes:
        EXPECT_EQ(picture, bytes);
        break;
      case Kept::kFadedRight:
      case Kept::kFadedLeft: {
        const bool left = c.picture == Kept::kFadedLeft;
        const Decoded decoded(picture);
        ASSERT_TRUE(decoded.Ok());
        // The faded side takes the background that results, either the given colour or the mean;
        // the other side keeps blue or yellow.
        EXPECT_TRUE(Near(decoded.At(0, 10), RgbOf(left ? c.expectedBackground : kBlue), 4));
        EXPECT_TRUE(Near(decoded.At(399, 10), RgbOf(left ? kYellow : c.expectedBackground), 4));
        break;
      }
      case Kept::kFilePng: {
        const Decoded decoded(picture);
        ASSERT_TRUE(decoded.Ok());
        // A width of 50 and the solid colour show that the file's own contents were stored, not
        // the bytes.
        EXPECT_EQ(decoded.Width(), 50);
        EXPECT_EQ(decoded.At(25, 20), RgbOf(RGB(90, 80, 70)));
        break;
      }
    }
  }
}

TEST_F(AppearanceTest, ANewSkinBackgroundRepaintsTheVisibleSkinnedWindows) {
  // Registers the common-control header class that the header window below needs.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // A visible window with a visible child, and a header inside that child registered with the
  // window; and a hidden window. Both frames composed in the old colour. The shown window is never
  // activated: the frame procedure answers a loss of activation by starting the memory-trimming
  // tool, which would outlive this program.
  const HWND shown = TopLevel(WS_POPUP, 300, 200, WS_EX_NOACTIVATE);
  const HWND child = Child(shown, "STATIC", 0, 10, 60);
  const HWND header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20,
                                      child, nullptr, GetModuleHandleA(nullptr), nullptr);
  engine_.SkinWindow(shown);
  // SkinWindow stores the record index in Hw_lbID, so the index can be read back from there.
  const int shownIdx = skin::PropertyInt(shown, skin::property::Hw_lbID);
  // The header fills the record's blank first header entry; the repaint is expected to reach it
  // even though it sits inside a child.
  Record(shownIdx).headerList[1].window = header;
  const int hiddenIdx = Skinned();
  // SW_SHOWNOACTIVATE shows the window without activating it; the message loop then handles the
  // pending paints before the frames are composed.
  ShowWindow(shown, SW_SHOWNOACTIVATE);
  UpdateWindow(shown);
  for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
  for (const int recordIndex : {shownIdx, hiddenIdx}) {
    skin::PaintFrame(engine_.Shared(), recordIndex, false);
  }
  // Validating all three clears their update regions, so any region found later was created by
  // SetSkinBackground.
  for (const HWND window : {shown, child, header}) ValidateRect(window, nullptr);
  const Rgb oldColour = RgbOf(skin::BackgroundColour);
  const auto centre = [](int recordIndex) {
    // (150, 120) lies inside the frame's client area, where the background colour shows.
    return Pixels::Of(Record(recordIndex).backBufferDc).At(150, 120);
  };
  ASSERT_EQ(centre(shownIdx), oldColour);

  constexpr COLORREF kNewColour = RGB(10, 200, 30);
  // Only the colour is given; the globals change and visible skinned windows are recomposed.
  engine_.SetSkinBackground({.backgroundColour = kNewColour});

  EXPECT_EQ(centre(shownIdx), RgbOf(kNewColour)) << "the visible window's frame was not recomposed";
  EXPECT_EQ(centre(hiddenIdx), oldColour) << "the hidden window's frame was recomposed";
  for (const HWND window : {shown, child, header}) {
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE)) << "not invalidated: " << window;
  }
  // The header is taken out of the record before the fixture tears down.
  Record(shownIdx).headerList[1].window = nullptr;
}

TEST_F(AppearanceTest, ControlOptionsTakeTheirDefaultsWhenNotGiven) {
  struct Case {
    bool skinControls;
    std::optional<int> veilAlpha, trackbarOption;
    int alpha, given, trackbar;
  };
  // When not given, the veil alpha is 160 and the trackbar option is 1. The given flag is set only
  // when an alpha is passed, and an explicit 0 still counts as given.
  const Case cases[] = {
      {true, {}, {}, 160, 0, 1},
      {false, 0, 3, 0, 1, 3},
      {true, 200, {}, 200, 1, 1},
      {false, {}, 0, 160, 0, 0},
  };
  for (const Case& c : cases) {
    // Each global starts at the opposite value or at 77, so every expectation proves that the call
    // wrote that global.
    skin::SkinControls = !c.skinControls;
    skin::ControlVeilAlpha = 77;
    skin::ControlVeilGiven = !c.given;
    skin::TrackbarOption = 77;
    engine_.SetControlOptions({.skinControls = c.skinControls,
                               .veilAlpha = c.veilAlpha,
                               .trackbarOption = c.trackbarOption});
    EXPECT_EQ(skin::SkinControls, c.skinControls);
    EXPECT_EQ(skin::ControlVeilAlpha, c.alpha);
    EXPECT_EQ(skin::ControlVeilGiven, c.given);
    EXPECT_EQ(skin::TrackbarOption, c.trackbar);
  }
}

TEST_F(AppearanceTest, AStatusPaneTakesItsTextAndTheGivenPictureAndColour) {
  runtime::CountedArray<skin::StatusPane> panes;
  panes.Append({100, "one", {}, 0});
  panes.Append({-1, "two", {}, 0});
  const int recordIndex = Skinned({.statusBarHeight = 22, .statusPanes = panes});
  const HWND window = Record(recordIndex).window;

  // The record has two panes; positions outside 1..2 are refused and change nothing.
  for (const int position : {-1, 0, 3, 100}) {
    EXPECT_EQ(engine_.SetStatusPane(window, position, "x", std::nullopt, RGB(1, 1, 1)), 0)
        << "position " << position;
  }
  EXPECT_EQ(Record(recordIndex).statusPanes[1].text, "one");
  EXPECT_EQ(Record(recordIndex).statusPanes[2].text, "two");
  // The refused calls did not apply their colour to pane 1.
  EXPECT_EQ(Record(recordIndex).statusPanes[1].textColour, 0u);

  const runtime::ByteSet picture = SolidPicture(16, 16, RGB(9, 9, 9));
  EXPECT_EQ(engine_.SetStatusPane(window, 2, "new", picture, RGB(1, 2, 3)), 1);
  const skin::StatusPane& pane = Record(recordIndex).statusPanes[2];
  EXPECT_EQ(pane.text, "new");
  EXPECT_EQ(pane.picture, picture);
  EXPECT_EQ(pane.textColour, RGB(1, 2, 3));
  // Without a text the pane is emptied; a picture or colour not given stays.
  EXPECT_EQ(engine_.SetStatusPane(window, 2, std::nullopt, std::nullopt, std::nullopt), 1);
  EXPECT_EQ(pane.text, "");
  EXPECT_EQ(pane.picture, picture);
  EXPECT_EQ(pane.textColour, RGB(1, 2, 3));
  EXPECT_EQ(Record(recordIndex).statusPanes[1].text, "one");

  // The record is found by its window, whatever the window's Hw_lbID says.
  RemovePropA(window, skin::property::Hw_lbID);
  EXPECT_EQ(engine_.SetStatusPane(window, 1, "by handle", std::nullopt, std::nullopt), 1);
  EXPECT_EQ(Record(recordIndex).statusPanes[1].text, "by handle");

  // A window without a status bar has no panes.
  EXPECT_EQ(engine_.SetStatusPane(Record(Skinned()).window, 1, "x", std::nullopt, std::nullopt),
            0);
}

TEST_F(AppearanceTest, AStatusPaneIsRepaintedWithItsNewText) {
  const int recordIndex = Skinned({.statusBarHeight = 22});
  const HWND window = Record(recordIndex).window;
  skin::PaintFrame(engine_.Shared(), recordIndex, false);
  // The first pane's rectangle is taken from the composed frame, and its first 150 pixels are
  // sampled.
  const skin::PaneRect bar = Record(recordIndex).statusPaneRects[1];
  const RECT area{bar.x, bar.y, bar.x + 150, bar.y + bar.height};
  ASSERT_EQ(PixelsNear(Record(recordIndex), area, 0xFF0000), 0);

  EXPECT_EQ(engine_.SetStatusPane(window, 1, "MMMMMMMM", std::nullopt, RGB(255, 0, 0)), 1);
  // More than 20 red pixels show that SetStatusPane recomposed the bar on its own.
  EXPECT_GT(PixelsNear(Record(recordIndex), area, 0xFF0000), 20) << "the pane was not repainted";
}

TEST_F(AppearanceTest, TheStatusBarStyleTakesItsDefaultsAndKeepsTheFontWhenNotGiven) {
  const int recordIndex = Skinned({.statusBarHeight = 22});
  const HWND window = Record(recordIndex).window;
  skin::SkinWindowRecord& record = Record(recordIndex);
  record.statusInvertText = 0;
  record.statusHalo = 1;
  record.statusTextColour = 0x123456;
  record.statusHaloColour = 0x654321;

  // An empty style resets the flags and colours to inverted text, no halo, black text and a white
  // halo.
  EXPECT_EQ(engine_.SetStatusBarStyle(window, {}), 1);
  EXPECT_EQ(record.statusInvertText, 1);
  EXPECT_EQ(record.statusHalo, 0);
  EXPECT_EQ(record.statusTextColour, 0u);
  EXPECT_EQ(record.statusHaloColour, 0xFFFFFFu);
  // The font name and size stay at the record's existing values because none were given.
  EXPECT_EQ(record.statusFontName, "宋体");
  EXPECT_EQ(record.statusFontSize, 12);

  EXPECT_EQ(engine_.SetStatusBarStyle(window, {.invertText = false,
                                               .halo = true,
                                               .textColour = RGB(1, 2, 3),
                                               .haloColour = RGB(4, 5, 6),
                                               .fontName = "Arial",
                                               .fontSize = 15}),
            1);
  // Every given value is stored as passed, including the font.
  EXPECT_EQ(record.statusInvertText, 0);
  EXPECT_EQ(record.statusHalo, 1);
  EXPECT_EQ(record.statusTextColour, RGB(1, 2, 3));
  EXPECT_EQ(record.statusHaloColour, RGB(4, 5, 6));
  EXPECT_EQ(record.statusFontName, "Arial");
  EXPECT_EQ(record.statusFontSize, 15);
}

}  // namespace
