// The fault sweep: an operation of the skin run once with its calls counted (every GDI+ flat call
// and every GDI object or DC the skin makes), then again with one of them failing, for every call
// site at least once and for calls sampled by the run's seed. After each fault the window lives, no
// GDI object is left behind, real input still reaches the window, and once the fault is gone an
// operation that said it failed works when asked again and the next full paint is pixel for pixel
// the undisturbed one.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace fault_sweep {

// One round of a swept operation, on a stage made for it and gone with it.
class Round {
 public:
  virtual ~Round() = default;
  // The operation; whether it said it worked (a paint always does: it has nobody to tell).
  virtual bool Run() = 0;
  // The skinned top-level window the operation works on.
  [[nodiscard]] virtual HWND Window() const = 0;
  // Whether real input still reaches the window's controls, the window coming to rest after it.
  [[nodiscard]] virtual bool TakesInput() const = 0;
  // The whole window painted afresh: the frame composed anew, every child painted.
  virtual void PaintAfresh() const = 0;
};

// A swept operation: its name and the maker of its rounds, which prepares what the operation
// starts from.
struct Scenario {
  const char* name;
  std::function<std::unique_ptr<Round>()> makeRound;
};

// Sweeps `scenario` under the running test, which its expectations fail, and prints its line:
// calls, sites, faults injected, the seed, and the rounds reported failed, leaking, misdrawn or
// deaf to input.
void Sweep(const Scenario& scenario);

// The pointer where it lights nothing of a window the sweep makes.
void ParkPointer();

}  // namespace fault_sweep
