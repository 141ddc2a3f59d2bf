// Colour-keyed transparent controls: controls that no installer knows (month calendars, tab
// controls, toolbars, status bars, rich edits...) keep painting themselves, and the pixels of one
// key colour show the skinned background instead. SkinColourKeyedControl registers a
// control in its record's colourKeyList, marks it with Kj_lbID (list position), Kj_FuID (record
// index) and Kj_hProc (previous procedure) and subclasses it with ColourKeyProc.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

// The window procedure of every colourKeyList entry. While SkinControls is set, WM_PAINT is keyed:
// controls that paint into the DC given with WM_PAINT (month calendar, tab control, toolbar, status
// bar, button, trackbar) paint over the composed background, which is then laid over the veiled
// background with the key colour left out; every other control paints on the screen as usual and
// what it shows is laid over the composed background. Everything else, and every message of a
// control whose record has gone, goes on to the previous procedure (Kj_hProc).
// Lays `window` over the skin with pixels of `keyColour` (not given: the runtime's default window
// background colour) showing the skinned background; a control with children no skin has taken
// also becomes a panel that keeps its own painting, with `veilColour` and `veilAlpha`. A control
// keyed already, or one without a skinned top-level ancestor, is left as it is.
void SkinColourKeyedControl(HWND window, std::optional<COLORREF> keyColour, COLORREF veilColour,
                            int veilAlpha);

LRESULT CALLBACK ColourKeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace skin
