// Real keyboard input: each PressKeys call sends one batch of strokes, which the system delivers in
// order to the thread of the window that has the focus.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <iterator>
#include <vector>

namespace test_support {

// Presses and releases each virtual key in turn.
inline void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> batch;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    batch.push_back(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    batch.push_back(input);
  }
  SendInput(static_cast<UINT>(batch.size()), batch.data(), sizeof(INPUT));
}

// Holds the keys down in turn, then lets them go in the reverse order: Alt+F4 is {VK_MENU, VK_F4}.
inline void PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> batch;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    batch.push_back(input);
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    batch.push_back(input);
  }
  SendInput(static_cast<UINT>(batch.size()), batch.data(), sizeof(INPUT));
}

}  // namespace test_support
