// The GDI objects and DCs the skin makes, made through here so that a test can make any one of them
// fail as it fails when the process's GDI quota is used up (runtime/injected_faults.h). Each is the
// system function of the same name.
#pragma once

#include <windows.h>

namespace runtime::gdi {

HDC CreateCompatibleDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HFONT CreateFontIndirectA(const LOGFONTA* logFont);
HFONT CreateFontIndirectW(const LOGFONTW* logFont);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                        int cornerHeight);
// A window's DC as the system's GetDC and GetWindowDC give it, but with its visible region made
// afresh: a DC the system's cache handed out while the GDI quota was full may keep another
// window's. GetDC(nullptr) is the screen's DC.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);

}  // namespace runtime::gdi
