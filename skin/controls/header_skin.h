// The skin of header controls, stand-alone and inside list views: every item shaded in the accent
// colour with a separator, its icon and its text; hover and pressed shading with HDS_BUTTONS; the
// last column of a list view stretched to its right edge.
#pragma once

#include <windows.h>

#include "runtime/text.h"

namespace skin {

// Registers in record `recordIndex` and subclasses the header children of `window` and the header
// of each list-view child. A control is never subclassed twice. Does nothing while SkinControls
// is 0.
void SkinHeaders(int recordIndex, HWND window);

LRESULT CALLBACK HeaderSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The 1-based item under the mouse's x, 5 pixels in from both its edges; 0 when none.
int HeaderItemAt(int recordIndex, int entry, LPARAM mouse);

// Paints every item of header `entry` of record `recordIndex`; nothing when either index is out of
// range.
void PaintHeader(int recordIndex, int entry);

// The width GDI+ measures for `text` in a font of `family`, `size` (world units) and `style`.
int MeasureTextWidth(const runtime::Text& text, const runtime::Text& family, int size, int style);

}  // namespace skin
