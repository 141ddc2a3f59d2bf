// The skin of trackbars: panel, channel, progress line, selection marker and a round thumb that
// grows under the mouse, painted whole over the skinned background.
#pragma once

#include <windows.h>

namespace skin {

// Registers in record `recordIndex` and subclasses the trackbar children of `window`. A control is
// never subclassed twice: one that some skin has subclassed already is skipped. Does nothing while
// SkinControls is 0.
void SkinTrackbars(int recordIndex, HWND window);

// The window procedure of every trackbarList entry, found through the trackbar's Hw_FuID and
// Hw_lbID. It paints the whole window on WM_PAINT, WM_NCPAINT and WM_MOVE and follows the hover
// protocol (family 2); the trackbar keeps its own input handling. A trackbar whose record has gone
// is passed straight to its previous procedure.
LRESULT CALLBACK TrackbarSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints trackbar `entry` of record `recordIndex` whole, frame included: the panel (while
// TrackbarOption is non-zero), the channel, the thumb (a 4 x 4 dot at rest, an 11 x 11 circle while
// hot), the selection marker of a trackbar with a selection range (none while the maximum is 0)
// and the progress line up to the thumb.
void PaintTrackbar(int recordIndex, int entry);

}  // namespace skin
