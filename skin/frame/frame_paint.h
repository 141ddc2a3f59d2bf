// The frame painter: composes a skinned window's frame into its back buffer and presents it.
#pragma once

#include <windows.h>

#include <optional>

#include "gdiplus/graphics.h"
#include "runtime/text.h"
#include "skin/core/records.h"
#include "skin/frame/frame_shared.h"

namespace skin {

// Composes the whole frame into the back buffer (background, picture, gloss, border, both
// snapshots, caption, title buttons, status panes); with `present`, copies it to the window.
void PaintFrame(const FrameShared& shared, int recordIndex, bool present);
// Copies the back buffer, the size of the window rectangle, to `dc` with the visible
// non-transparent children clipped out.
void PresentFrame(int recordIndex, HDC dc);
// Magenta surface, rounded clip (left set on `graphics`), background colour, picture, gloss.
void PaintWindowBackground(const FrameShared& shared, int recordIndex, gdip::Graphics& graphics);
// The two-tone rounded outline.
void PaintWindowBorder(int recordIndex, gdip::Graphics& graphics);
// Copies `area` (left, top, right, bottom) from the title snapshot to the same place in the back
// buffer.
void RestoreTitleArea(int recordIndex, const RECT& area);
// Where the application icon is drawn, in client coordinates, at the record's DPI in a frame
// `gripWidth` wide at 96 DPI.
RECT CaptionIconRect(const SkinWindowRecord& record, int gripWidth);
// The application icon and the haloed caption: `text`, or the window's own text when not given.
// Without `graphics`, opens its own on the back buffer and copies what it painted to the screen.
void PaintCaption(const FrameShared& shared, int recordIndex, gdip::Graphics* graphics,
                  const std::optional<runtime::Text>& text);

}  // namespace skin
