// Hello: an ordinary CreateWindow program with the Quizmoor skin. The button writes a greeting
// into the status bar.
#include <windows.h>

#include <quizmoor/skin.h>

constexpr int kGreetButton = 1;

LRESULT CALLBACK HelloProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kGreetButton) {
    quizmoor::SetStatusText(window, 1, u8"Hello from Quizmoor");
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  quizmoor::Engine engine;  // GDI+ and the skin, until WinMain returns
  if (!engine) return 1;

  WNDCLASSW windowClass{.lpfnWndProc = HelloProcedure,
                        .hInstance = instance,
                        .hCursor = LoadCursor(nullptr, IDC_ARROW),
                        .lpszClassName = L"Hello"};
  RegisterClassW(&windowClass);
  // The layout is written for 96 DPI and placed at the screen's DPI (the program declares
  // per-monitor awareness in its manifest, so the system does not stretch it).
  auto at = [](int value) { return quizmoor::Scaled(nullptr, value); };
  HWND window = CreateWindowW(L"Hello", L"Hello, Quizmoor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, at(420), at(260), nullptr, nullptr, instance, nullptr);
  CreateWindowW(L"BUTTON", L"Greet", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, at(24), at(24), at(100),
                at(30), window, reinterpret_cast<HMENU>(kGreetButton), instance, nullptr);
  quizmoor::SetBackground({.colour = RGB(0x2E, 0x4A, 0x6E)});
  quizmoor::SkinWindow(window, {.statusBarHeight = 22});
  ShowWindow(window, show);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
