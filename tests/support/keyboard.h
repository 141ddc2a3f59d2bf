// Real keyboard input: each key pressed and released, in one batch that the system delivers in
// order.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace test_support {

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

}  // namespace test_support
