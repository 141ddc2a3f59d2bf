// Container panels: windows that hold further controls (group boxes, frames, pages, any child used
// as a container). A panel is registered in its top-level window's record, its own children are
// skinned by the control installers, and PanelProc paints it over the skinned background (veiled,
// bordered, or as a group box with a rounded double frame and its caption) and gives the controls
// inside it the control-colour, owner-draw and notification handling of the frame.
#pragma once

#include <windows.h>

#include "skin/core/options.h"

namespace skin {

// Registers `window` as a panel of the record of its nearest skinned ancestor, skins its direct
// children with the control installers and subclasses it with PanelProc. Returns the panel's
// position in the record's panelList, or 0 when nothing was done: the window has no skinned
// ancestor, is a panel already, or carries some skin's procedure already (a control is never
// subclassed twice, and its children stay with the skin that took them).
int RegisterPanel(HWND window, const PanelOptions& options);

// The window procedure of every panel. The entry is found through Hw_FuID (record) and Hw_lbID
// (panelList position); a window whose properties no longer name its entry goes straight to its
// previous procedure (Hw_hProc).
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Composes panel `position` of record `recordIndex` afresh (background, veil, border or group-box
// frame) and copies it to `dc` at the panel's client origin, or, when `dc` is null, to the panel's
// own DC with its visible non-transparent children clipped out.
void PaintPanel(int recordIndex, int position, HDC dc);

// Composes panel `position` of record `recordIndex` as PaintPanel does, copies it to the panel's
// own DC with its children clipped out, and has its transparent children repaint over it.
void PresentPanel(int recordIndex, int position);

// Draws the group box of panel `position` of record `recordIndex` into `canvas`, a DC holding the
// background under its client area: the rounded double frame, and the caption with the frame lines
// under it covered by the background again.
void PaintGroupBox(int recordIndex, int position, HDC canvas);

// Copies into `dc` at `rect` what lies under `rect` of the window's client area: the skinned
// background with the veils that apply, as ComposeBackground composes the whole client area.
// `dc`'s origin is the client area's top-left.
void FillBackgroundRect(HWND window, HDC dc, const RECT& rect);

// Invalidates, without erasing, every direct child with WS_EX_TRANSPARENT.
void InvalidateTransparentChildren(HWND window);

// A new veil alpha for the panel `window` and a repaint; a window that is not a registered panel,
// or a panel without a veil colour, is left as it is.
void SetPanelVeilAlpha(HWND window, int alpha);
// The text colour of a control (of a combo box: of its edit) for the skin's painters and
// control-colour answers; nothing is repainted. A window not of this process is left as it is.
void SetControlTextColour(HWND window, COLORREF colour);
// A "Button" window of the group-box type.
bool IsGroupBox(HWND window);

// The nearest ancestor that keeps its own composed background (Wxk_Zpf = 1), or null.
HWND FindBackgroundContainer(HWND window);

}  // namespace skin
