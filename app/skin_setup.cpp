// The quiz's use of the skin engine.
#include "app/skin_setup.h"

#include <utility>

#include "gdiplus/native_wrapper.h"
#include "resources/pictures.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/paint/memory_dc_table.h"

namespace quiz {

namespace {

constexpr int kProgramIcon = 129;
constexpr char kFallbackIcon[] = "DEFAULT_ICON";
constexpr char kStatusText[] = "MOXU28专用测试系统.";

// Ends the skin when the message loop is over: the engine (which destroys the icon and shuts GDI+
// down), the records left with everything they own, the memory DC list, the background picture.
void StopSkin() {
  delete std::exchange(skin::EngineObject, nullptr);
  skin::WindowRegistry.Clear();
  skin::MemoryDcTable.Clear();
  skin::BackgroundPicture = {};
}

HICON LoadProgramIcon() {
  const HINSTANCE module = GetModuleHandleA(nullptr);
  HICON icon = LoadIconA(module, MAKEINTRESOURCEA(kProgramIcon));
  if (!icon) icon = LoadIconA(module, kFallbackIcon);
  return icon;
}

}  // namespace

void StartSkin(runtime::Program& program) {
  skin::EngineObject = new skin::SkinEngine();
  program.SetExitRoutine(&StopSkin);
  skin::GdiplusToken = gdip::StartGdiplus();
  skin::AppIcon = LoadProgramIcon();
  skin::WriteEngineDefaults();
}

void DressQuizWindow(HWND window) { DressAsTheQuiz(window, 0, kStatusText); }

void DressAsTheQuiz(HWND window, int veilAlpha, const char* statusText) {
  skin::SkinEngine& engine = *skin::EngineObject;
  engine.SetSkinBackground({.bytes = runtime::ByteSet::FromLayout(resources::QuizBackgroundImage),
                            .mode = skin::PictureMode::Stretched});
  engine.SetControlOptions({.skinControls = true, .veilAlpha = veilAlpha});
  engine.SkinWindow(window, {.titleBarHeight = 110,
                             .titleButtonsShown = true,
                             .sizable = false,
                             .helpButton = false,
                             .menuButton = true,
                             .captionText = true,
                             .titleGloss = false,
                             .statusBarHeight = 25});
  engine.SetStatusBarStyle(window, {.invertText = false, .halo = true, .haloColour = 0x000000});
  engine.SetCaptionStyle(window, {.textColour = 0xC0C0C0, .shadowColour = 0x000000, .bold = false});
  engine.SetStatusPane(window, 1, statusText, std::nullopt, std::nullopt);
}

}  // namespace quiz
