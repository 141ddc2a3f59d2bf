// The gallery's entry routine.
#include <windows.h>

#include <shellapi.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/gdi_ballast.h"
#include "runtime/program.h"

namespace {

// The skin file after `--skin` on the command line; empty when none is given.
std::filesystem::path SkinArgument() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return {};
  std::filesystem::path skin;
  for (int k = 1; k + 1 < count; ++k) {
    if (std::wstring_view(arguments[k]) == L"--skin") skin = arguments[k + 1];
  }
  LocalFree(arguments);
  return skin;
}

}  // namespace

// Start-up as the quiz's: the form runtime, then the skin (engine, exit routine, GDI+, icon,
// defaults); then the gallery window, dressed, in the skin file given by `--skin path` if any, and
// shown. The message loop runs until the window is destroyed (it posts the quit message); the exit
// routine then ends the skin. With "--gdi-headroom=N" the program first takes every GDI object it
// may make but N and holds them to its end (runtime/gdi_ballast.h).
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::optional<runtime::GdiBallast> ballast =
      runtime::BallastAskedFor(commandLine ? commandLine : "");
  runtime::Program program;
  quiz::StartSkin(program);
  if (!gallery::CreateGalleryWindow(SkinArgument())) return 1;
  return program.RunMessageLoop();
}
