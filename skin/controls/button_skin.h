// The skin of push buttons, check boxes and automatic radio buttons: the installers that register
// and subclass them, their shared window procedure with the hover protocol, and their painters.
#pragma once

#include <windows.h>

#include "runtime/text.h"
#include "skin/controls/button_faces.h"

namespace skin {

// Registers in record `recordIndex` and subclasses every push button among the direct children of
// `window` that is not registered yet, switching it to owner-draw. To a dialog it stays the push
// button it was: it answers WM_GETDLGCODE as one, default or not, and BM_SETSTYLE moves the default
// look. Does nothing while SkinControls is 0.
void SkinPushButtons(int recordIndex, HWND window);

// The same for the check boxes and automatic radio buttons among the direct children of `window`;
// their style is kept. A control is never subclassed twice.
void SkinCheckBoxesAndRadios(int recordIndex, HWND window);

// The window procedure of every buttonList entry. The entry is found through the button's Hw_FuID
// (record) and Hw_lbID (list position); a button whose Hw_FuID no longer names the record of a
// window it lies in (the record has gone) is passed straight to its previous procedure (Hw_hProc).
LRESULT CALLBACK ButtonSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Repaints the button at once on its own DC with owner-draw `state` bits, adding ODS_HOTLIGHT when
// `hot`: the face painter of its kind, or the radio button or check box painter.
void RepaintButtonState(HWND window, UINT state, bool hot);

// Paint the whole client area of an automatic radio button or check box, over the skinned background
// behind it, with its caption; of `state` only ODS_HOTLIGHT (the hover look) counts. The control
// must be registered (Hw_FuID, Hw_lbID); one without a skinned owner is not painted.
void PaintRadioButton(HWND window, UINT state);
void PaintCheckBox(HWND window, UINT state);

// The push buttons of record `recordIndex` drawn by the system as the push buttons they were, the
// default one as such (`plain`, while the skin steps aside for the high-contrast mode), or
// owner-drawn by the skin again, keeping the default and the focus the system moved meanwhile.
void SetPushButtonsPlain(int recordIndex, bool plain);

// Tests on a button's GWL_STYLE value. Push button: BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_USERBUTTON.
// Check box: BS_CHECKBOX, BS_AUTOCHECKBOX, BS_PUSHBOX and also BS_OWNERDRAW.
bool IsPushButtonStyle(LONG_PTR style);
bool IsCheckBoxStyle(LONG_PTR style);

// 1-based position of `window` in record `recordIndex`'s buttonList, or 0.
int FindButtonEntry(int recordIndex, HWND window);

}  // namespace skin
