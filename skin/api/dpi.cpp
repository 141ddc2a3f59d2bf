// The public DPI helpers: what a program needs to lay out its own controls at the DPI its skinned
// windows are drawn at.
#include "quizmoor/skin.h"
#include "runtime/dpi.h"

namespace quizmoor {

unsigned WindowDpi(HWND window) { return runtime::WindowDpi(window); }

int Scaled(HWND window, int value) { return runtime::Scaled(value, runtime::WindowDpi(window)); }

}  // namespace quizmoor
