// The quiz's use of the skin engine: start-up, dressing the quiz window, and the exit routine.
#pragma once

#include <windows.h>

#include "quizmoor/skin.h"
#include "runtime/byte_set.h"
#include "runtime/program.h"

namespace quiz {

// Starts the skin (GDI+, the engine's defaults, the application icon: resource 129, else
// "DEFAULT_ICON") and registers the exit routine with `program`, which ends it when the message
// loop ends. Without GDI+ the skin is not started and the quiz shows its plain window.
void StartSkin(runtime::Program& program);

// Dresses the quiz window: the stretched background picture, controls without a veil, the drawn
// frame with a 110-pixel title area, a main-menu button and a haloed 25-pixel status bar, a silver
// caption on a black halo, and the status text.
void DressQuizWindow(HWND window);

// The quiz's dressing for another window, with the control veil at `veilAlpha` (given) and
// `statusText` in the status bar.
void DressAsTheQuiz(HWND window, int veilAlpha, const char* statusText);

// The bytes of a picture the program holds, as the skin's API takes them.
quizmoor::Picture PictureOf(const runtime::ByteSet& bytes);

}  // namespace quiz
