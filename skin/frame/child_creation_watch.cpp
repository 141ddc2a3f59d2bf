// The CBT hook that marks a skinned window's kept child places stale when a child is made on it.
#include "skin/frame/child_creation_watch.h"

#include "skin/core/registry.h"

namespace skin {

ChildCreationWatch::ChildCreationWatch()
    : hook_(SetWindowsHookExA(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId())) {}

ChildCreationWatch::~ChildCreationWatch() {
  if (hook_) UnhookWindowsHookEx(hook_);
}

// The hook runs before the child exists: the next present, after the creation, takes the places
// with the child among them.
LRESULT CALLBACK ChildCreationWatch::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTA& made = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
    if (made.style & WS_CHILD) {
      if (const int recordIndex = FindRecordIndex(made.hwndParent)) {
        WindowRegistry[recordIndex].childPlacesTaken = false;
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace skin
