// Real keyboard input: each PressKeys call sends one batch of strokes, which the system delivers in
// order to the thread of the window that has the focus.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <iterator>
#include <vector>

namespace test_support {

// One stroke of a virtual key: a press, or with KEYEVENTF_KEYUP a release.
inline INPUT KeyStroke(WORD key, DWORD flags = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

inline void SendStrokes(std::vector<INPUT>& batch) {
  SendInput(static_cast<UINT>(batch.size()), batch.data(), sizeof(INPUT));
}

// Presses and releases each virtual key in turn.
inline void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> batch;
  for (const WORD key : keys) {
    batch.push_back(KeyStroke(key));
    batch.push_back(KeyStroke(key, KEYEVENTF_KEYUP));
  }
  SendStrokes(batch);
}

// Holds the keys down in turn, then lets them go in the reverse order: Alt+F4 is {VK_MENU, VK_F4}.
inline void PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> batch;
  for (const WORD key : keys) batch.push_back(KeyStroke(key));
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    batch.push_back(KeyStroke(*key, KEYEVENTF_KEYUP));
  }
  SendStrokes(batch);
}

}  // namespace test_support
