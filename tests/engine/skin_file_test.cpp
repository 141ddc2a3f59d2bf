// Skin files: a bad file is refused with its file, line or key and fault named, and changes
// nothing; a good file, and each shipped skin, restyles the program-wide values, the records and
// the live windows' pixels as it says.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "skin/engine/skin_file.h"
#include "tests/engine/picture_fixture.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/support/pictures.h"
#include "tests/support/pixels.h"
#include "tests/support/pump.h"

namespace {

namespace fs = std::filesystem;
using namespace skin_window_test;
using picture_test::PixelsNear;
using test_support::ClientShot;
using test_support::Pixels;
using test_support::Rgb;

// Registered at static initialisation so that GDI+ is started before any test makes or decodes a
// picture; gtest takes ownership of the environment, and the pointer is kept only so that the call
// runs.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Copies the path's UTF-8 bytes into a plain std::string so that it can be matched against error
// messages. The folder name is not ASCII: each of its Chinese characters becomes three bytes.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// What a skin sets, as the engine holds it: the program-wide values and one window's record.
struct Look {
  // Each field is compared as a whole by the defaulted operator== below, so a test can build the
  // whole expected look and check it with one comparison.
  int skinControls, veilAlpha, veilGiven, trackbarOption;
  COLORREF accent, background;
  skin::PictureMode mode;
  runtime::ByteSet picture;
  runtime::Text captionFont;
  int captionSize, captionBold;
  COLORREF captionColour, captionShadow;
  int statusInvert, statusHalo;
  COLORREF statusColour, statusHaloColour;
  runtime::Text statusFont;
  int statusSize;
  runtime::ByteSet minimizeGlyph, closeGlyph;
  bool operator==(const Look&) const = default;

  // Program-wide values come from the skin:: globals and per-window values from `record`, so a
  // single snapshot covers both what ApplySkin sets for every window and what it sets for one.
  static Look Of(const skin::SkinWindowRecord& record) {
    // Returns the image of the first title button of `kind`, or an empty ByteSet when the window
    // has no such button, so two windows without that button compare as equal.
    const auto glyph = [&record](skin::TitleButtonKind kind) {
      for (const skin::TitleButton& button : record.titleButtons) {
        if (button.kind == kind) return button.image;
      }
      return runtime::ByteSet();
    };
    return {skin::SkinControls,
            skin::ControlVeilAlpha,
            skin::ControlVeilGiven,
            skin::TrackbarOption,
            skin::AccentColour,
            skin::BackgroundColour,
            skin::BackgroundPictureMode,
            skin::BackgroundPicture,
            record.captionFontName,
            record.captionFontSize,
            record.captionBold,
            record.captionColour,
            record.captionShadowColour,
            record.statusInvertText,
            record.statusHalo,
            record.statusTextColour,
            record.statusHaloColour,
            record.statusFontName,
            record.statusFontSize,
            glyph(skin::TitleButtonKind::Minimize),
            glyph(skin::TitleButtonKind::Close)};
  }
};

// Skinned windows with a caption and a status bar, and a folder (its name not ASCII) holding the
// skin files a test writes and two pictures: red.png and blue.png.
class SkinFileTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    // The trailing space and the non-ASCII characters test path handling. The process id is
    // appended (for example "皮肤 测试 4312") so that concurrent test processes do not share or delete
    // each other's folder.
    folder_ = fs::temp_directory_path() / fs::path(u8"皮肤 测试 ");
    folder_ += std::to_wstring(GetCurrentProcessId());
    fs::create_directories(folder_);
    // The tests compare these bytes byte for byte with what the engine stores, for the background
    // picture and for the title-button glyphs.
    red_ = test_support::SolidPng(26, 18, 0xFF0000);
    blue_ = test_support::SolidPng(38, 18, 0x0000FF);
    Write("red.png", red_.View());
    Write("blue.png", blue_.View());
    // Has a picture's extension but text content, for the case that must be refused as not a PNG,
    // JPEG, BMP or GIF picture.
    Write("notes.png", "not a picture");
  }
  void TearDown() override {
    // The base destroys the windows first, so no live window still uses the folder's pictures when
    // it is removed. The error_code keeps a failed removal from throwing out of TearDown.
    SkinTest::TearDown();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Overwrites any earlier file of the same name, as the bad-file cases do with "bad.json" on each
  // pass.
  fs::path Write(const char* name, std::string_view text) {
    const fs::path path = folder_ / name;
    // Binary mode writes the text byte for byte. The temporary stream is closed, and so flushed,
    // at the end of this statement, before the engine reads the file.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // A skinned window titled "MMMMMMMM", with minimize and close buttons and a status bar.
  HWND Window(DWORD visibility = 0) {
    // After SetUp empties the registry, the tests below assume that the first window gets record 1
    // and the second gets record 2.
    const int recordIndex =
        Skinned({.statusBarHeight = 22}, WS_POPUP | WS_MINIMIZEBOX | visibility);
    const HWND window = Record(recordIndex).window;
    SetWindowTextA(window, "MMMMMMMM");
    return window;
  }

  // Reads `path` as the engine's caller does, applying the skin only when it was read.
  std::variant<skin::SkinDescription, skin::SkinFileError> Load(const fs::path& path,
                                                                HWND window = nullptr) {
    auto read = skin::ReadSkinFile(path);
    // ReadSkinFile is kept apart from ApplySkin. A refused file therefore never reaches the engine
    // here, and the "changes nothing" checks test the reading step alone.
    if (const auto* description = std::get_if<skin::SkinDescription>(&read)) {
      // A null `window` applies the window parts to every skinned window, as the window-parts test
      // below shows.
      skin::ApplySkin(engine_, *description, window);
    }
    return read;
  }

  fs::path folder_;
  runtime::ByteSet red_, blue_;
};

TEST_F(SkinFileTest, ABadFileIsRefusedWithWhereAndWhatAndChangesNothing) {
  struct Case {
    const char* text;
    const char* where;  // the line and column, or the key
    const char* what;
  };
  // Each `what` is matched anywhere in the message, so one that ends in ": " checks only its
  // start. An empty `where` means the fault is named straight after the path, with no key or
  // position.
  const Case cases[] = {
      {"{\n  \"background\": {\n    \"colour\": \"#102030\",\n  }\n}", "line 4, column 3",
       "syntax error"},
      {"", "line 1, column 1", "syntax error"},
      {"[1, 2]", "", "expected an object"},
      {R"({"background": {"colour": "#102030"}, "colours": {}})", "colours", "unknown key"},
      {R"({"background": {"colour": "#102030"}, "caption": {"colour": "#102030"}})",
       "caption.colour", "unknown key"},
      {R"({"background": {"colour": "#102030"}, "caption": 5})", "caption", "expected an object"},
      {R"({"background": {"colour": "#102030"}, "caption": {"bold": "yes"}})", "caption.bold",
       "expected true or false"},
      {R"({"background": {"colour": "#102030"}, "caption": {"textColour": "red"}})",
       "caption.textColour", "expected a colour like \"#RRGGBB\""},
      {R"({"background": {"colour": "#10203"}})", "background.colour",
       "expected a colour like \"#RRGGBB\""},
      {R"({"background": {"colour": "#10203G"}})", "background.colour",
       "expected a colour like \"#RRGGBB\""},
      {R"({"background": {"colour": "#102030", "accentColour": 255}})", "background.accentColour",
       "expected a colour like \"#RRGGBB\" or \"background\""},
      {R"({"background": {"colour": "#102030"}, "controls": {"veilAlpha": 256}})",
       "controls.veilAlpha", "out of range 0–255"},
      {R"({"background": {"colour": "#102030"}, "controls": {"veilAlpha": -1}})",
       "controls.veilAlpha", "out of range 0–255"},
      {R"({"background": {"colour": "#102030"}, "controls": {"veilAlpha": 12.5}})",
       "controls.veilAlpha", "expected a whole number"},
      {R"({"background": {"colour": "#102030"}, "statusBar": {"fontSize": 200}})",
       "statusBar.fontSize", "out of range 6–72"},
      {R"({"background": {"colour": "#102030", "mode": "tiled"}})", "background.mode",
       "mode must be one of fadedRight, fadedLeft, centred, stretched, topLeft"},
      {R"({"background": {"picture": "missing.png"}})", "background.picture",
       "picture file not found: "},
      {R"({"background": {"picture": "notes.png"}})", "background.picture",
       "not a PNG, JPEG, BMP or GIF picture"},
      {R"({"background": {"colour": "#102030"}, "titleButtons": {"close": "gone.png"}})",
       "titleButtons.close", "picture file not found: "},
      {R"({"caption": {"bold": true}})", "background", "missing"},
      {R"({"background": {"mode": "centred"}})", "background",
       "needs a \"picture\" or a \"colour\""},
      {R"({"background": {"colour": "#102030"}, "caption": {"fontName": "😀"}})", "caption.fontName",
       "code page lacks"},
      {R"({"background": {"colour": "#102030"}, "caption": {"fontName": ""}})", "caption.fontName",
       "must not be empty"},
  };
  const HWND window = Window();
  // Taken once, before any case is read, so a change leaked by any single case shows up in that
  // case and in every case after it.
  const Look before = Look::Of(Record(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path path = Write("bad.json", c.text);
    const auto read = Load(path);
    ASSERT_TRUE(std::holds_alternative<skin::SkinFileError>(read));
    const std::string& message = std::get<skin::SkinFileError>(read).message;
    // For example, `where` "caption.bold" requires the message to start with "<path>:
    // caption.bold: ", and an empty `where` requires it to start with "<path>: ".
    const std::string where = *c.where ? c.where + std::string(": ") : "";
    // An rfind anchored at position 0 returns 0 only when the message starts with the prefix, so
    // this is a starts-with test.
    EXPECT_EQ(message.rfind(Utf8(path) + ": " + where, 0), 0u) << message;
    EXPECT_NE(message.find(c.what), std::string::npos) << message;
    EXPECT_TRUE(Look::Of(Record(1)) == before) << "a refused file changed the look";
  }
  // The window still has record 1, so no refused file replaced or dropped the record.
  EXPECT_EQ(Record(1).window, window);
}

TEST_F(SkinFileTest, AMissingPictureIsNamedWithItsFolder) {
  const auto read =
      Load(Write("skin.json", R"({"background": {"picture": "pictures/missing.png"}})"));
  ASSERT_TRUE(std::holds_alternative<skin::SkinFileError>(read));
  EXPECT_NE(
      std::get<skin::SkinFileError>(read).message.find(Utf8(folder_ / "pictures/missing.png")),
      std::string::npos);
}

TEST_F(SkinFileTest, AGoodFileSetsEveryValueInTheEnginesTerms) {
  const fs::path path = Write("skin.json", R"({
    "background": {"picture": "blue.png", "mode": "centred", "colour": "#102030",
                   "accentColour": "background"},
    "controls": {"skinControls": false, "veilAlpha": 0, "trackbarPanel": false},
    "caption": {"fontName": "宋体", "fontSize": 20, "textColour": "#FF0000",
                "shadowColour": "#000080", "bold": false},
    "statusBar": {"invertText": false, "halo": true, "textColour": "#00FF00",
                  "haloColour": "#123456", "fontName": "Tahoma", "fontSize": 9},
    "titleButtons": {"minimize": "red.png", "close": "blue.png"}
  })");
  Window();
  const auto read = Load(path);
  ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(read))
      << std::get<skin::SkinFileError>(read).message;
  // RGB packs its bytes as 0x00BBGGRR, so a "#RRGGBB" from the file is stored reversed: "#FF0000"
  // becomes 0x0000FF and "#123456" becomes 0x563412. An accentColour of "background" takes this
  // same background colour.
  constexpr COLORREF kBackground = RGB(0x10, 0x20, 0x30);
  const Look expected{.skinControls = 0,
                      .veilAlpha = 0,
                      .veilGiven = 1,
                      .trackbarOption = 0,
                      .accent = kBackground,
                      .background = kBackground,
                      .mode = skin::PictureMode::Centred,
                      .picture = blue_,
                      .captionFont = "\xCB\xCE\xCC\xE5",  // 宋体 in GBK
                      .captionSize = 20,
                      .captionBold = 0,
                      .captionColour = 0x0000FF,
                      .captionShadow = 0x800000,
                      .statusInvert = 0,
                      .statusHalo = 1,
                      .statusColour = 0x00FF00,
                      .statusHaloColour = 0x563412,
                      .statusFont = "Tahoma",
                      .statusSize = 9,
                      .minimizeGlyph = red_,
                      .closeGlyph = blue_};
  EXPECT_TRUE(Look::Of(Record(1)) == expected);
}

TEST_F(SkinFileTest, KeysLeftOutTakeTheEnginesDefaultsOrLeaveTheWindowAsItIs) {
  Window();
  const Look before = Look::Of(Record(1));
  const auto read = Load(Write("skin.json", R"({"background": {"colour": "#405060"}})"));
  ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(read));
  // Only the program-wide and status-bar values change. The caption font, size, colours and
  // title-button glyphs keep the values they had before the file was applied.
  Look expected = before;
  expected.skinControls = 1;
  expected.veilAlpha = skin::kDefaultVeilAlpha;
  expected.veilGiven = 0;
  expected.trackbarOption = skin::kDefaultTrackbarOption;
  expected.accent = skin::kDefaultAccentColour;
  expected.background = RGB(0x40, 0x50, 0x60);
  expected.statusInvert = 1;
  expected.statusHalo = 0;
  // A left-out status text colour becomes 0, that is black, and not a named default.
  expected.statusColour = 0;
  expected.statusHaloColour = skin::kDefaultStatusHaloColour;
  EXPECT_TRUE(Look::Of(Record(1)) == expected);
}

TEST_F(SkinFileTest, AWindowGivenTakesTheWindowPartsAloneANullWindowGivesThemToEveryWindow) {
  const fs::path path =
      Write("skin.json",
            R"({"background": {"colour": "#405060"}, "caption": {"textColour": "#0000FF"},
          "titleButtons": {"close": "blue.png"}})");
  Window();
  const HWND second = Window();
  const COLORREF firstColour = Record(1).captionColour;
  // Without this guard, the check that window 1 keeps its colour would pass trivially if that
  // colour were already the file's.
  ASSERT_NE(firstColour, 0xFF0000u);

  ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(Load(path, second)));
  EXPECT_EQ(Record(1).captionColour, firstColour);
  // 0xFF0000 is the COLORREF of "#0000FF". The background, checked below, still changes for all
  // windows, because it is program-wide.
  EXPECT_EQ(Record(2).captionColour, 0xFF0000u);
  EXPECT_EQ(Look::Of(Record(2)).closeGlyph, blue_);
  EXPECT_NE(Look::Of(Record(1)).closeGlyph, blue_);
  EXPECT_EQ(skin::BackgroundColour, RGB(0x40, 0x50, 0x60));

  ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(Load(path)));
  EXPECT_EQ(Record(1).captionColour, 0xFF0000u);
  EXPECT_EQ(Look::Of(Record(1)).closeGlyph, blue_);
}

TEST_F(SkinFileTest, TheLiveWindowIsRepaintedInTheNewSkin) {
  const HWND window = Window(WS_VISIBLE);
  UpdateWindow(window);
  // Starts at x 29, y 8, with a band 100 by 20 pixels. Before the skin is applied none of it is
  // near red, so more than 20 red pixels afterwards can only come from a repaint.
  const RECT caption{29, 8, 29 + 100, 8 + 20};  // the caption text's first hundred pixels
  const POINT body{200, 150};
  ASSERT_EQ(PixelsNear(Record(1), caption, 0xFF0000), 0);

  ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(Load(
      Write("skin.json",
            R"({"background": {"colour": "#204080"}, "caption": {"textColour": "#FF0000"}})"))));
  // Here the comparison is with an Rgb, 0x00RRGGBB, so it matches "#204080" directly. The back
  // buffer is updated before Load returns.
  EXPECT_EQ(Pixels::Of(Record(1).backBufferDc).At(body.x, body.y), 0x204080u);
  EXPECT_GT(PixelsNear(Record(1), caption, 0xFF0000), 20) << "the caption was not repainted";
  // The screen catches up only after the window is repainted, which happens asynchronously, so the
  // check polls instead of reading once.
  EXPECT_TRUE(test_support::WaitFor([&] {
    return ClientShot(window).At(body.x, body.y) == 0x204080u;
  })) << "the window on screen was not repainted";
}

// The folder of the running executable. The shipped skins are looked up in
// themes/<name>/<name>.json beside it.
fs::path ProgramFolder() {
  wchar_t name[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, name, MAX_PATH);
  return fs::path(name).parent_path();
}

TEST_F(SkinFileTest, EachShippedSkinLoadsAndRestylesTheWindowItsOwnWay) {
  const HWND window = Window(WS_VISIBLE);
  UpdateWindow(window);
  const POINT body{200, 150};
  std::vector<Rgb> bodies;
  for (const char* name : {"ember", "glacier", "meadow"}) {
    SCOPED_TRACE(name);
    const auto read = Load(ProgramFolder() / "themes" / name / (std::string(name) + ".json"));
    ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(read))
        << std::get<skin::SkinFileError>(read).message;
    const skin::SkinDescription& skin = std::get<skin::SkinDescription>(read);
    const skin::SkinWindowRecord& record = Record(1);
    // value() throws if a shipped skin leaves a key out, and that fails the test. So each of these
    // keys must be present in every shipped skin.
    EXPECT_EQ(skin::AccentColour, skin.background.accentColour.value());
    EXPECT_EQ(skin::BackgroundPictureMode, skin.background.mode.value());
    EXPECT_EQ(skin::ControlVeilAlpha, skin.controls.veilAlpha.value());
    EXPECT_EQ(record.captionColour, skin.caption.textColour.value());
    EXPECT_EQ(record.captionFontName, skin.caption.fontName.value());
    EXPECT_EQ(record.captionFontSize, skin.caption.fontSize.value());
    EXPECT_EQ(record.statusTextColour, skin.statusBar.textColour.value());
    EXPECT_EQ(Look::Of(record).closeGlyph, skin.titleButtons.close.value());

    // The body colour comes from the back buffer, which may include a picture or a fade, and is
    // then waited for on screen, so no colour needs to be known in advance.
    const Rgb painted = Pixels::Of(record.backBufferDc).At(body.x, body.y);
    EXPECT_TRUE(test_support::WaitFor([&] {
      return ClientShot(window).At(body.x, body.y) == painted;
    })) << "the window on screen was not repainted";
    bodies.push_back(painted);
  }
  // All three pairs are compared, so each shipped skin must paint the body at this point in a
  // colour of its own.
  EXPECT_NE(bodies[0], bodies[1]);
  EXPECT_NE(bodies[1], bodies[2]);
  EXPECT_NE(bodies[0], bodies[2]);
}

}  // namespace
