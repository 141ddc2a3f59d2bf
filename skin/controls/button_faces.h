// The push-button face painters, one per kind of ButtonEntry: the ordinary push button (kind 0),
// the flat button with a picture beside or above its caption (kind 1) and the picture button with a
// picture per state (kind 3).
#pragma once

#include <windows.h>

namespace skin {

// Each painter composes the face over the skinned background that lies under `rect` (in the
// button's own coordinates; callers pass an origin of (0, 0)), then copies it to (0, 0) of `target`
// in one BitBlt. `state` holds owner-draw bits: ODS_SELECTED, ODS_DISABLED, ODS_FOCUS and
// ODS_HOTLIGHT (hover). The button's entry is found through its Hw_FuID and Hw_lbID properties; a
// button without them, or with positions outside the registry or its buttonList, is a fatal
// error. A button with no skinned owner is not painted. `target` stays the caller's.
void PaintPushButtonFace(HWND button, HDC target, UINT state, const RECT& rect);
void PaintFlatPictureButtonFace(HWND button, HDC target, UINT state, const RECT& rect);
void PaintPictureButtonFace(HWND button, HDC target, UINT state, const RECT& rect);

}  // namespace skin
