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

// Starts this program on the current test alone with `variable` set to 1 in its environment and
// waits for it: its exit code (0 when the test passed), or -1 when it could not start or did not
// end within `milliseconds` (then it is ended).
inline int RunTestInChild(const char* variable, DWORD milliseconds) {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string command = std::string("\"") + path +
                        "\" --gtest_color=no --gtest_filter=" + test.test_suite_name() + "." +
                        test.name();
  SetEnvironmentVariableA(variable, "1");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const BOOL started = CreateProcessA(path, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &info);
  SetEnvironmentVariableA(variable, nullptr);
  if (!started) return -1;
  const runtime::UniqueHandle process(info.hProcess);
  const runtime::UniqueHandle thread(info.hThread);
  // A bound on a hung copy, not a measure of it.
  if (WaitForSingleObject(process.Get(), milliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(process.Get(), 1);
    return -1;
  }
  DWORD exitCode = 1;
  GetExitCodeProcess(process.Get(), &exitCode);
  return static_cast<int>(exitCode);
}

}  // namespace test_support
