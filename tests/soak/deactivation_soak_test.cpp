// Quick deactivations: fifty deactivations of a skinned window in quick succession, each starting a
// memory trimming, with "windir" pointed at a folder of this test. The trimming tool's file is
// written once, no thread faults, and every thread the engine started has ended once the engine is
// gone.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gdiplus/native_wrapper.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "tests/soak/soak_fixture.h"
#include "tests/support/scoped_windir.h"
#include "tests/trim/trim_test_support.h"

namespace {

using soak_test::Pump;
using trim_test::UniqueHandle;

// Threads of this process, listed now.
int ProcessThreads() {
  int count = 0;
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = snapshot && Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

// Faults raised on any thread of the process while it is counted (first chance, so that a fault a
// thread catches itself shows too).
std::atomic<int> faults = 0;

LONG CALLBACK CountFault(EXCEPTION_POINTERS* exception) {
  switch (exception->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW:
    case STATUS_HEAP_CORRUPTION:
    case STATUS_STACK_BUFFER_OVERRUN:
      ++faults;
      break;
    default:
      break;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// Notes the names of the files created in `folder` until Stop, in the order the system reports
// them (ReadDirectoryChangesW on its own thread).
class CreationWatcher {
 public:
  explicit CreationWatcher(const std::string& folder)
      : folder_(CreateFileA(folder.c_str(), FILE_LIST_DIRECTORY,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                            nullptr)),
        watcher_([this] { Watch(); }) {}
  ~CreationWatcher() { Stop(); }
  CreationWatcher(const CreationWatcher&) = delete;
  CreationWatcher& operator=(const CreationWatcher&) = delete;

  bool Watching() const { return static_cast<bool>(folder_); }

  // How many files named `name` (letter case aside) were reported created so far.
  int Created(const std::wstring& name) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(created_.begin(), created_.end(), [&](const auto& made) {
      return _wcsicmp(made.c_str(), name.c_str()) == 0;
    }));
  }

  void Stop() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
  }

 private:
  void Watch() {
    if (!folder_) return;
    const UniqueHandle done(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    alignas(DWORD) char buffer[4096];
    while (!stop_) {
      OVERLAPPED overlapped{};
      overlapped.hEvent = done.Get();
      ResetEvent(done.Get());
      if (!ReadDirectoryChangesW(folder_.Get(), buffer, sizeof buffer, FALSE,
                                 FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &overlapped, nullptr)) {
        return;
      }
      while (!stop_ && WaitForSingleObject(done.Get(), 20) == WAIT_TIMEOUT) {
      }
      DWORD bytes = 0;
      if (stop_) {
        // Changes already reported are still read; the pending request is then given up.
        if (!GetOverlappedResult(folder_.Get(), &overlapped, &bytes, FALSE)) {
          CancelIoEx(folder_.Get(), &overlapped);
          GetOverlappedResult(folder_.Get(), &overlapped, &bytes, TRUE);
          return;
        }
      } else if (!GetOverlappedResult(folder_.Get(), &overlapped, &bytes, TRUE)) {
        return;
      }
      for (DWORD offset = 0; bytes > 0;) {
        const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer + offset);
        if (change->Action == FILE_ACTION_ADDED) {
          const std::lock_guard lock(mutex_);
          created_.emplace_back(change->FileName, change->FileNameLength / sizeof(WCHAR));
        }
        if (!change->NextEntryOffset) break;
        offset += change->NextEntryOffset;
      }
    }
  }

  const UniqueHandle folder_;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::vector<std::wstring> created_;  // guarded by mutex_
  std::thread watcher_;  // last: starts once the members it uses exist
};

const char* WindowClass() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "QuizmoorDeactivationSoak";
    return RegisterClassA(&windowClass);
  }();
  return atom ? "QuizmoorDeactivationSoak" : nullptr;
}

class QuickDeactivations : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveFolder();  // what an interrupted earlier run may have left (wine reuses process ids)
    ASSERT_TRUE(CreateDirectoryA(windir_.c_str(), nullptr));
    windirOverride_.emplace(windir_);
  }
  void TearDown() override {
    windirOverride_.reset();
    RemoveFolder();
  }
  void RemoveFolder() const {
    DeleteFileA(tool_.c_str());
    DeleteFileA(marker_.c_str());
    RemoveDirectoryA(windir_.c_str());
  }

  const std::string windir_ =
      trim_test::TempFolder() + "qmsoak" + std::to_string(GetCurrentProcessId());
  const std::string tool_ = windir_ + "\\empty.exe";
  const std::string marker_ = windir_ + "\\marker";

 private:
  std::optional<test_support::ScopedWindir> windirOverride_;
};

TEST_F(QuickDeactivations, WriteTheToolOnceAndLeaveNoThreadRunning) {
  constexpr int kDeactivations = 50;
  auto* engine = new skin::SkinEngine();
  skin::EngineObject = engine;
  skin::GdiplusToken = gdip::StartGdiplus();
  skin::WriteEngineDefaults();
  // Skinned and shown: a deactivation of a hidden window is taken for its closing and trims nothing.
  const HWND window = CreateWindowExA(0, WindowClass(), "soak", WS_POPUP, 0, 0, 300, 200, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
  engine->SkinWindow(window, {});
  ShowWindow(window, SW_SHOWNOACTIVATE);
  Pump();

  PVOID handler = AddVectoredExceptionHandler(1, &CountFault);
  {
    CreationWatcher created(windir_);
    ASSERT_TRUE(created.Watching());
    const int threads = ProcessThreads();  // the watcher's own among them
    // The application losing activation as the frame procedure sees it, fifty times in a row.
    for (int i = 0; i < kDeactivations; ++i) {
      SendMessageA(window, WM_ACTIVATEAPP, FALSE, 0);
      Pump();
    }
    // Hidden first, so that its going is not taken for another deactivation; the frame procedure
    // forgets it.
    ShowWindow(window, SW_HIDE);
    DestroyWindow(window);
    Pump();
    EXPECT_EQ(skin::WindowRegistry.Count(), 0);
    // The engine's end waits for the trimmings still running.
    delete std::exchange(skin::EngineObject, nullptr);
    skin::GdiplusToken = 0;
    // What the engine's bounded wait did not see end may take a while longer under wine.
    test_support::WaitFor([&] { return ProcessThreads() <= threads; }, 90000);
    EXPECT_EQ(ProcessThreads(), threads);
    // A file made after the last trimming has ended: creations are reported in order, so once its
    // own notice is in, every earlier one is too.
    EXPECT_TRUE(UniqueHandle(CreateFileA(marker_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr)));
    EXPECT_TRUE(test_support::WaitFor([&] { return created.Created(L"marker") == 1; }))
        << "the marker's creation was not reported";
    created.Stop();
    EXPECT_EQ(created.Created(L"empty.exe"), 1) << "times the tool's file was created";
  }
  RemoveVectoredExceptionHandler(handler);

  EXPECT_EQ(faults.load(), 0);
  EXPECT_EQ(trim_test::ReadBytes(tool_), trim_test::CarriedTool());
  skin::MemoryDcTable.Clear();
}

}  // namespace
