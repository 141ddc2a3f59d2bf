// The quiz program's entry routine.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "runtime/arguments.h"
#include "runtime/gdi_ballast.h"
#include "runtime/program.h"

// Start-up, in order: initialise the form runtime, start the skin (engine, exit routine, GDI+,
// icon, defaults), load the quiz window (its created event dresses it and shows the opening
// screen), run the message loop until the window is gone; the exit routine then ends the skin.
// With the argument "--no-skin" the skin is never started: the quiz shows its plain window (the
// benchmark's reference for the skin's start-up cost). With "--gdi-headroom=N" the program first
// takes every GDI object it may make but N and holds them to its end (runtime/gdi_ballast.h).
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string_view arguments = commandLine ? commandLine : "";
  const std::optional<runtime::GdiBallast> ballast = runtime::BallastAskedFor(arguments);
  runtime::Program program;
  const std::vector<std::string_view> words = runtime::ArgumentWords(arguments);
  if (std::ranges::find(words, "--no-skin") == words.end()) quiz::StartSkin(program);
  program.Load(quiz::QuizWindow());
  return program.RunMessageLoop();
}
