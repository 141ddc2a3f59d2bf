// Running the current test again in a process of its own: the same program, filtered to the test,
// with an environment variable that tells the copy it is the one to do the work.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/unique_handle.h"

namespace test_support {

// Whether this process is the copy started by RunTestInChild with `variable`.
inline bool IsChildRun(const char* variable) {
  return GetEnvironmentVariableA(variable, nullptr, 0) > 0;
}

// This program started on the current test alone (inheriting this process's inheritable handles
// when asked): its process, or an empty handle when it could not start; `command` is its command
// line, for messages.
struct ThisTestAlone {
  runtime::UniqueHandle process;
  std::string command;
};
inline ThisTestAlone StartThisTestAlone(bool inheritHandles) {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  ThisTestAlone run{{},
                    std::string("\"") + path + "\" --gtest_color=no --gtest_filter=" +
                        test.test_suite_name() + "." + test.name()};
  std::string command = run.command;  // CreateProcessA may write to it
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (CreateProcessA(path, command.data(), nullptr, nullptr, inheritHandles, 0, nullptr, nullptr,
                     &startup, &info)) {
    CloseHandle(info.hThread);
    run.process = runtime::UniqueHandle(info.hProcess);
  }
  return run;
}

// Starts this program on the current test alone with `variable` set to 1 in its environment and
// waits for it: its exit code (0 when the test passed), or -1 when it could not start or did not
// end within `milliseconds` (then it is ended).
inline int RunTestInChild(const char* variable, DWORD milliseconds) {
  SetEnvironmentVariableA(variable, "1");
  const ThisTestAlone run = StartThisTestAlone(false);
  SetEnvironmentVariableA(variable, nullptr);
  if (!run.process) return -1;
  // A bound on a hung copy, not a measure of it.
  if (WaitForSingleObject(run.process.Get(), milliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(run.process.Get(), 1);
    return -1;
  }
  DWORD exitCode = 1;
  GetExitCodeProcess(run.process.Get(), &exitCode);
  return static_cast<int>(exitCode);
}

}  // namespace test_support
