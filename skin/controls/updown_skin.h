// The skin of up-down controls: two rounded halves with arrow pictures over a translucent plate;
// the half under the mouse lights up and shows a pressed shading while the button is down.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

// Registers in record `recordIndex` and subclasses the up-down children of `window`. A control is
// never subclassed twice. Does nothing while SkinControls is 0.
void SkinUpDowns(int recordIndex, HWND window);

LRESULT CALLBACK UpDownSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The half a client point (mouse lParam) lies in: 0 upper or left, 1 lower or right.
int UpDownPartAt(int recordIndex, int entry, LPARAM mouse);

// Paints up-down `entry` of record `recordIndex` whole; a value not given comes from the entry
// (hot, pressed, lastMouse).
void PaintUpDown(int recordIndex, int entry, std::optional<bool> hot = std::nullopt,
                 std::optional<bool> pressed = std::nullopt,
                 std::optional<LPARAM> mouse = std::nullopt);

}  // namespace skin
