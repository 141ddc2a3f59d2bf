// The push-button face painters, one per kind of ButtonEntry: the ordinary push button (kind 0),
// the flat button with a picture beside or above its caption (kind 1) and the picture button with a
// picture per state (kind 3).
#pragma once

#include <windows.h>

#include <utility>

#include "gdiplus/graphics.h"
#include "runtime/text.h"
#include "skin/core/records.h"

namespace skin {

// The font a control draws its text with, as GDI+ reads it.
struct ControlFont {
  runtime::Text family;  // empty when GDI+ cannot make a font of it
  int size = 0;          // em size, truncated toward zero
  int style = 0;         // GDI+ font style bits
  bool whole = true;     // false: a part could not be read for want of memory or handles
};

// `font` kept in a control's entry (a button's, a list-view header's or a group box's), whose
// fontRead then says whether it was read whole.
template <typename Entry>
void KeepFont(Entry& entry, ControlFont font) {
  entry.fontFamily = std::move(font.family);
  entry.fontSize = font.size;
  entry.fontStyle = font.style;
  entry.fontRead = font.whole;
}

// The control's own font (WM_GETFONT), or its DC's font when it has none. The font handle stays
// the control's owner's. A font not read whole is read again before the control's next paint.
ControlFont ReadControlFont(HWND window);

// The button's font read into its entry: a push or picture button whose font GDI+ cannot make
// draws in 12-pixel SimSun. A read that missed a part for want of memory or handles leaves the
// entry to be read again before its next paint, which every face painter does.
void TakeControlFont(ButtonEntry& entry, HWND button);

// Each painter composes the face over the skinned background that lies under `rect` (in the
// button's own coordinates; callers pass an origin of (0, 0)), then copies it to (0, 0) of `target`
// in one BitBlt. `state` holds owner-draw bits: ODS_SELECTED, ODS_DISABLED, ODS_FOCUS and
// ODS_HOTLIGHT (hover). The button's entry is found through its Hw_FuID and Hw_lbID properties; a
// button without them, or with positions outside the registry or its buttonList, is a fatal
// error. A button with no skinned owner is not painted. `target` stays the caller's.
void PaintPushButtonFace(HWND button, HDC target, UINT state, const RECT& rect);
void PaintFlatPictureButtonFace(HWND button, HDC target, UINT state, const RECT& rect);
void PaintPictureButtonFace(HWND button, HDC target, UINT state, const RECT& rect);

// Whether a button drawn in owner-draw `state` shows the keyboard focus: it has it (ODS_FOCUS) and
// its window does not hide focus cues (UISF_HIDEFOCUS: set after a click, cleared by a key).
bool ShowsFocusCue(HWND button, UINT state);
// The focus cue: a dotted outline of `box` (in pixels), black dots on a white line, which shows on
// any colour a skin paints under it; the line is one pixel wide at 96 DPI and scaled to `dpi`.
void DrawFocusCue(gdip::Graphics& graphics, const gdip::RectF& box, UINT dpi);

}  // namespace skin
