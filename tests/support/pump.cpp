// The message pump of tests and the benchmark.
#include "tests/support/pump.h"

#include <windows.h>

namespace test_support {

namespace {

void DispatchQueued() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Sleeps until a message arrives, `deadline` (a GetTickCount64 time) comes or `most`
// milliseconds have passed, whichever is first.
void AwaitMessage(ULONGLONG deadline, ULONGLONG most) {
  const ULONGLONG now = GetTickCount64();
  const DWORD wait = now >= deadline ? 0 : static_cast<DWORD>(deadline - now < most ? deadline - now : most);
  MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
}

}  // namespace

void Pump(int milliseconds) {
  const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds > 0 ? milliseconds : 0);
  DispatchQueued();
  while (GetTickCount64() < until) {
    AwaitMessage(until, 5);
    DispatchQueued();
  }
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  for (;;) {
    DispatchQueued();
    if (condition()) return true;
    if (GetTickCount64() > deadline) return false;
    AwaitMessage(deadline, 20);  // a condition may be costly to ask
  }
}

}  // namespace test_support
