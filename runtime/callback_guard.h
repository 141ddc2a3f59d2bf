// The guard around every function Windows calls in this program: a C++ exception stops there and
// becomes a failed operation, since unwinding into the system's frames (or through the engine's
// thunks, which carry no unwind data) would end the process.
#pragma once

#include <windows.h>

#include <new>

namespace runtime {

// What `body()` returns; what `failed()` returns when `body` throws.
template <typename Body, typename Failed>
auto Guarded(Body&& body, Failed&& failed) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    return failed();
  }
}

// A message whose handling threw, handed on as if the procedure had never taken it: to `previous`
// (DefWindowProcA when null). A paint may have validated what it never drew: the window is erased
// plain by `previous` and invalidated whole, its children too, so that all of it is painted again
// without the skin. A window whose creation threw is not created.
LRESULT PassOnFailedMessage(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam);

// A window procedure's `body()` under the guard, with PassOnFailedMessage to `previous` when it
// throws.
template <typename Body>
LRESULT GuardedMessage(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       Body&& body) noexcept {
  return Guarded(body,
                 [&] { return PassOnFailedMessage(previous, window, message, wParam, lParam); });
}

// A COM method's `body()` under the guard: E_OUTOFMEMORY for an allocation that failed, E_FAIL for
// any other exception.
template <typename Body>
HRESULT GuardedCall(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace runtime
