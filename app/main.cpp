// The quiz program's entry routine.
#include <windows.h>

#include <string_view>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "runtime/program.h"

namespace {

// Whether `commandLine` (the arguments after the program name) holds the word `word`.
bool HasArgument(std::string_view commandLine, std::string_view word) {
  constexpr std::string_view kBlanks = " \t";
  for (size_t start = commandLine.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    const size_t end = commandLine.find_first_of(kBlanks, start);
    if (commandLine.substr(start, end - start) == word) return true;
    start = commandLine.find_first_not_of(kBlanks, end);
  }
  return false;
}

}  // namespace

// Start-up, in order: initialise the form runtime, start the skin (engine, exit routine, GDI+,
// icon, defaults), load the quiz window (its created event dresses it and shows the opening
// screen), run the message loop until the window is gone; the exit routine then ends the skin.
// With the argument "--no-skin" the skin is never started: the quiz shows its plain window (the
// benchmark's reference for the skin's start-up cost).
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  runtime::Program program;
  if (!HasArgument(commandLine ? commandLine : "", "--no-skin")) quiz::StartSkin(program);
  program.Load(quiz::QuizWindow());
  return program.RunMessageLoop();
}
