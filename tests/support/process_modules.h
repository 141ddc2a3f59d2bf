// The DLLs a program loads: another process's modules read through a tool-help snapshot, and
// programs started without gdiplus.dll under wine.
#pragma once

#include <windows.h>

#include <tlhelp32.h>

#include <optional>
#include <string>

#include "runtime/unique_handle.h"

namespace test_support {

// Whether process `pid` has the DLL `name` loaded (names compared without regard to case);
// nothing when its modules cannot be read.
inline std::optional<bool> HasModule(DWORD pid, const char* name) {
  const runtime::UniqueHandle snapshot(
      CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, pid));
  if (!snapshot) return std::nullopt;
  MODULEENTRY32 module{};
  module.dwSize = sizeof module;
  for (BOOL more = Module32First(snapshot.Get(), &module); more;
       more = Module32Next(snapshot.Get(), &module)) {
    if (lstrcmpiA(module.szModule, name) == 0) return true;
  }
  return false;
}

// The file name of this program, without its folder.
inline std::string ThisProgramName() {
  char path[MAX_PATH] = "";
  const std::string full(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
  return full.substr(full.find_last_of('\\') + 1);
}

// While it lives, the program `exeName` started from now on finds no gdiplus.dll under wine: wine's
// override for that program disables the library (what WINEDLLOVERRIDES=gdiplus=d does for the
// programs a shell starts; wine 8 does not take the variable from a parent's Windows environment).
// The override goes when it goes.
class ScopedNoGdiplus {
 public:
  explicit ScopedNoGdiplus(const std::string& exeName)
      : key_("Software\\Wine\\AppDefaults\\" + exeName + "\\DllOverrides") {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
      return;
    }
    set_ = RegSetValueExA(key, kLibrary, 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) ==
           ERROR_SUCCESS;
    RegCloseKey(key);
  }
  ScopedNoGdiplus(const ScopedNoGdiplus&) = delete;
  ScopedNoGdiplus& operator=(const ScopedNoGdiplus&) = delete;
  ~ScopedNoGdiplus() {
    if (set_) RegDeleteKeyValueA(HKEY_CURRENT_USER, key_.c_str(), kLibrary);
  }

  // Whether the override was written.
  explicit operator bool() const { return set_; }

 private:
  static constexpr char kLibrary[] = "gdiplus";
  std::string key_;
  bool set_ = false;
};

}  // namespace test_support
