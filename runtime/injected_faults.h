// Injected faults: every call that can fail when memory or the GDI quota runs short (each GDI+ flat
// call that makes, changes or reads something, and each GDI object or DC the engine makes) asks
// here first. Nothing is armed in a program: the question is one atomic load. A test arms an
// Injection, which counts the calls its own thread makes and makes the one numbered `failAt` fail,
// so that the calls of an operation can be failed one at a time.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

namespace runtime::faults {

enum class Family { GdiPlus, Gdi };

// A call that was counted: the function's name and the code address the call returns to (with the
// name, the call site).
struct CountedCall {
  Family family = Family::GdiPlus;
  const char* name = "";
  const void* returnAddress = nullptr;
};

// The status a failed GDI+ call reports.
enum class GdiplusFailure : int { GenericError = 1, OutOfMemory = 3, Win32Error = 7 };

// Whether the call `name` made now on this thread is to fail. Only an armed Injection's thread is
// counted; a GDI+ call is told its status with FailureStatus().
bool Fails(Family family, const char* name, const void* returnAddress);
int FailureStatus();
// Whether an Injection counts this thread's calls (to spare a caller finding the name otherwise).
bool Armed();

// How long an injected fault lasts: the one call, or that call and every later one (memory or
// handles that stay short).
enum class Lasting { OneCall, FromThenOn };

// While it lives, the calls its thread makes are counted and the one numbered `failAt` (from 1)
// fails (0: none fails), and with Lasting::FromThenOn every later one too. One Injection at a time.
class Injection {
 public:
  explicit Injection(int failAt, GdiplusFailure status = GdiplusFailure::OutOfMemory,
                     Lasting lasting = Lasting::OneCall);
  Injection(const Injection&) = delete;
  Injection& operator=(const Injection&) = delete;
  ~Injection();

  [[nodiscard]] std::vector<CountedCall> Calls() const;
  [[nodiscard]] int Count() const;
  // Whether the call numbered `failAt` was made (and so failed).
  [[nodiscard]] bool Injected() const;

 private:
  friend bool Fails(Family, const char*, const void*);
  friend int FailureStatus();
  friend bool Armed();

  const DWORD thread_;
  const int failAt_;
  const GdiplusFailure status_;
  const Lasting lasting_;
  mutable std::mutex mutex_;
  std::vector<CountedCall> calls_;
};

// "GdipFillPath @ 0x…": a counted call's site (its name and return address), for messages and for
// telling call sites apart.
std::string SiteOf(const CountedCall& call);

}  // namespace runtime::faults
