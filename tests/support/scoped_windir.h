// The "windir" environment variable pointed elsewhere for as long as an object lives.
#pragma once

#include <windows.h>

#include <string>

namespace test_support {

// Points "windir", the folder the trimming tool is written to, at `folder` while it lives; the
// earlier value (or none) is back afterwards.
class ScopedWindir {
 public:
  explicit ScopedWindir(const std::string& folder) {
    char old[MAX_PATH] = {};
    had_ = GetEnvironmentVariableA("windir", old, MAX_PATH) > 0;
    old_ = old;
    SetEnvironmentVariableA("windir", folder.c_str());
  }
  ScopedWindir(const ScopedWindir&) = delete;
  ScopedWindir& operator=(const ScopedWindir&) = delete;
  ~ScopedWindir() { SetEnvironmentVariableA("windir", had_ ? old_.c_str() : nullptr); }

 private:
  bool had_ = false;
  std::string old_;
};

}  // namespace test_support
