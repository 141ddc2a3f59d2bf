// The quiz program's entry routine.
#include <windows.h>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "runtime/program.h"

// Start-up, in order: initialise the form runtime, start the skin (engine, exit routine, GDI+,
// icon, defaults), load the quiz window (its created event dresses it and shows the opening
// screen), run the message loop until the window is gone; the exit routine then ends the skin.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  runtime::Program program;
  quiz::StartSkin(program);
  program.Load(quiz::QuizWindow());
  return program.RunMessageLoop();
}
