// quizmoor_accessible_walk.exe: what a screen reader finds in a window of another program. Prints
// the accessible tree of the top-level window titled by the first argument, one element a line;
// with "press NAME" after it, then presses the push button of that name.
//
// Exit code: 0 when done, 1 when there is no such window or button, 2 for a wrong command line.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

#include "tools/accessible_tree.h"

namespace {

void PrintLine(const std::wstring& line) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  std::printf("%s\n", bytes.c_str());
}

int Run(int count, wchar_t** arguments) {
  const bool press = count == 4 && std::wstring(arguments[2]) == L"press";
  if (count != 2 && !press) {
    PrintLine(L"usage: quizmoor_accessible_walk TITLE [press NAME]");
    return 2;
  }
  const HWND window = FindWindowW(nullptr, arguments[1]);
  if (!window) {
    PrintLine(L"no window titled " + std::wstring(arguments[1]));
    return 1;
  }
  for (const accessible_tree::Element& element : accessible_tree::Walk(window)) {
    PrintLine(accessible_tree::Line(element));
  }
  if (!press) return 0;
  const HRESULT pressed = accessible_tree::PressButton(window, arguments[3]);
  if (pressed != S_OK) PrintLine(L"not pressed: " + std::wstring(arguments[3]));
  return pressed == S_OK ? 0 : 1;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return 2;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int code = Run(count, arguments);
  CoUninitialize();
  LocalFree(arguments);
  return code;
}
