// The push-button face painters, read back from the target they copy to: the look of each state of
// each kind, which state wins when several are set, the pictures chosen per state, where the face
// lands, the memory DCs and GDI handles left behind, and the fatal error of an unregistered button.
#include "skin/controls/button_faces.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gdiplus/graphics.h"
#include "runtime/fatal_error.h"
#include "skin/core/property_names.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace paint_test;
using control_test::Blue;
using control_test::Green;
using control_test::Red;
using control_test::Same;
using Painter = void (*)(HWND, HDC, UINT, const RECT&);

// Google Test takes ownership of the registered environment and runs its SetUp once before any
// test here, so every painter finds GDI+ already started.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Faces are read back as 0xRRGGBB values, so the Rgb constants use that layout, while COLORREF
// values are 0x00BBGGRR.
constexpr Rgb kBack = 0x405060;             // the skinned window's back buffer, one colour
constexpr Rgb kSentinel = 0x123456;         // the target before painting
// In COLORREF byte order this is red, which is why kAccentRgb, the same colour read back from a
// pixel, is 0xFF0000.
constexpr COLORREF kAccent = 0x0000FF;      // COLORREF red
constexpr Rgb kAccentRgb = 0xFF0000;
// As a COLORREF its red byte is 0x22 and its green and blue bytes are 0xCA and 0xDD, which is what
// the focus test checks: green and blue well above red.
constexpr COLORREF kGlowColour = 0xDDCA22;  // the focus glow
constexpr COLORREF kTextColour = 0x00FF00;  // green
// The owner-draw state bits a painter receives, renamed for the tests; any mix of them can be
// passed at once.
constexpr UINT kPressed = ODS_SELECTED, kDisabled = ODS_DISABLED, kFocus = ODS_FOCUS,
               kHover = ODS_HOTLIGHT;

using test_support::SolidPng;

// The bounding box of the pixels near `colour` inside the width x height face.
struct Box {
  // The starting left and top are larger than any face, so the first matching pixel replaces them;
  // right stays -1 until a pixel is found, which Found tests.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  [[nodiscard]] bool Found() const { return right >= 0; }
  // Right and bottom are inclusive, hence the +1: a span from x 10 to x 29 has its centre at 20.
  [[nodiscard]] double CentreX() const { return (left + right + 1) / 2.0; }
  [[nodiscard]] double CentreY() const { return (top + bottom + 1) / 2.0; }
};
// Scans only the face's width x height, not the target's extra 8-pixel margin, and accepts pixels
// within 0x20 of `colour` so anti-aliased text edges still count.
Box BoxOf(const Pixels& pixels, Rgb colour, int width, int height) {
  Box box;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!Near(pixels.At(x, y), colour, 0x20)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// A registered top-level window whose back buffer is one colour, and BUTTON children registered in
// its record's buttonList as a skin registers them.
class FaceTest : public WindowTest {
 protected:
  // The base fixture's SetUp runs first so that Window and Register have what they need; the
  // accent is saved before it is overwritten so TearDown can restore it for later tests.
  void SetUp() override {
    WindowTest::SetUp();
    savedAccent_ = skin::AccentColour;
    skin::AccentColour = kAccent;
    // Register takes back_'s DC, which already exists because members are built before SetUp runs.
    top_ = Window("STATIC", WS_POPUP, 40, 50, 320, 240);
    record_ = Register(top_, back_.Dc());
  }
  void TearDown() override {
    // Restored before the base TearDown, and also undoes any accent a test body changed.
    skin::AccentColour = savedAccent_;
    WindowTest::TearDown();
  }

  // A width x height BUTTON at (x, y) of `parent` (default: the window), registered in record
  // `record` (default: the window's) as `kind`, with a Tahoma 12 caption in kTextColour.
  HWND AddButton(skin::ButtonEntryKind kind, int width, int height, const char* caption = "",
                 int x = 20, int y = 30, HWND parent = nullptr, int record = 0) {
    // Record numbers start at 1, so 0 can stand for the default.
    if (!record) record = record_;
    HWND button = Child(parent ? parent : top_, x, y, width, height);
    auto& list = skin::WindowRegistry[record].buttonList;
    // A record's list starts with one blank entry; the first button fills it and later ones are
    // appended, so Count() is always the position of the entry just filled.
    skin::ButtonEntry& entry =
        list.Count() == 1 && !list[1].window ? list[1] : list.Append(skin::ButtonEntry{});
    entry.window = button;
    entry.kind = kind;
    entry.caption = caption;
    entry.fontFamily = "Tahoma";
    entry.fontSize = 12;
    // The painters find the entry through these two properties, the record and the list position;
    // the death test below shows what happens when either is missing or out of range.
    SetPropA(button, skin::property::Hw_FuID, skin::PropertyValue(record));
    SetPropA(button, skin::property::Hw_lbID, skin::PropertyValue(list.Count()));
    SetPropA(button, skin::property::Kj_Ztys, skin::PropertyValue(kTextColour));
    return button;
  }
  // The reverse of AddButton: reads the same two properties back to reach the entry, so tests can
  // change its pictures, caption or layout after the button is added.
  static skin::ButtonEntry& Entry(HWND button) {
    return skin::WindowRegistry[skin::PropertyInt(button, skin::property::Hw_FuID)]
        .buttonList[skin::PropertyInt(button, skin::property::Hw_lbID)];
  }

  // The button painted with `state` into a target 8 pixels wider and higher than it, filled with
  // kSentinel; the MemoryDcTable is as it was afterwards.
  Pixels Paint(Painter paint, HWND button, UINT state) {
    RECT client{};
    GetClientRect(button, &client);
    // The 8 extra pixels and the sentinel fill let tests see any pixel the painter writes outside
    // the button's size.
    const Picture target(client.right + 8, client.bottom + 8, [](int, int) { return kSentinel; });
    // Counting the table before and after checks that a painter hands back every memory DC it
    // took, for each call.
    const int tableBefore = skin::MemoryDcTable.Count();
    paint(button, target.Dc(), state, client);
    EXPECT_EQ(skin::MemoryDcTable.Count(), tableBefore) << "the painter kept a memory DC";
    return Pixels::Of(target.Dc());
  }

  // Every pixel of the back buffer is kBack, so any background a painter copies through reads as
  // exactly kBack.
  Picture back_{320, 240, [](int, int) { return kBack; }};
  HWND top_ = nullptr;
  int record_ = 0;

 private:
  // Private so that only SetUp and TearDown touch it.
  COLORREF savedAccent_ = 0;
};

// ---- kind 0: the ordinary push button, 80 x 28 ----

class PushButtonTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    button_ = AddButton(skin::ButtonEntryKind::PushButton, kWidth, kHeight);
  }
  // State 0 is the plain face; any ODS bit mix may be passed.
  Pixels Face(UINT state) { return Paint(skin::PaintPushButtonFace, button_, state); }

  static constexpr int kWidth = 80, kHeight = 28;
  HWND button_ = nullptr;
};

// Corners read exactly kBack while the edges read a blend of kBack and black, so the outline is
// rounded and drawn over the copied background.
TEST_F(PushButtonTest, PlainFaceIsGreyInADarkOutlineWithTheBackgroundAtItsCorners) {
  const Pixels face = Face(0);
  EXPECT_EQ(face.At(0, 0), kBack) << "the top-left corner is rounded off";
  EXPECT_EQ(face.At(kWidth - 1, kHeight - 1), kBack) << "so is the bottom-right one";
  EXPECT_TRUE(Near(face.At(kWidth - 1, 14), Blend(kBack, 0x000000, 120))) << "right edge";
  EXPECT_TRUE(Near(face.At(40, kHeight - 1), Blend(kBack, 0x000000, 120))) << "bottom edge";
  const Rgb inside = face.At(40, 20);
  // Compared with kBack because the face is the background lightened, not a fixed grey; red and
  // green staying within 0x10 of each other rules out the red accent.
  EXPECT_GT(Red(inside), Red(kBack) + 0x30) << "the white veil lightens the background";
  EXPECT_LT(std::abs(Red(inside) - Green(inside)), 0x10) << "no accent tint";
  EXPECT_GT(Red(face.At(40, 5)), Red(face.At(40, 20))) << "the upper half has the gloss";
}

TEST_F(PushButtonTest, HoverOutlinesTheFaceInTheAccentColourAndTintsIt) {
  const Pixels face = Face(kHover);
  // Centre points of the four edges: top, left, right and bottom.
  for (const POINT p : {POINT{40, 0}, POINT{0, 14}, POINT{kWidth - 1, 14}, POINT{40, kHeight - 1}}) {
    EXPECT_EQ(face.At(p.x, p.y), kAccentRgb) << "outline at " << p.x << "," << p.y;
  }
  const Rgb inside = face.At(40, 5);
  EXPECT_GT(Red(inside), Blue(inside) + 0x18) << "accent fill";
  // The hover fill at the gloss row is redder than the plain face's at the same point.
  EXPECT_GT(Red(inside), Red(Face(0).At(40, 5)));
}

// The glow is checked one pixel inside the edges, where the hover outline would sit on row and
// column 0.
TEST_F(PushButtonTest, FocusGlowsInItsOwnColourWhateverTheAccent) {
  const Pixels focused = Face(kFocus);
  for (const POINT p : {POINT{40, 1}, POINT{1, 14}, POINT{kWidth - 2, 14}}) {
    const Rgb glow = focused.At(p.x, p.y);
    EXPECT_GT(Green(glow), Red(glow) + 0x40) << "glow at " << p.x << "," << p.y;
    EXPECT_GT(Blue(glow), Red(glow) + 0x40) << "glow at " << p.x << "," << p.y;
  }
  EXPECT_FALSE(Same(focused, Face(0)));
  // Painting again after the accent changes must give the identical image, so the glow colour is
  // fixed rather than taken from AccentColour; TearDown restores the accent.
  skin::AccentColour = 0x00FF00;
  EXPECT_TRUE(Same(focused, Face(kFocus))) << "the glow does not follow AccentColour";
  skin::AccentColour = kGlowColour;  // even when the accent is the glow colour itself
  EXPECT_TRUE(Same(focused, Face(kFocus)));
}

// Hover wins over the focus glow; the focus cue, a dotted ring three pixels in, stays on the face.
TEST_F(PushButtonTest, HoverWinsOverTheFocusGlowAndTheCueStays) {
  // Comparing hover+focus with hover alone isolates what the focus bit adds while hover is shown.
  const Pixels both = Face(kHover | kFocus), hover = Face(kHover);
  // True on the rectangle of columns 3 and kWidth-4 (76) and rows 3 and kHeight-4 (24); for 80 x
  // 28 that ring has about 192 pixels.
  const auto onRing = [](int x, int y) {
    const bool across = x >= 3 && x <= kWidth - 4, down = y >= 3 && y <= kHeight - 4;
    return ((x == 3 || x == kWidth - 4) && down) || ((y == 3 || y == kHeight - 4) && across);
  };
  int ring = 0, elsewhere = 0;
  for (int y = 0; y < kHeight; ++y) {
    // Each differing pixel counts towards `ring` or `elsewhere`, so any glow leaking through shows
    // up in `elsewhere`.
    for (int x = 0; x < kWidth; ++x)
      (onRing(x, y) ? ring : elsewhere) += both.At(x, y) != hover.At(x, y);
  }
  EXPECT_EQ(elsewhere, 0) << "the focus glow shows through the hover look";
  // The cue is dotted, so only about half its pixels differ; more than 40 is required.
  EXPECT_GT(ring, kWidth / 2) << "no focus cue";
}

TEST_F(PushButtonTest, PressedAddsAnAccentInsetTwoPixelsInOverTheStateOutline) {
  const Pixels plain = Face(0), pressed = Face(kPressed);
  // Row 1 is unchanged, so the pressed inset leaves the outermost two rows to the state outline.
  EXPECT_EQ(pressed.At(40, 1), plain.At(40, 1)) << "the inset starts two pixels in";
  EXPECT_EQ(pressed.At(kWidth - 1, 14), plain.At(kWidth - 1, 14)) << "the outline stays";
  EXPECT_GT(Red(pressed.At(40, 4)), Blue(pressed.At(40, 4)) + 0x18) << "accent at the inset's top";
  EXPECT_GT(Red(pressed.At(40, 24)), Red(plain.At(40, 24)) + 0x10) << "white at its bottom";

  // Pressed over hover must keep the red hover outline on the edges while changing the fill at the
  // centre.
  const Pixels hovered = Face(kHover), both = Face(kPressed | kHover);
  EXPECT_EQ(both.At(40, 0), kAccentRgb) << "the hover outline stays";
  EXPECT_EQ(both.At(kWidth - 1, 14), kAccentRgb);
  EXPECT_NE(both.At(40, 14), hovered.At(40, 14)) << "and the inset lies over the hover fill";
}

TEST_F(PushButtonTest, DisabledIsGreyInADarkOutlineWhateverTheOtherBits) {
  const Pixels disabled = Face(kDisabled);
  // Unlike the rounded plain face, the disabled face paints even the corners, so no kBack shows.
  EXPECT_EQ(disabled.At(0, 0), 0xC0C0C0u) << "the grey fills the whole rectangle, corners too";
  EXPECT_EQ(disabled.At(kWidth - 1, kHeight - 1), 0xC0C0C0u);
  const Rgb inside = disabled.At(40, 14), outline = disabled.At(kWidth - 1, 14);
  EXPECT_TRUE(Red(inside) == Green(inside) && Green(inside) == Blue(inside)) << "grey";
  EXPECT_NEAR(Red(inside), 0xC0, 0x10);
  // The grey is darker at row 14 than both near the top (row 1) and near the bottom (row 26).
  EXPECT_LT(Red(disabled.At(40, 14)), Red(disabled.At(40, 1))) << "the gloss is darkest below the middle";
  EXPECT_LT(Red(disabled.At(40, 14)), Red(disabled.At(40, kHeight - 2)));
  EXPECT_TRUE(Red(outline) == Green(outline) && Red(outline) < 0xA0) << "dark grey outline";
  // Each other bit, and all three together, must give the very same image as disabled alone.
  for (const UINT other : {kHover, kFocus, kPressed, kHover | kFocus | kPressed}) {
    EXPECT_TRUE(Same(Face(kDisabled | other), disabled)) << "with bits " << other;
  }
}

TEST_F(PushButtonTest, CaptionIsCentredInTheButtonsTextColour) {
  // Four wide letters make a text box wide enough to test centring.
  Entry(button_).caption = "MMMM";
  for (const COLORREF colour : {kTextColour, COLORREF{0xFF0000}}) {
    SCOPED_TRACE(testing::Message() << "Kj_Ztys " << std::hex << colour);
    SetPropA(button_, skin::property::Kj_Ztys, skin::PropertyValue(colour));
    // Turns COLORREF 0x00BBGGRR into 0xRRGGBB; for example COLORREF 0xFF0000 (blue) becomes Rgb
    // 0x0000FF.
    const Rgb rgb = static_cast<Rgb>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    for (const UINT state : {0u, kHover, kDisabled}) {
      const Box text = BoxOf(Face(state), rgb, kWidth, kHeight);
      ASSERT_TRUE(text.Found()) << "state " << state;
      EXPECT_NEAR(text.CentreX(), kWidth / 2.0, 2.0) << "state " << state;
      // The expected vertical centre is (2 + 28) / 2 = 15, a pixel below the face's middle, with 4
      // pixels' tolerance for the font's ascent.
      EXPECT_NEAR(text.CentreY(), (2 + kHeight) / 2.0, 4.0) << "state " << state;
      EXPECT_GT(text.right - text.left, 20) << "four letters wide";
    }
  }
}

// ---- kind 1: the flat button with a picture ----

constexpr gdip::ARGB kPictureArgb = 0xFF0000FF;
// kPictureArgb with its alpha byte masked off, which is the value each picture pixel reads back.
constexpr Rgb kPictureRgb = 0x0000FF;

TEST_F(FaceTest, FlatButtonPlacesItsPictureByLayoutAndCaption) {
  struct Case {
    const char* what;
    int beside;
    const char* caption;
    SIZE size;
    std::vector<POINT> picture, elsewhere;
  };
  const Case cases[] = {
      // L = 24: the picture's square is 24 wide, at x 3 beside a caption, centred without one.
      {"beside a caption", 1, "Go", {80, 30}, {{5, 5}, {24, 24}, {14, 15}}, {{28, 15}, {1, 15}}},
      {"beside no caption: centred", 1, "", {80, 30}, {{30, 5}, {49, 24}, {40, 15}}, {{26, 15}, {53, 15}, {10, 15}}},
      // M = (50 - 12 - 2) * 0.8 = 28, centred at the top, the caption below it.
      {"above the caption", 0, "Go", {60, 50}, {{18, 5}, {41, 28}, {30, 15}}, {{14, 15}, {46, 15}, {30, 33}}},
  };
  // Each case adds another button to the same record, so the list grows; only the new button is
  // painted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND button =
        AddButton(skin::ButtonEntryKind::FlatPictureButton, c.size.cx, c.size.cy, c.caption);
    Entry(button).pictureBeside = c.beside;
    // The 16 x 16 picture fills the larger square, as the case points show: 24 pixels wide beside
    // the caption, 28 above it.
    Entry(button).pictures[0] = SolidPng(16, 16, kPictureArgb & 0xFFFFFF);
    const Pixels face = Paint(skin::PaintFlatPictureButtonFace, button, 0);
    for (const POINT p : c.picture) EXPECT_EQ(face.At(p.x, p.y), kPictureRgb) << p.x << "," << p.y;
    for (const POINT p : c.elsewhere) EXPECT_NE(face.At(p.x, p.y), kPictureRgb) << p.x << "," << p.y;
  }
}

TEST_F(FaceTest, FlatButtonBesideWithoutAPictureCentresItsCaption) {
  // pictureBeside is set but pictures[0] is never filled, so there is no picture to place.
  HWND button = AddButton(skin::ButtonEntryKind::FlatPictureButton, 80, 30, "MMMM");
  Entry(button).pictureBeside = 1;
  // 0x00FF00 is kTextColour, the same in both byte orders, so the green caption can be found
  // directly.
  const Box text = BoxOf(Paint(skin::PaintFlatPictureButtonFace, button, 0), 0x00FF00, 80, 30);
  ASSERT_TRUE(text.Found());
  EXPECT_NEAR(text.CentreX(), 40, 2.0);
  EXPECT_NEAR(text.CentreY(), 15, 4.0);
}

TEST_F(FaceTest, FlatButtonStatesDrawPlatesAndOutlines) {
  HWND button = AddButton(skin::ButtonEntryKind::FlatPictureButton, 80, 30);
  const auto face = [&](UINT state) { return Paint(skin::PaintFlatPictureButtonFace, button, state); };
  const Pixels plain = face(0);
  for (const POINT p : {POINT{0, 0}, POINT{40, 15}, POINT{79, 29}}) {
    // Corners and centre are exactly kBack: the plain flat face only copies the background.
    EXPECT_EQ(plain.At(p.x, p.y), kBack) << "a plain flat button shows its background";
  }
  // Pressed adds nothing, with or without focus.
  EXPECT_TRUE(Same(face(kPressed), plain)) << "pressing adds nothing";
  EXPECT_TRUE(Same(face(kPressed | kFocus), face(kFocus)));

  const Pixels focused = face(kFocus);
  // Column 0 is darker than kBack and column 1 lighter, so the focus outline is two pixels, dark
  // outside and light inside.
  EXPECT_LT(Red(focused.At(0, 15)), Red(kBack)) << "dark outer outline";
  EXPECT_GT(Red(focused.At(1, 15)), Red(kBack) + 0x30) << "light inner outline";
  EXPECT_GT(Red(focused.At(40, 15)), Red(kBack)) << "light plate";

  const Pixels hovered = face(kHover);
  EXPECT_FALSE(Same(hovered, focused));
  // Row 26 holds the hover highlight line: above 0xE0 at the middle and at least 0x30 redder there
  // than near its left end at x 4.
  EXPECT_GT(Red(hovered.At(40, 26)), 0xE0) << "the highlight line is brightest in the middle";
  EXPECT_GT(Red(hovered.At(40, 26)), Red(hovered.At(4, 26)) + 0x30);

  const Pixels disabled = face(kDisabled);
  EXPECT_TRUE(Same(face(kDisabled | kHover | kFocus), disabled)) << "disabled wins";
  // Columns 0 and 1 stay kBack, so the disabled shade begins at x 2 and there is no outline.
  EXPECT_EQ(disabled.At(1, 15), kBack) << "the shade starts two pixels in";
  EXPECT_NE(disabled.At(10, 10), kBack);
  EXPECT_EQ(disabled.At(0, 15), kBack) << "no outline";
}

// ---- kind 3: the picture button, a 20 x 12 picture on a 30 x 22 button ----

constexpr Rgb kNormalRgb = 0x0000FF, kHoverRgb = 0x00FF00, kPressedRgb = 0xFFFF00,
              kDisabledRgb = 0x808080;

class PictureButtonTest : public FaceTest {
 protected:
  // Every test of this fixture has a normal picture in slot 0; state pictures are added only by
  // GiveStatePictures.
  void SetUp() override {
    FaceTest::SetUp();
    button_ = AddButton(skin::ButtonEntryKind::PictureButton, 30, 22);
    Entry(button_).pictures[0] = SolidPng(20, 12, kNormalRgb);
  }
  // Slots 1, 2 and 4 hold the hover, pressed and disabled pictures; slot 3 is left empty here.
  void GiveStatePictures() {
    Entry(button_).pictures[1] = SolidPng(20, 12, kHoverRgb);
    Entry(button_).pictures[2] = SolidPng(20, 12, kPressedRgb);
    Entry(button_).pictures[4] = SolidPng(20, 12, kDisabledRgb);
  }
  Pixels Face(UINT state) { return Paint(skin::PaintPictureButtonFace, button_, state); }

  HWND button_ = nullptr;
};

TEST_F(PictureButtonTest, EachStateShowsItsOwnPictureInTheOrderDisabledHoverPressed) {
  GiveStatePictures();
  struct Case {
    UINT state;
    Rgb picture;
  };
  // Focus alone keeps the normal picture; hover with pressed shows hover, and disabled wins over
  // both, which gives the order in the test's name.
  for (const Case& c : {Case{0, kNormalRgb}, Case{kFocus, kNormalRgb}, Case{kHover, kHoverRgb},
                        Case{kPressed, kPressedRgb}, Case{kHover | kPressed, kHoverRgb},
                        Case{kDisabled, kDisabledRgb}, Case{kDisabled | kHover | kPressed, kDisabledRgb}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    const Pixels face = Face(c.state);
    // The picture sits at (2, 2) rather than centred, and (21, 13) is its last pixel for 20 x 12
    // unscaled.
    EXPECT_EQ(face.At(2, 2), c.picture) << "the picture's top-left pixel is at (2, 2)";
    EXPECT_EQ(face.At(21, 13), c.picture) << "at its natural size";
    // Points just outside the picture on each side stay kBack, so a state that has its own picture
    // gets no frame.
    for (const POINT p : {POINT{1, 7}, POINT{22, 7}, POINT{10, 14}, POINT{23, 15}}) {
      EXPECT_EQ(face.At(p.x, p.y), kBack) << "no frame, at " << p.x << "," << p.y;
    }
  }
}

TEST_F(PictureButtonTest, StateWithoutItsPictureFramesTheNormalPicture) {
  struct Case {
    const char* what;
    UINT state;
    // For a 20-pixel picture the hover and pressed frames end at x 23 and the disabled one at x
    // 22.
    POINT edge;  // the frame's right edge, (pw + 3) or (pw + 2)
    Rgb outline;
  };
  const Case cases[] = {
      {"hover: accent frame", kHover, {23, 7}, kAccentRgb},
      {"pressed: accent frame", kPressed, {23, 7}, kAccentRgb},
      {"disabled: dark frame", kDisabled, {22, 7}, Blend(kBack, 0x000000, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pixels face = Face(c.state);
    EXPECT_EQ(face.At(10, 7), kNormalRgb) << "the normal picture";
    // Near with tolerance 8 allows for blending where the frame edge meets the shading.
    EXPECT_TRUE(Near(face.At(c.edge.x, c.edge.y), c.outline, 8));
    EXPECT_NE(face.At(1, 7), kBack) << "the frame is shaded between its edge and the picture";
    EXPECT_EQ(face.At(26, 7), kBack) << "nothing outside the frame";
  }
  // At (10, 1) the hover shading must be at least 0x40 redder than the pressed one, since one
  // shades from white and the other from black.
  const Pixels hovered = Face(kHover), pressed = Face(kPressed);
  EXPECT_GT(Red(hovered.At(10, 1)), Red(pressed.At(10, 1)) + 0x40)
      << "hover shades from white at the top, pressed from black";
  // Green above 0x40 on row 0, over the red accent outline, shows the shading is drawn after the
  // outline.
  EXPECT_GT(Green(hovered.At(10, 0)), 0x40) << "the shading is filled over the outline";
}

TEST_F(PictureButtonTest, PictureThatDoesNotDecodeDrawsNothing) {
  const char garbage[] = "not a picture";
  // sizeof includes the terminating zero, so the bytes are the text and one zero byte, none of
  // which decode as a picture.
  Entry(button_).pictures[0] = runtime::ByteSet(garbage, sizeof garbage);
  const Pixels face = Face(0);
  for (int y = 0; y < 22; ++y) {
    // ASSERT stops at the first wrong pixel, so a failure reports one point rather than 660.
    for (int x = 0; x < 30; ++x) ASSERT_EQ(face.At(x, y), kBack) << x << "," << y;
  }
}

// ---- all kinds ----

struct PainterCase {
  const char* name;
  Painter paint;
  skin::ButtonEntryKind kind;
};
// One row per painter, matched with the kind the button is registered as, for the tests that apply
// to every painter.
const PainterCase kPainters[] = {
    {"push button", skin::PaintPushButtonFace, skin::ButtonEntryKind::PushButton},
    {"flat picture button", skin::PaintFlatPictureButtonFace,
     skin::ButtonEntryKind::FlatPictureButton},
    {"picture button", skin::PaintPictureButtonFace, skin::ButtonEntryKind::PictureButton}};

// Painted in hover, every pixel inside 50 x 24 must differ from the sentinel and every pixel of
// the 8-pixel margin must keep it.
TEST_F(FaceTest, FaceLandsAtTheTargetsOriginAtTheButtonsSize) {
  for (const PainterCase& painter : kPainters) {
    SCOPED_TRACE(painter.name);
    HWND button = AddButton(painter.kind, 50, 24, "Go");
    // Every kind gets a picture, though the push button does not use one.
    Entry(button).pictures[0] = SolidPng(10, 10, kPictureArgb & 0xFFFFFF);
    const Pixels target = Paint(painter.paint, button, kHover);
    for (int y = 0; y < target.Height(); ++y) {
      for (int x = 0; x < target.Width(); ++x) {
        const bool inside = x < 50 && y < 24;
        ASSERT_EQ(target.At(x, y) != kSentinel, inside) << "at " << x << "," << y;
      }
    }
  }
}

// The button's entry is in the skinned window's record, but its parent is an unregistered window;
// every painter then leaves the whole target as the sentinel, even in hover and focus.
TEST_F(FaceTest, ButtonWithoutASkinnedOwnerIsNotPainted) {
  HWND unskinned = Window("STATIC", WS_POPUP, 0, 0, 200, 100);
  for (const PainterCase& painter : kPainters) {
    SCOPED_TRACE(painter.name);
    HWND button = AddButton(painter.kind, 50, 24, "Go", 10, 10, unskinned);
    const Pixels target = Paint(painter.paint, button, kHover | kFocus);
    for (int y = 0; y < target.Height(); ++y) {
      for (int x = 0; x < target.Width(); ++x) ASSERT_EQ(target.At(x, y), kSentinel) << x << "," << y;
    }
  }
}

// Three buttons, one per painter, with a picture in each picture button and the flat one laid out
// beside its caption, so every painting path is exercised.
TEST_F(FaceTest, PaintingLeaksNoGdiHandles) {
  HWND push = AddButton(skin::ButtonEntryKind::PushButton, 60, 24, "Go");
  HWND flat = AddButton(skin::ButtonEntryKind::FlatPictureButton, 60, 24, "Go", 20, 60);
  HWND picture = AddButton(skin::ButtonEntryKind::PictureButton, 30, 22, "", 100, 30);
  for (HWND button : {flat, picture}) {
    Entry(button).pictures[0] = SolidPng(10, 10, kPictureArgb & 0xFFFFFF);
  }
  Entry(flat).pictureBeside = 1;
  const Picture target(60, 24, [](int, int) { return kSentinel; });
  const RECT rect{0, 0, 60, 24}, pictureRect{0, 0, 30, 22};
  // Five states cycle with round % 5, so each state is painted 200 times in the measured 1000
  // rounds.
  const UINT states[] = {0, kHover, kFocus, kPressed | kHover, kDisabled};
  auto paint = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      const UINT state = states[round % 5];
      skin::PaintPushButtonFace(push, target.Dc(), state, rect);
      skin::PaintFlatPictureButtonFace(flat, target.Dc(), state, rect);
      skin::PaintPictureButtonFace(picture, target.Dc(), state, pictureRect);
    }
  };
  // The warm-up rounds take whatever a painter keeps after its first use, so the counts below only
  // change with a per-call leak.
  paint(10);  // first-use caches
  const int tableBefore = skin::MemoryDcTable.Count();
  // Taken after the warm-up and compared after 1000 rounds; both counts must be exactly equal.
  const int objectsBefore = test_support::LiveGdiObjects();
  paint(1000);
  EXPECT_EQ(skin::MemoryDcTable.Count(), tableBefore);
  EXPECT_EQ(test_support::LiveGdiObjects(), objectsBefore);
}

// ---- buttons the painters cannot find ----

using FaceDeathTest = FaceTest;

TEST_F(FaceDeathTest, ButtonWithoutItsRegistryPositionsIsAFatalError) {
  struct Case {
    const char* what;
    Painter paint;
    // Left unset, a property is absent rather than 0, which is how the first two cases arise.
    INT_PTR record, position;  // 0: property not set
    const char* report;
  };
  // The registry holds one record and its list one blank entry, so both ranges in the reports are
  // 1..1.
  const Case cases[] = {
      {"no properties", skin::PaintPushButtonFace, 0, 0, "button has no Hw_FuID property"},
      {"no list position", skin::PaintFlatPictureButtonFace, 1, 0, "button has no Hw_lbID property"},
      {"record outside the registry", skin::PaintPictureButtonFace, 2, 1, "position 2 outside 1..1"},
      {"position outside the list", skin::PaintPushButtonFace, 1, 4, "position 4 outside 1..1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Child, not AddButton: the button has no entry, only the properties each case sets.
    HWND button = Child(top_, 10, 10, 50, 24);
    if (c.record) SetPropA(button, skin::property::Hw_FuID, skin::PropertyValue(c.record));
    if (c.position) SetPropA(button, skin::property::Hw_lbID, skin::PropertyValue(c.position));
    const Picture target(50, 24, [](int, int) { return kSentinel; });
    // The call runs in a child process that must exit with the fatal exit code and write text
    // matching `report` to stderr; the test's own state is left as it was.
    EXPECT_EXIT(c.paint(button, target.Dc(), 0, RECT{0, 0, 50, 24}),
                testing::ExitedWithCode(runtime::kFatalExitCode), c.report);
  }
}

// ---- manual look: QUIZMOOR_SHOTS=file.png writes every kind and state, three times enlarged ----

TEST_F(FaceTest, ShotsOfEveryKindAndState) {
  const char* file = std::getenv("QUIZMOOR_SHOTS");
  // Without the environment variable the test is skipped, so ordinary runs write no file.
  if (!file) GTEST_SKIP() << "set QUIZMOOR_SHOTS to a PNG file name to look at the faces";
  // In COLORREF order this is kGlowColour, so focus and accent look alike in the shots.
  skin::AccentColour = 0xDDCA22;
  // A soft blue-grey gradient behind everything, as a skinned window's picture would be.
  const Picture back(320, 240, [](int x, int y) {
    // Red and green rise by one every three rows, and blue by one every four rows and every eight
    // columns.
    return static_cast<Rgb>(0x50 + y / 3) << 16 | static_cast<Rgb>(0x70 + y / 3) << 8 |
           static_cast<Rgb>(0x90 + y / 4 + x / 8);
  });
  HWND top = Window("STATIC", WS_POPUP, 0, 0, 320, 240);
  // The shot buttons belong to this second window's record, so they show the gradient instead of
  // the fixture's one-colour back.
  const int record = Register(top, back.Dc());

  struct Row {
    Painter paint;
    HWND button;
  };
  HWND push = AddButton(skin::ButtonEntryKind::PushButton, 80, 28, "Start", 10, 10, top, record);
  HWND beside =
      AddButton(skin::ButtonEntryKind::FlatPictureButton, 90, 30, "Open", 10, 50, top, record);
  Entry(beside).pictureBeside = 1;
  Entry(beside).pictures[0] = SolidPng(16, 16, 0x3070C0);
  HWND above =
      AddButton(skin::ButtonEntryKind::FlatPictureButton, 60, 50, "Save", 10, 90, top, record);
  Entry(above).pictures[0] = SolidPng(16, 16, 0xC07030);
  HWND lone = AddButton(skin::ButtonEntryKind::FlatPictureButton, 40, 30, "", 10, 150, top, record);
  Entry(lone).pictureBeside = 1;
  Entry(lone).pictures[0] = SolidPng(16, 16, 0x30A040);
  HWND framed = AddButton(skin::ButtonEntryKind::PictureButton, 30, 22, "", 10, 190, top, record);
  Entry(framed).pictures[0] = SolidPng(20, 12, 0x3070C0);
  HWND pictured = AddButton(skin::ButtonEntryKind::PictureButton, 30, 22, "", 50, 190, top, record);
  // Slot 3 is skipped, so colours[3] is never read; slots 1, 2 and 4 get the hover, pressed and
  // disabled pictures.
  for (int slot : {0, 1, 2, 4}) {
    const test_support::Rgb colours[] = {0x3070C0, 0x30C070, 0xC0C030, 0, 0x909090};
    Entry(pictured).pictures[slot] = SolidPng(20, 12, colours[slot]);
  }
  const Row rows[] = {{skin::PaintPushButtonFace, push},       {skin::PaintFlatPictureButtonFace, beside},
                      {skin::PaintFlatPictureButtonFace, above}, {skin::PaintFlatPictureButtonFace, lone},
                      {skin::PaintPictureButtonFace, framed},    {skin::PaintPictureButtonFace, pictured}};
  const UINT states[] = {0, kHover, kFocus, kHover | kFocus, kPressed, kPressed | kHover, kDisabled};
  // Each state gets a 100-pixel column before enlarging; 7 columns make the sheet 2100 pixels
  // wide.
  constexpr int kScale = 3, kCell = 100;
  // 900 pixels high: the six rows need (28 + 30 + 50 + 30 + 22 + 22 + 6 * 6) * 3 = 654 of them.
  const Picture sheet(kCell * 7 * kScale, (kCell * 6) * kScale / 2, [](int, int) { return 0xFFFFFF; });
  int rowTop = 0;
  for (const Row& row : rows) {
    RECT client{};
    GetClientRect(row.button, &client);
    for (int column = 0; column < 7; ++column) {
      // A fresh black cell per state, so pixels a painter leaves untouched show as black.
      const Picture cell(client.right, client.bottom, [](int, int) { return 0; });
      row.paint(row.button, cell.Dc(), states[column], client);
      // Copies the cell three times enlarged into its column of the current row.
      StretchBlt(sheet.Dc(), column * kCell * kScale, rowTop, client.right * kScale,
                 client.bottom * kScale, cell.Dc(), 0, 0, client.right, client.bottom, SRCCOPY);
    }
    // The next row starts 6 source pixels, 18 enlarged, below this row's tallest cell.
    rowTop += (client.bottom + 6) * kScale;
  }
  gdip::Bitmap picture;
  // Wraps the bitmap selected into the sheet's DC so GDI+ can write it as PNG.
  ASSERT_TRUE(picture.GdipCreateBitmapFromHBITMAP(
      static_cast<HBITMAP>(GetCurrentObject(sheet.Dc(), OBJ_BITMAP)), nullptr));
  EXPECT_TRUE(picture.SaveToFile(file, gdip::kPngFormat));
}

}  // namespace

