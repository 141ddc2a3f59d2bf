// The mouse messages one thread takes from its queue, recorded while a MouseTrace lives: what a
// failed click names, so that a lost press or release shows where it went.
#pragma once

#include <windows.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace test_support {

class MouseTrace {
 public:
  explicit MouseTrace(DWORD thread) {
    Active() = this;
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, &Record, nullptr, thread);
  }
  MouseTrace(const MouseTrace&) = delete;
  MouseTrace& operator=(const MouseTrace&) = delete;
  ~MouseTrace() {
    if (hook_) UnhookWindowsHookEx(hook_);
    Active() = nullptr;
  }

  // "message at (x, y) to window" for each recorded message, oldest first, after `since` of them.
  [[nodiscard]] std::string Describe(size_t since = 0) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    for (size_t k = since; k < messages_.size(); ++k) {
      const MSG& m = messages_[k];
      char line[96];
      std::snprintf(line, sizeof line, "; 0x%04X at (%ld, %ld) to %p", m.message, m.pt.x, m.pt.y,
                    static_cast<void*>(m.hwnd));
      text += line;
    }
    return text.empty() ? "; no mouse message" : text;
  }
  [[nodiscard]] size_t Count() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return messages_.size();
  }

 private:
  static MouseTrace*& Active() {
    static MouseTrace* active = nullptr;
    return active;
  }

  static bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
  }

  static LRESULT CALLBACK Record(int code, WPARAM removal, LPARAM message) {
    const auto* m = reinterpret_cast<const MSG*>(message);
    MouseTrace* trace = Active();
    if (code == HC_ACTION && removal == PM_REMOVE && trace && IsMouseMessage(m->message)) {
      const std::lock_guard<std::mutex> lock(trace->mutex_);
      trace->messages_.push_back(*m);
    }
    return CallNextHookEx(nullptr, code, removal, message);
  }

  HHOOK hook_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<MSG> messages_;
};

}  // namespace test_support
