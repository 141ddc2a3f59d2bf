// Real pointer input. Each SendPointer call sends one batch, which the system delivers in order: a
// click lands where the move before it went, with no wait in between (a SetCursorPos followed by a
// press could reach the window with the press first, at the pointer's old place).
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace test_support {

// An absolute coordinate of SendInput for pixel `v` of `extent` pixels: the middle of the pixel.
inline LONG AbsoluteCoordinate(LONG v, int extent) { return MulDiv(2 * v + 1, 65536, 2 * extent); }

// One pointer event: `flags` of MOUSEINPUT, a relative move by (dx, dy) or the wheel's `data`.
inline INPUT PointerEvent(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  return input;
}

// A move of the pointer to a point of the screen.
inline INPUT MoveTo(POINT screen) {
  return PointerEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                      AbsoluteCoordinate(screen.x, GetSystemMetrics(SM_CXSCREEN)),
                      AbsoluteCoordinate(screen.y, GetSystemMetrics(SM_CYSCREEN)));
}

inline void SendPointer(std::initializer_list<INPUT> events) {
  std::vector<INPUT> batch(events);
  SendInput(static_cast<UINT>(batch.size()), batch.data(), sizeof(INPUT));
}

// The pointer to a point of the screen.
inline void MovePointer(POINT screen) { SendPointer({MoveTo(screen)}); }

// The pointer to a point of the screen, and a click of the left button there.
inline void ClickAt(POINT screen) {
  SendPointer({MoveTo(screen), PointerEvent(MOUSEEVENTF_LEFTDOWN), PointerEvent(MOUSEEVENTF_LEFTUP)});
}

}  // namespace test_support
