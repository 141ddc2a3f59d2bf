// A job object with a completion port: it holds processes, and reports each process that starts or
// ends in it, by id, as the system creates or ends it (processes started by those it holds join it).
#pragma once

#include <windows.h>

#include "runtime/unique_handle.h"

namespace test_support {

struct JobReport {
  DWORD message = 0;  // JOB_OBJECT_MSG_NEW_PROCESS, JOB_OBJECT_MSG_EXIT_PROCESS, ...; 0 for none
  DWORD pid = 0;
};

class JobReports {
 public:
  JobReports()
      : job_(CreateJobObjectA(nullptr, nullptr)),
        port_(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1)) {
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
    association.CompletionPort = port_.Get();
    SetInformationJobObject(job_.Get(), JobObjectAssociateCompletionPortInformation, &association,
                            sizeof association);
  }

  // Puts `process` (and what it starts from now on) in the job; whether it went in.
  bool Hold(HANDLE process) { return AssignProcessToJobObject(job_.Get(), process) != FALSE; }

  // The next report within `milliseconds` (INFINITE to wait for one), or {0, 0}.
  JobReport Next(DWORD milliseconds) const {
    DWORD message = 0;
    ULONG_PTR key = 0;
    LPOVERLAPPED detail = nullptr;
    if (!GetQueuedCompletionStatus(port_.Get(), &message, &key, &detail, milliseconds)) return {};
    return {message, static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail))};
  }

  // Posts `message` as a report of its own, e.g. to wake a reader waiting in Next.
  void Post(DWORD message) const { PostQueuedCompletionStatus(port_.Get(), message, 0, nullptr); }

  // How many processes of the job are running.
  [[nodiscard]] int Running() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    if (!QueryInformationJobObject(job_.Get(), JobObjectBasicAccountingInformation, &accounting,
                                   sizeof accounting, nullptr)) {
      return 0;
    }
    return static_cast<int>(accounting.ActiveProcesses);
  }

 private:
  runtime::UniqueHandle job_;
  runtime::UniqueHandle port_;
};

}  // namespace test_support
