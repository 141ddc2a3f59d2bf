// The benchmark's measurements, each making rows of the table.
#pragma once

#include <vector>

#include "bench/measure.h"
#include "bench/report.h"

namespace bench {

// Measured in this process, with the form runtime and the quiz's skin start-up: the GDI objects of
// the quiz window built without and with the skin, then on the skinned quiz window the steady
// paint, a title button's hover-fade step, the full frame composition (with a row per step of
// it), its recomposition at an unchanged size, its composition at larger sizes and
// ComposeBackground for an answer button, then every control kind of the gallery window and a
// drag-resize of it. Every window is gone and the skin ended when it returns.
std::vector<Row> InProcessRows(const Repetitions& how);

// quizmoor.exe (beside this program) started `runs` times with the skin and as many times with
// "--no-skin", alternately, after one uncounted start of each: the time from CreateProcess to the
// first composed frame on the screen, and the peak working set at that moment, each start paired
// with the unskinned one after it.
std::vector<Row> StartupRows(int runs);

}  // namespace bench
