// The skin of progress bars: a rounded trough and a rounded bar in the accent colour, painted whole
// over the skinned background.
#pragma once

#include <windows.h>

namespace skin {

// Registers in record `recordIndex` and subclasses the progress-bar children of `window`. A control
// is never subclassed twice: one that some skin has subclassed already is skipped. Does nothing
// while SkinControls is 0.
void SkinProgressBars(int recordIndex, HWND window);

// The window procedure of every progressList entry, found through the bar's Hw_FuID and Hw_lbID:
// it paints the whole window on WM_PAINT, WM_NCPAINT and WM_MOVE. A bar whose record has gone is
// passed straight to its previous procedure.
LRESULT CALLBACK ProgressBarSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints progress bar `entry` of record `recordIndex` whole into its window DC. The bar's length is
// position x extent / (high - low), the position counted from 0, kept within the window; an empty
// range draws the trough only. A vertical bar fills from the bottom up.
void PaintProgressBar(int recordIndex, int entry);

}  // namespace skin
