// The windows a test looks for: top-level ones, a thread's, a window's descendants. Collected
// into a list by one enumeration callback, then filtered by the caller.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test_support {

// EnumWindows' and its siblings' callback: appends each window to the list behind `list`.
inline BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Every top-level window on the desktop, of any process.
inline std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// The top-level windows of `thread` (tooltips and message boxes included).
inline std::vector<HWND> ThreadWindows(DWORD thread) {
  std::vector<HWND> windows;
  EnumThreadWindows(thread, &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Every descendant of `parent`, nested ones included.
inline std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> windows;
  EnumChildWindows(parent, &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Every window of `thread`: its top-level ones (tooltips too) and all their descendants.
inline std::vector<HWND> ThreadWindowsAndDescendants(DWORD thread) {
  std::vector<HWND> windows;
  for (const HWND top : ThreadWindows(thread)) {
    windows.push_back(top);
    for (const HWND child : ChildWindows(top)) windows.push_back(child);
  }
  return windows;
}

// The class name of `window`.
inline std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

}  // namespace test_support
