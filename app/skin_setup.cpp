// The quiz's use of the skin engine, through its public API.
#include "app/skin_setup.h"

#include <memory>
#include <span>

#include "resources/pictures.h"

namespace quiz {

namespace {

constexpr int kProgramIcon = 129;
constexpr char kFallbackIcon[] = "DEFAULT_ICON";
constexpr char kStatusText[] = "MOXU28专用测试系统.";

// Tries the numbered icon resource of the running module first and falls back to the named one
// when that load fails; a null handle comes back when neither loads.
HICON LoadProgramIcon() {
  const HINSTANCE module = GetModuleHandleA(nullptr);
  HICON icon = LoadIconA(module, MAKEINTRESOURCEA(kProgramIcon));
  if (!icon) icon = LoadIconA(module, kFallbackIcon);
  return icon;
}

}  // namespace

// Views the held bytes as a read-only byte span of Size() bytes starting at Data(), the form the
// picture is built from.
quizmoor::Picture PictureOf(const runtime::ByteSet& bytes) {
  return quizmoor::Picture(std::as_bytes(std::span(bytes.Data(), bytes.Size())));
}

void StartSkin(runtime::Program& program) {
  // The background is decoded while the quiz window and its controls are made.
  auto engine = std::make_shared<quizmoor::Engine>(quizmoor::EngineOptions{
      .icon = LoadProgramIcon(),
      .background = PictureOf(runtime::ByteSet::FromLayout(resources::QuizBackgroundImage))});
  // The routine holds its own copy of the shared pointer, so the engine lives until the exit
  // routine resets it; the lambda is mutable because reset changes that captured copy.
  program.SetExitRoutine([engine]() mutable { engine.reset(); });
}

// The quiz's own dressing is the shared one with the control veil at alpha 0 and the quiz's status
// text.
void DressQuizWindow(HWND window) { DressAsTheQuiz(window, 0, kStatusText); }

void DressAsTheQuiz(HWND window, int veilAlpha, const char* statusText) {
  // The picture is built afresh from the same resource bytes at every dressing.
  quizmoor::SetBackground(
      {.picture = PictureOf(runtime::ByteSet::FromLayout(resources::QuizBackgroundImage)),
       .mode = quizmoor::PictureMode::Stretched});
  quizmoor::SetControlOptions({.skinControls = true, .veilAlpha = veilAlpha});
  quizmoor::SkinWindow(window, {.titleBarHeight = 110,
                                .titleButtons = true,
                                .sizable = false,
                                .helpButton = false,
                                .menuButton = true,
                                .captionText = true,
                                .titleGloss = false,
                                .statusBarHeight = 25,
                                .keepClientLayout = false});  // laid out for the skin
  quizmoor::SetStatusBarStyle(window, {.invertText = false, .halo = true, .haloColour = 0x000000});
  quizmoor::SetCaptionStyle(window,
                            {.textColour = 0xC0C0C0, .shadowColour = 0x000000, .bold = false});
  // The status text is taken as ANSI and written to status pane 1.
  quizmoor::SetStatusText(window, 1, quizmoor::Text::FromAnsi(statusText));
}

}  // namespace quiz
