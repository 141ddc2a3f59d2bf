// Another program run to its end with its output caught: for the tests of the programs the build
// makes that write to standard output.
#pragma once

#include <windows.h>

#include <string>

#include "runtime/unique_handle.h"

namespace test_support {

struct Outcome {
  DWORD exitCode = 0xFFFFFFFF;
  std::string output;  // standard output and error, line ends as "\n"
};

// Runs `commandLine` with its output into a pipe, and waits for it.
inline Outcome RunCaptured(std::string commandLine) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return {};
  const runtime::UniqueHandle reader(readEnd);
  runtime::UniqueHandle writer(writeEnd);
  SetHandleInformation(reader.Get(), HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writer.Get();
  startup.hStdError = writer.Get();
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &info)) {
    return {};
  }
  const runtime::UniqueHandle process(info.hProcess);
  const runtime::UniqueHandle thread(info.hThread);
  writer =
      runtime::UniqueHandle();  // the child holds the only write end: reading ends when it ends

  Outcome outcome;
  char buffer[256];
  DWORD read = 0;
  while (ReadFile(reader.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    outcome.output.append(buffer, read);
  }
  WaitForSingleObject(process.Get(), INFINITE);
  GetExitCodeProcess(process.Get(), &outcome.exitCode);
  for (size_t at; (at = outcome.output.find("\r\n")) != std::string::npos;)
    outcome.output.erase(at, 1);
  return outcome;
}

}  // namespace test_support
