// ChildCreationWatch: tells a skinned window's presents of every child made on it by the watching
// thread, WS_EX_NOPARENTNOTIFY ones included, which no WM_PARENTNOTIFY announces.
#pragma once

#include <windows.h>

namespace skin {

// A CBT hook on the thread that makes it, unhooked when it goes. When that thread makes a child of
// a skinned window, the places of the window's children that its presents keep are taken anew at
// its next present. Children made by other threads are still announced by WM_PARENTNOTIFY alone.
class ChildCreationWatch {
 public:
  ChildCreationWatch();
  ChildCreationWatch(const ChildCreationWatch&) = delete;
  ChildCreationWatch& operator=(const ChildCreationWatch&) = delete;
  ~ChildCreationWatch();

 private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);

  HHOOK hook_ = nullptr;
};

}  // namespace skin
