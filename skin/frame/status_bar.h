// The status bar: its rectangle and panes, and each pane painted on its gradient.
#pragma once

#include <windows.h>

#include <optional>

#include "gdiplus/graphics.h"
#include "runtime/counted_array.h"
#include "skin/core/records.h"
#include "skin/frame/frame_shared.h"

namespace skin {

// Sets the bar height and rectangle; with `panes`, replaces the panes by copies and lays them out.
void SetupStatusBar(const FrameShared& shared, int recordIndex, int height,
                    const std::optional<runtime::CountedArray<StatusPane>>& panes);
// The bar and pane rectangles for the current client size.
void LayoutStatusBar(const FrameShared& shared, int recordIndex);
// Pane `pane` on its gradient, with its picture and its plain or glowing text. Without `graphics`,
// opens its own on the back buffer and copies what it painted to the screen.
void PaintStatusPane(int recordIndex, int pane, gdip::Graphics* graphics);
// Copies `area` (left, top, right, bottom; client coordinates) from the status-bar snapshot into
// the back buffer.
void RestoreStatusBarArea(int recordIndex, const RECT& area);

}  // namespace skin
