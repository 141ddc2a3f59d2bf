// What the trimming tests share: the carried tool's bytes, whole files written and read back, and a
// watcher that names every child process this test program starts.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "resources/trim_tool.h"
#include "runtime/byte_set.h"
#include "runtime/unique_handle.h"
#include "tests/support/job_reports.h"

namespace trim_test {

using runtime::UniqueHandle;

inline std::string CarriedTool() {
  return std::string(runtime::ByteSet::FromLayout(resources::TrimToolImage).View());
}

// This program's temporary folder, ending in a backslash.
inline std::string TempFolder() {
  char path[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, path);
  return path;
}

inline bool WriteBytes(const std::string& path, std::string_view bytes) {
  const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                           nullptr) && written == bytes.size();
}

// The whole file, or "<missing>" when it cannot be opened.
inline std::string ReadBytes(const std::string& path) {
  const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return "<missing>";
  std::string bytes(GetFileSize(file.Get(), nullptr), '\0');
  DWORD read = 0;
  ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  return bytes;
}

// Records, from the moment it is made until Stop, the executable name of every process started by
// this program, however briefly it lives. The program runs in a job object whose completion port
// reports each new process by id as the system creates it; the starter still holds its handle then,
// so the process can be opened and named. (Polling process lists from a thread missed a tool that
// started and ended between two looks.)
class ChildWatcher {
 public:
  ChildWatcher() {
    // Reports of processes started before the watcher was made are not its own.
    while (Job().Next(0).message) {
    }
    reader_ = std::thread([this] { Read(); });
  }
  ~ChildWatcher() { Stop(); }
  ChildWatcher(const ChildWatcher&) = delete;
  ChildWatcher& operator=(const ChildWatcher&) = delete;

  // Child process id -> executable name ("<gone>" when it could not be opened), for every process
  // started since the watcher was made.
  const std::map<DWORD, std::string>& Stop() {
    if (reader_.joinable()) {
      Job().Post(kStop);
      reader_.join();
    }
    return seen_;
  }

 private:
  static constexpr DWORD kStop = 0xFFFFFFFF;

  // The job this program runs in: made, and joined, on first use; it lasts as long as the program.
  static const test_support::JobReports& Job() {
    static test_support::JobReports job;
    [[maybe_unused]] static const bool joined = job.Hold(GetCurrentProcess());
    return job;
  }

  void Read() {
    for (;;) {
      const test_support::JobReport report = Job().Next(INFINITE);
      if (report.message == 0 || report.message == kStop) return;
      if (report.message != JOB_OBJECT_MSG_NEW_PROCESS) continue;
      if (report.pid == GetCurrentProcessId()) continue;
      seen_[report.pid] = NameOf(report.pid);
    }
  }

  // The report may come before the new process can be opened; its starter holds it until it has
  // ended, so it can be opened a moment later.
  static std::string NameOf(DWORD pid) {
    const ULONGLONG until = GetTickCount64() + 5000;
    for (;;) {
      const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
      char path[MAX_PATH] = "";
      DWORD length = MAX_PATH;
      if (process && QueryFullProcessImageNameA(process.Get(), 0, path, &length)) {
        const std::string full(path, length);
        return full.substr(full.find_last_of("\\/") + 1);
      }
      if (GetTickCount64() > until) return "<gone>";
      Sleep(1);
    }
  }

  std::map<DWORD, std::string> seen_;
  std::thread reader_;
};

}  // namespace trim_test
