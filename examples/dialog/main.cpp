// Dialog: a dialog box made from a resource template, with the Quizmoor skin. Enter, the OK button
// and Esc work as in any dialog; the program's exit code is the dialog's result (IDOK or IDCANCEL).
#include <windows.h>

#include <quizmoor/skin.h>

#include "dialog.h"

INT_PTR CALLBACK GreetingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      quizmoor::SkinWindow(dialog, {.sizable = false});
      return TRUE;  // the focus goes to the first control (the name)
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
  }
  return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  quizmoor::Engine engine;
  if (!engine) return 1;
  quizmoor::SetBackground({.colour = RGB(0x4A, 0x5A, 0x78)});
  quizmoor::SetControlOptions({.veilAlpha = 96});  // labels on a light veil
  return static_cast<int>(
      DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_GREETING), nullptr, GreetingProcedure, 0));
}
