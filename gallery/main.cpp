// The gallery's entry routine.
#include <windows.h>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/program.h"

// Start-up as the quiz's: the form runtime, then the skin (engine, exit routine, GDI+, icon,
// defaults); then the gallery window, dressed and shown. The message loop runs until the window is
// destroyed (it posts the quit message); the exit routine then ends the skin.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  runtime::Program program;
  quiz::StartSkin(program);
  if (!gallery::CreateGalleryWindow()) return 1;
  return program.RunMessageLoop();
}
