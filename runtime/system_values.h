// System values the program reads: the default window background colour, the screen size and the
// current date and time.
#pragma once

#include <windows.h>

namespace runtime {

// The colour a form's background has when nothing paints over it (the button face colour).
COLORREF DefaultBackgroundColour();

// Width and height of the primary screen in pixels.
SIZE ScreenSize();

// The local date and time as a day count: whole days since 30 December 1899, the time of day as
// the fraction.
double LocalDayCount();

}  // namespace runtime
