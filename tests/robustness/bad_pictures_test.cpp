// Every engine operation that takes a picture, fed pictures that do not decode (nothing, truncated
// pictures, random bytes, headers claiming huge sizes): each behaves as for a picture that does not
// decode (a mean colour taken from it is opaque black; where the picture would be drawn the
// surface is the same as without it), nothing crashes, and once the window is painted and
// destroyed every GDI object and memory DC the case made is gone.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gdiplus/image.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/frame_paint.h"
#include "skin/paint/memory_dc_table.h"
#include "tests/frame/frame_fixture.h"
#include "tests/paint/paint_fixture.h"
#include "tests/robustness/bad_pictures.h"

namespace {

using frame_test::LiveGdiObjects;
using paint_test::Pixels;
using robustness_test::BadPicture;
using robustness_test::BadPictures;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// What a mean colour taken from a picture that does not decode is.
constexpr COLORREF kNoPictureMean = 0xFF000000;
constexpr COLORREF kBackground = RGB(0x40, 0x60, 0x80);

void CALLBACK UserRoutine() {}

const std::vector<BadPicture>& Pictures() {
  static const std::vector<BadPicture> pictures = BadPictures();
  return pictures;
}

TEST(BadPictureTable, NoneOfThePicturesDecodes) {
  for (const BadPicture& picture : Pictures()) {
    gdip::Bitmap bitmap;
    const bool loaded = !picture.bytes.Empty() && bitmap.LoadFromBytes(picture.bytes);
    EXPECT_FALSE(loaded && bitmap.GdipGetImageWidth() > 0)
        << picture.name << " decodes as " << bitmap.GdipGetImageWidth() << " x "
        << bitmap.GdipGetImageHeight();
  }
}

// ---- the operations ----

// One hidden skinned window per case; the engine object, program-wide values and registry are
// clean at the start of each.
class PictureCase {
 public:
  PictureCase(skin::SkinEngine& engine, const skin::SkinWindowOptions& options = {})
      : engine_(engine) {
    window_ = CreateWindowExA(0, "STATIC", "bad picture",
                              WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0, 360, 240, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    button_ = CreateWindowExA(0, "BUTTON", "caption", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20,
                              60, 120, 40, window_, nullptr, GetModuleHandleA(nullptr), nullptr);
    engine_.SkinWindow(window_, options);
  }
  PictureCase(const PictureCase&) = delete;
  PictureCase& operator=(const PictureCase&) = delete;
  ~PictureCase() { DestroyWindow(window_); }

  HWND Window() const { return window_; }
  HWND Button() const { return button_; }
  skin::SkinWindowRecord& Record() {
    return skin::WindowRegistry[skin::RecordIndexFromProperty(window_)];
  }

  // The whole frame composed into the back buffer, as the next paint would show it.
  Pixels Compose() {
    skin::PaintFrame(engine_.Shared(), skin::RecordIndexFromProperty(window_), false);
    return Pixels::Of(Record().backBufferDc);
  }

  // The push button's face painted through its window procedure into a bitmap of its size.
  Pixels PaintButton() {
    RECT client{};
    GetClientRect(button_, &client);
    paint_test::Picture face(client.right, client.bottom, [](int, int) { return 0; });
    SendMessageA(button_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(face.Dc()), PRF_CLIENT);
    UpdateWindow(button_);
    return Pixels::Of(face.Dc());
  }
  skin::ButtonEntry& ButtonEntry() {
    return Record().buttonList[skin::PropertyInt(button_, skin::property::Hw_lbID)];
  }

 private:
  skin::SkinEngine& engine_;
  HWND window_ = nullptr;
  HWND button_ = nullptr;
};

// The first pixel where two surfaces differ, as text; empty when they are the same.
std::string FirstDifference(const Pixels& a, const Pixels& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return "the sizes differ";
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d): %06X where no picture gives %06X", x, y,
                      a.At(x, y), b.At(x, y));
        return text;
      }
    }
  }
  return {};
}

// Composes the frame with the picture the operation stored, then again with `forget` having
// dropped it: both must be the same.
void ExpectFrameAsWithoutPicture(PictureCase& c, const std::function<void()>& forget) {
  const Pixels given = c.Compose();
  forget();
  const Pixels without = c.Compose();
  EXPECT_EQ(FirstDifference(given, without), "");
}

std::string TempFile(const runtime::ByteSet& bytes) {
  char directory[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, directory);
  const std::string path = std::string(directory) + "quizmoor_bad_picture.bin";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file) {
    if (!bytes.Empty()) std::fwrite(bytes.Data(), 1, bytes.Size(), file);
    std::fclose(file);
  }
  return path;
}

// What a window's own picture is replaced with for the reference frame: an empty picture stays
// none; any other becomes one that decodes and draws nothing, so that the window keeps the fill of
// its own picture's mean colour without any picture showing.
runtime::ByteSet OwnPictureDrawingNothing(const runtime::ByteSet& given) {
  static const runtime::ByteSet clear = frame_test::SolidPng(8, 8, 0, 0);
  return given.Empty() ? runtime::ByteSet() : clear;
}

using Operation = void (*)(skin::SkinEngine& engine, const runtime::ByteSet& picture);

void SkinWindowPicture(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  skin::SkinWindowOptions options;
  options.picture = picture;
  PictureCase c(engine, options);
  if (!picture.Empty()) {
    EXPECT_EQ(c.Record().backgroundColour, kNoPictureMean);
  }
  ExpectFrameAsWithoutPicture(c, [&] { c.Record().picture = OwnPictureDrawingNothing(picture); });
}

void SetWindowPicture(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  PictureCase c(engine);
  // An empty picture changes nothing and reports it.
  EXPECT_EQ(engine.SetWindowPicture(c.Window(), picture, std::nullopt), picture.Empty() ? 0 : 1);
  if (!picture.Empty()) {
    EXPECT_EQ(c.Record().backgroundColour, kNoPictureMean);
  }
  ExpectFrameAsWithoutPicture(c, [&] { c.Record().picture = OwnPictureDrawingNothing(picture); });
}

void SetSkinBackgroundBytes(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  PictureCase c(engine);
  engine.SetSkinBackground({.bytes = picture});
  EXPECT_EQ(skin::BackgroundColour, kNoPictureMean);
  ExpectFrameAsWithoutPicture(c, [] { skin::BackgroundPicture = {}; });
}

void SetSkinBackgroundFile(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  const std::string path = TempFile(picture);
  {
    PictureCase c(engine);
    engine.SetSkinBackground({.fileName = path});
    EXPECT_EQ(skin::BackgroundColour, kNoPictureMean);
    ExpectFrameAsWithoutPicture(c, [] { skin::BackgroundPicture = {}; });
  }
  DeleteFileA(path.c_str());
}

void AddTitleButton(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  PictureCase c(engine);
  EXPECT_EQ(engine.AddTitleButton(c.Window(), picture, "user", UserRoutine), 1);
  // The user button stands first.
  ExpectFrameAsWithoutPicture(c, [&] { c.Record().titleButtons[1].image = {}; });
}

void SetStatusPane(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  skin::SkinWindowOptions options;
  options.statusBarHeight = 24;
  PictureCase c(engine, options);
  EXPECT_EQ(engine.SetStatusPane(c.Window(), 1, "pane", picture, std::nullopt), 1);
  ExpectFrameAsWithoutPicture(c, [&] { c.Record().statusPanes[1].picture = {}; });
}

void SetTitleButtonPictures(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  PictureCase c(engine);
  EXPECT_EQ(engine.SetTitleButtonPictures(c.Window(), picture, picture, picture, picture), 1);
  ExpectFrameAsWithoutPicture(c, [&] {
    for (skin::TitleButton& button : c.Record().titleButtons) {
      button.image = {};
      button.altImage = {};
    }
  });
}

// A picture button keeps the bytes it was given (memory may have been short), and draws a picture
// that does not decode as none: its face is the one with no pictures at all.
void ExpectButtonAsWithoutPicture(PictureCase& c) {
  const Pixels given = c.PaintButton();
  for (runtime::ByteSet& slot : c.ButtonEntry().pictures) slot = {};
  EXPECT_EQ(FirstDifference(given, c.PaintButton()), "");
}

void SetIconButton(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  PictureCase c(engine);
  EXPECT_EQ(engine.SetIconButton(c.Button(), picture, true, "tip"), 1);
  ExpectButtonAsWithoutPicture(c);
}

void SetImageButton(skin::SkinEngine& engine, const runtime::ByteSet& picture) {
  PictureCase c(engine);
  EXPECT_EQ(engine.SetImageButton(c.Button(), picture, picture, picture, picture, "tip"), 1);
  ExpectButtonAsWithoutPicture(c);
}

struct NamedOperation {
  const char* name;
  Operation run;
};

void PrintTo(const NamedOperation& operation, std::ostream* out) { *out << operation.name; }

constexpr NamedOperation kOperations[] = {
    {"SkinWindow", SkinWindowPicture},
    {"SetWindowPicture", SetWindowPicture},
    {"SetSkinBackgroundBytes", SetSkinBackgroundBytes},
    {"SetSkinBackgroundFile", SetSkinBackgroundFile},
    {"AddTitleButton", AddTitleButton},
    {"SetStatusPane", SetStatusPane},
    {"SetTitleButtonPictures", SetTitleButtonPictures},
    {"SetIconButton", SetIconButton},
    {"SetImageButton", SetImageButton},
};

// The engine for the whole program: its thunks are what skinned windows call.
skin::SkinEngine& Engine() {
  static skin::SkinEngine* engine = new skin::SkinEngine;
  return *engine;
}

class BadPictureTest
    : public ::testing::TestWithParam<std::tuple<NamedOperation, BadPicture>> {
 protected:
  static void SetUpTestSuite() {
    // The first skinned window makes what the system keeps for good (class atoms, stock fonts,
    // GDI+ caches): made once before any count is taken.
    Reset();
    PictureCase warmUp(Engine(), [] {
      skin::SkinWindowOptions options;
      options.statusBarHeight = 24;
      return options;
    }());
    warmUp.Compose();
    Engine().SetIconButton(warmUp.Button(), {}, true, "tip");
    warmUp.PaintButton();
  }

  static void Reset() {
    skin::WindowRegistry.Clear();
    skin::EngineObject = &Engine();
    skin::WriteEngineDefaults();
    skin::BackgroundColour = kBackground;
    skin::BackgroundPicture = {};
    skin::BackgroundPictureMode = skin::PictureMode::TopLeft;
  }
};

TEST_P(BadPictureTest, BehavesAsForNoPictureAndLeavesNothingBehind) {
  const auto& [operation, picture] = GetParam();
  Reset();
  const int objects = LiveGdiObjects();
  const int memoryDcs = skin::MemoryDcTable.Count();

  operation.run(Engine(), picture.bytes);

  EXPECT_EQ(skin::WindowRegistry.Count(), 0) << "the destroyed window kept its record";
  EXPECT_EQ(skin::MemoryDcTable.Count(), memoryDcs);
  EXPECT_EQ(LiveGdiObjects(), objects);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPictureTest,
    ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(Pictures())),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
