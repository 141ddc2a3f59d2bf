// The title bar's buttons: layout and tooltips, the button under a point, their looks, and what a
// click on each kind does.
#pragma once

#include <windows.h>

#include <optional>

#include "runtime/byte_set.h"

#include "gdiplus/graphics.h"
#include "skin/core/records.h"
#include "skin/frame/frame_shared.h"

namespace skin {

// Places the strip and every button, and updates the tooltips.
void LayoutTitleButtons(int recordIndex);
// The button strictly containing the client point, or 0.
int TitleButtonAt(int recordIndex, int x, int y);
// The first maximize/restore button, or 0.
int FindMaximizeButton(int recordIndex);
// Button `button` in its pressed look, or in its plain look with the hover layers at `hoverAlpha`.
// Without `graphics`, opens its own on the back buffer and copies what it painted to the screen.
void PaintTitleButton(const FrameShared& shared, int recordIndex, int button,
                      gdip::Graphics* graphics, bool pressed, int hoverAlpha);
// Restores the button's background from the title snapshot and lays the hover layers over it.
void PaintTitleButtonHover(int recordIndex, int button, gdip::Graphics& graphics, int alpha);
// The separator lines left of button `button` and of the button after it.
void PaintButtonSeparators(int recordIndex, int button, gdip::Graphics& graphics);
// Carries out a click on title button `button`: a system command for close, maximize/restore and
// minimize, the application's routine for the menu, help and user buttons. Positions outside the
// list do nothing.
void TitleButtonAction(int recordIndex, int button);
// The routines run by the help and main-menu buttons of `window`'s record; a window without a
// record is left as it is.
void SetHelpHandler(HWND window, TitleButtonHandler routine);
void SetMenuHandler(HWND window, TitleButtonHandler routine);

// The title-button strip of `window` in client coordinates; empty for a window without a record.
RECT GetButtonStripRect(HWND window);
// The glyphs of the built-in title buttons: the pictures given replace those of the minimize,
// maximize/restore and close buttons the window has; the title buttons are then repainted. 1 when
// done; 0 when the window is not skinned or has no title buttons.
int SetTitleButtonPictures(const FrameShared& shared, HWND window,
                           const std::optional<runtime::ByteSet>& minimize,
                           const std::optional<runtime::ByteSet>& maximize,
                           const std::optional<runtime::ByteSet>& restore,
                           const std::optional<runtime::ByteSet>& close);

}  // namespace skin
