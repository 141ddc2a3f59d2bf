// The benchmark's measurements, each making rows of the table.
#pragma once

#include <vector>

#include "bench/measure.h"
#include "bench/report.h"

namespace bench {

// Measured in this process, with the form runtime and the quiz's skin start-up: the GDI objects of
// the quiz window built without and with the skin, then on the skinned quiz window the steady
// paint, a title button's hover-fade step, the full frame composition (with a row per step of
// it) and ComposeBackground for an answer button, then every control kind of the gallery window.
// Every window is gone and the skin ended when it returns.
std::vector<Row> InProcessRows(const Repetitions& how);

// quizmoor.exe (beside this program) started `runs` times with the skin and as many times with
// "--no-skin", alternately: the time from CreateProcess to the first composed frame on the screen,
// and the peak working set at that moment.
std::vector<Row> StartupRows(int runs);

}  // namespace bench
