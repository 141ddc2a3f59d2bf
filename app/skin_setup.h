// The quiz's use of the skin engine: start-up, dressing the quiz window, and the exit routine.
#pragma once

#include <windows.h>

#include "runtime/program.h"

namespace quiz {

// Makes the engine and its program-wide state, and registers the exit routine with `program`,
// which tears the skin down when the message loop ends: the engine object, GDI+ started once, the
// application icon (resource 129, else "DEFAULT_ICON") and the engine's defaults.
void StartSkin(runtime::Program& program);

// Dresses the quiz window: the stretched background picture, controls without a veil, the drawn
// frame with a 110-pixel title area, a main-menu button and a haloed 25-pixel status bar, a silver
// caption on a black halo, and the status text.
void DressQuizWindow(HWND window);

// The quiz's dressing for another window, with the control veil at `veilAlpha` (given) and
// `statusText` in the status bar.
void DressAsTheQuiz(HWND window, int veilAlpha, const char* statusText);

}  // namespace quiz
