// The skin of list-like controls (list boxes, the list of a simple combo box, list views, tree
// views, IP-address fields, date-time pickers): a drawn frame with hover and focus outlines, and
// with the control veil a veiled background under the items. Scroll bars stay the system's.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

// Registers in record `recordIndex` and subclasses the list-like children of `window`: every list
// box, the list of each simple combo box that is not owner-drawn, list views without bit 0x10 in
// their style, tree views, IP-address fields and date-time pickers, in that order. With the control
// veil given, list views get no text background and tree views the key colour as background. A
// control that some skin has subclassed already is skipped. Does nothing while SkinControls is 0.
void SkinListControls(int recordIndex, HWND window);

// The window procedure of every listControlList entry. The entry is found through the control's
// Hw_FuID (record) and Hw_lbID (list position); a control whose record has gone is passed straight
// to its previous procedure (Hw_hProc).
LRESULT CALLBACK ListSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the frame of list control `entry` of record `recordIndex` over the skinned background: a
// 2-pixel accent outline when hot, else a 1-pixel accent outline when focused, else a faint black
// one. A value not given comes from the entry. A combo box's list and a control without a border
// get no frame. The client area and the scroll bars are left alone.
void PaintListFrame(int recordIndex, int entry, std::optional<bool> hot = std::nullopt,
                    std::optional<bool> focus = std::nullopt);

// The rectangle, in window coordinates, that the frame surrounds: client area plus scroll bars, the
// border taken as equally thick on opposite sides.
RECT FrameInnerRect(HWND window);

// WS_BORDER, or one of WS_EX_WINDOWEDGE, WS_EX_CLIENTEDGE, WS_EX_DLGMODALFRAME.
bool HasBorderStyle(HWND window);

}  // namespace skin
