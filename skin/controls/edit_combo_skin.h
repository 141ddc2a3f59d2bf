// The skin of edits and combo boxes: edits keep painting their text while the skin draws their
// frame over the skinned background (and, with the control veil, a veiled background under the
// text); combo boxes are painted whole, with a drawn drop button.
#pragma once

#include <windows.h>

#include "gdiplus/graphics.h"

namespace skin {

// Registers in record `recordIndex` and subclasses the Edit and ComboBox children of `window` (and,
// with the control veil, the edit inside each combo box). A control is never subclassed twice: a
// second run over the same window registers nothing. Does nothing while SkinControls is 0.
void SkinEditsAndCombos(int recordIndex, HWND window);

// The window procedures of the editList and comboList entries. The entry is found through the
// control's Hw_FuID (record) and Hw_lbID (list position); a control whose record has gone is
// passed straight to its previous procedure (Hw_hProc). An edit with no list position (Hw_lbID 0)
// keeps no focus or mouse-button state.
LRESULT CALLBACK EditSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Repaints the edit's frame ring over the skinned background; the client area (and the scroll
// bars) stay the edit's own.
void PaintEditFrame(HWND window, bool focus, bool hot);

// The outline of the frame ring, drawn on `graphics` in window coordinates.
void DrawEditOutline(HWND window, bool focus, bool hot, gdip::Graphics& graphics);

// Paints combo box `entry` of record `recordIndex` whole; its children keep their own pixels. The
// focus look comes from the entry's `focused`.
void PaintCombo(int recordIndex, int entry, bool hot);

// 1-based position of `window` in the record's editList, or 0.
int FindEditEntry(int recordIndex, HWND window);

}  // namespace skin
